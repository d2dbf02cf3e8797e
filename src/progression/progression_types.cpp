#include "progression/progression_types.hpp"

#include "progression/municipal_panel.hpp"
#include "progression/red_dot.hpp"

void RegisterProgressionTypes() {
    MunicipalPanel::RegisterType();
    RedDot::RegisterType();
}
