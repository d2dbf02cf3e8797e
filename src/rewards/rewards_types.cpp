/*
 * Calls each component's static RegisterType in turn; a further component that scene content is to
 * use needs its own call and include here.
 */
#include "rewards/rewards_types.hpp"

#include "engine/scene_loader.hpp"
#include "rewards/chest_open_ctrl.hpp"
#include "rewards/director_panel.hpp"
#include "rewards/director_pop_up.hpp"
#include "rewards/director_post.hpp"
#include "rewards/manager_module.hpp"
#include "rewards/roulette_manager.hpp"

void RegisterRewardsTypes() {
    ChestOpenCtrl::RegisterType();
    DirectorPost::RegisterType();
    DirectorPanel::RegisterType();
    DirectorPopUp::RegisterType();
    ManagerModule::RegisterType();
    RouletteManager::RegisterType();
}
