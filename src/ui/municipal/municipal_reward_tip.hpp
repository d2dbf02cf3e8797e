#pragma once

#include "data/enums.hpp"
#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/object.hpp"
#include "engine/transform.hpp"
#include "engine/ui/text.hpp"
#include "ui/icons.hpp"

// One reward marker of the municipal strip: the burial target, the reward's icon and amount (or
// the chest look), and the claimable and claimed marks.
class MunicipalRewardTip : public engine::Cloneable<MunicipalRewardTip> {
  public:
    engine::Ref<engine::Text> rewardValueText;      // "+" amount
    engine::Ref<engine::Text> countText;            // the burial target
    engine::Ref<engine::GameObject> resourceTip;    // shown for currency and card rewards
    engine::Ref<engine::GameObject> chestTip;       // shown for chest rewards
    engine::Ref<engine::Transform> completeStatus;  // child 0 claimable, child 1 claimed
    engine::Ref<Icons> iconSprites;
    int missionId = 0;
    int rewardValue = 0;
    ResourcesType rewardType = ResourcesType::None;
    int rewardId = 0;
    bool isCanGetReward = false;
    bool isHasGotReward = false;

    template <class V>
    void Fields(V& v) {
        v("rewardValueText", rewardValueText);
        v("countText", countText);
        v("resourceTip", resourceTip);
        v("chestTip", chestTip);
        v("completeStatus", completeStatus);
        v("iconSprites", iconSprites);
    }
    static void RegisterType();

    void InitValue(int id, int targetCount, ResourcesType type, int value, int managerId);
    // Neither mark: not reached yet.
    void Show();
    void FinishNotGetReward();
    void FinishiGetReward();

  private:
    void Mark(int child, bool shown);
};
