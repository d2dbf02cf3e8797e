#include "progression/progression_types.hpp"

#include "progression/municipal_panel.hpp"

void RegisterProgressionTypes() {
    MunicipalPanel::RegisterType();
}
