#include "rewards/rewards_types.hpp"

#include "rewards/chest_open_ctrl.hpp"
#include "rewards/roulette_manager.hpp"

void RegisterRewardsTypes() {
    ChestOpenCtrl::RegisterType();
    RouletteManager::RegisterType();
}
