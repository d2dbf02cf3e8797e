#include "progression/progression_types.hpp"

#include "progression/mbutton_up.hpp"
#include "progression/municipal_panel.hpp"
#include "progression/red_dot.hpp"

void RegisterProgressionTypes() {
    MbuttonUp::RegisterType();
    MunicipalPanel::RegisterType();
    RedDot::RegisterType();
}
