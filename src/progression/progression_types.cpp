#include "progression/progression_types.hpp"

#include "progression/daily_login.hpp"
#include "progression/municipal_panel.hpp"
#include "progression/red_dot.hpp"

void RegisterProgressionTypes() {
    DailyLogin::RegisterType();
    MunicipalPanel::RegisterType();
    RedDot::RegisterType();
}
