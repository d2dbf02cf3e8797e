/*
 * Draws one marker of a reward track: UpdateView sets the whole look, after which Get and ShowLock
 * change only its lock state.
 */
#include "ui/hand_book/reward_item.hpp"

#include "engine/scene_loader.hpp"
#include "rewards/collection_track.hpp"

void RewardItem::RegisterType() {
    engine::ComponentRegistry::Register<RewardItem>("RewardItem");
}

void RewardItem::UpdateView(int tagID, const std::string& reward_type, const std::string& reward,
                            const std::string& condition, const std::string& rewardtype) {
    // An unknown name leaves `type` as it was, so the icon and the amount's visibility follow the
    // earlier type.
    if (const std::optional<ResourcesType> t = ResourcesTypeFromName(reward_type)) type = *t;
    const bool chest = type == ResourcesType::FreeChest || type == ResourcesType::RareChest ||
                       type == ResourcesType::EpicChest;
    for (const RewardIcon& icon : iconSprites)
        if (engine::GameObject* object = icon.iconObj.get())
            object->SetActive(icon.rewardType == static_cast<int>(type));
    if (engine::Text* text = RewardText.get()) {
        text->set_text(reward);
        text->gameObject().SetActive(!chest);
    }
    if (engine::Text* text = ConditionText.get()) text->set_text(condition);
    Rewardtype = reward_type;
    // Claims run in order, so the count alone decides: with 3 claimed, markers 1 to 3 are open and
    // marker 4 is locked.
    const bool claimed = tagID <= collection::ClaimedCount(rewardtype);
    if (lockObj) lockObj->SetActive(!claimed);
    if (unlockObj) unlockObj->SetActive(claimed);
    ShowLock(false);
}

void RewardItem::Get() {
    if (lockObj) lockObj->SetActive(false);
    if (unlockObj) unlockObj->SetActive(true);
}

// Changes only the picture, not whether the lock shows, so the hidden lock of a claimed marker
// stays hidden.
void RewardItem::ShowLock(bool claimable) {
    if (engine::GameObject* lock = lockObj.get())
        if (auto* image = lock->GetComponent<engine::Image>())
            image->sprite = claimable ? unlockStatus : lockStatus;
}
