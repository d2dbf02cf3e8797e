#pragma once

#include <string>
#include <vector>

#include "data/enums.hpp"
#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

// The icon object a marker shows for one reward type.
struct RewardIcon {
    int rewardType = 0;  // a ResourcesType value
    engine::Ref<engine::GameObject> iconObj;

    template <class V>
    void Fields(V& v) {
        v("rewardType", rewardType);
        v("iconObj", iconObj);
    }
};

// One reward marker on a collection track: its icon, amount and condition, locked until claimed.
class RewardItem : public engine::Cloneable<RewardItem, engine::Component> {
  public:
    engine::Ref<engine::Image> iconImg;
    std::string unlockStatus, lockStatus;  // the lock image's pictures: claimable, not reached
    engine::Ref<engine::Text> RewardText, ConditionText;
    engine::Ref<engine::GameObject> lockObj, unlockObj;
    std::vector<RewardIcon> iconSprites;
    ResourcesType type = ResourcesType::None;
    std::string Rewardtype;  // the row's reward type text

    template <class V>
    void Fields(V& v) {
        v("iconImg", iconImg);
        v("unlockStatus", unlockStatus);
        v("lockStatus", lockStatus);
        v("RewardText", RewardText);
        v("ConditionText", ConditionText);
        v("lockObj", lockObj);
        v("unlockObj", unlockObj);
        v("iconSprites", iconSprites);
    }
    static void RegisterType();

    // Marker `tagID` (1-based) of the track of `rewardtype`.
    void UpdateView(int tagID, const std::string& reward_type, const std::string& reward,
                    const std::string& condition, const std::string& rewardtype);
    // The claimed look.
    void Get();
    // The lock image's picture: claimable or not reached.
    void ShowLock(bool claimable);
};
