#pragma once

#include <optional>
#include <string>

#include "data/enums.hpp"

// The shared reward, which needs the HUD's flights, the chests and the managers above every other
// folder: the world scene's controller gives it, and code of any folder reaches it through
// `World::Current()`.
class RewardGate {
  public:
    virtual ~RewardGate() = default;

    // Currencies fly from the screen centre and are credited on arrival, chests open, manager
    // cards go to the manager whose id is `params1`.
    virtual void GetReward(ResourcesType rewardType, int rewardValue, const std::string& channel,
                           std::optional<int> params1 = std::nullopt) = 0;
};
