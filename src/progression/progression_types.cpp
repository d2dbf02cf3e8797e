#include "progression/progression_types.hpp"

#include "progression/daily_login.hpp"
#include "progression/director_manager.hpp"
#include "progression/municipal_panel.hpp"
#include "progression/red_dot.hpp"

void RegisterProgressionTypes() {
    DailyLogin::RegisterType();
    DirectorManager::RegisterType();
    MunicipalPanel::RegisterType();
    RedDot::RegisterType();
}
