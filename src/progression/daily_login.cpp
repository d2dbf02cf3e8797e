#include "progression/daily_login.hpp"

#include "engine/scene_loader.hpp"
#include "framework/log.hpp"

void DailyLogin::ShowPanel() {
    Log::Warn("daily login is not built yet");
}

void DailyLogin::RegisterType() {
    engine::ComponentRegistry::Register<DailyLogin>("DailyLogin");
}
