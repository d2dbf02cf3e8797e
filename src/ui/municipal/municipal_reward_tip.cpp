/*
 * Fills one marker of the reward strip and switches its look between not reached, claimable and
 * claimed. InitValue stores the reward and picks the currency or chest look; the state methods
 * then set the marks and the flags that tell whether the reward can be claimed.
 */
#include "ui/municipal/municipal_reward_tip.hpp"

#include <string>

#include "buildings/dialog_support.hpp"
#include "engine/scene_loader.hpp"
#include "framework/g.hpp"

void MunicipalRewardTip::RegisterType() {
    engine::ComponentRegistry::Register<MunicipalRewardTip>("MunicipalRewardTip");
}

void MunicipalRewardTip::InitValue(int id, int targetCount, ResourcesType type, int value,
                                   int managerId) {
    missionId = id;
    rewardValue = value;
    rewardType = type;
    rewardId = managerId;
    dialog::SetText(countText, G::FormatNum(targetCount));
    // Both looks are hidden first, so a marker filled again shows at most one of them. A type
    // outside the two groups below leaves both hidden.
    dialog::SetActive(resourceTip, false);
    dialog::SetActive(chestTip, false);
    if (Icons* icons = iconSprites.get()) icons->ShowIcon(type);
    switch (type) {
        case ResourcesType::Money:
        case ResourcesType::Diamond:
        case ResourcesType::Coin:
        case ResourcesType::Ticket:
        case ResourcesType::RareCard:
        case ResourcesType::EpicCard:
            dialog::SetText(rewardValueText, "+" + G::FormatNum(value));
            dialog::SetActive(resourceTip, true);
            break;
        case ResourcesType::FreeChest:
        case ResourcesType::RareChest:
        case ResourcesType::EpicChest:
            dialog::SetActive(chestTip, true);
            break;
        default:
            break;
    }
}

// Without completeStatus or a child at this index the mark is skipped, while the calling method
// still sets its flags.
void MunicipalRewardTip::Mark(int child, bool shown) {
    engine::Transform* marks = completeStatus.get();
    if (marks && child < marks->childCount()) marks->GetChild(child)->gameObject().SetActive(shown);
}

void MunicipalRewardTip::Show() {
    Mark(0, false);
    isCanGetReward = false;
}

void MunicipalRewardTip::FinishNotGetReward() {
    Mark(0, true);
    isCanGetReward = true;
}

void MunicipalRewardTip::FinishiGetReward() {
    Mark(1, true);
    isCanGetReward = false;
    isHasGotReward = true;
}
