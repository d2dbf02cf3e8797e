/*
 * Displays a single reward and its marks. SetRewardMsg fills in the content, and UpdateStatus then
 * sets the marks whenever the level or the claim changes.
 */
#include "ui/battle_pass/battle_pass_reward.hpp"

#include "engine/scene_loader.hpp"
#include "framework/math_util_lite.hpp"

void BattlePassReward::RegisterType() {
    engine::ComponentRegistry::Register<BattlePassReward>("BattlePassReward");
}

// Undoes an earlier EmptyStatus(true) and ends locked and unclaimed, so the caller has to apply
// the real state with UpdateStatus afterwards.
void BattlePassReward::SetRewardMsg(const BPReward& reward) {
    EmptyStatus(false);
    if (engine::Text* count = txtCount.get())
        count->set_text(MathUtilLite::FormatNum(reward.rewardCount));
    if (Icons* set = icons.get()) set->ShowIcon(reward.RewardType);
    UpdateStatus(false, false);
}

void BattlePassReward::UpdateStatus(bool unlock, bool gotReward) {
    if (engine::GameObject* lock = lockObj.get()) lock->SetActive(!unlock);
    if (engine::GameObject* got = gotObj.get()) got->SetActive(gotReward);
}

void BattlePassReward::EmptyStatus(bool enable) {
    if (engine::Text* count = txtCount.get()) count->gameObject().SetActive(!enable);
    if (Icons* set = icons.get()) set->gameObject().SetActive(!enable);
}
