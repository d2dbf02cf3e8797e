/*
 * Switches the HUD button on and off and keeps its reward badge current. The first ShowButton
 * registers the badge's condition and a listener that refreshes it on level changes.
 */
#include "ui/battle_pass/battle_pass_show.hpp"

#include "engine/game_object.hpp"
#include "engine/scene_loader.hpp"
#include "progression/bp_mgr.hpp"
#include "progression/red_dot_mgr.hpp"

namespace {

void UpdateRewardBadge(int) {
    RedDotMgr::Instance().UpdateRedDot(RedDotTag::BattlePassRewardTips);
}

bool HasReward() {
    return BPMgr::Instance().IsHasReward();
}

}  // namespace

void BattlePassShow::RegisterType() {
    engine::ComponentRegistry::Register<BattlePassShow>("BattlePassShow");
}

void BattlePassShow::ShowButton() {
    gameObject().SetActive(true);
    if (!m_bIsInit) InitValue();
}

void BattlePassShow::HideButton() {
    gameObject().SetActive(false);
}

// Must run once, which ShowButton ensures through m_bIsInit: the listener is added with +=, so a
// second run would refresh the badge twice per level change.
void BattlePassShow::InitValue() {
    m_bIsInit = true;
    BPMgr::Instance().UpdateLevelCallback += CallBack<int>::Bind<&UpdateRewardBadge>();
    RedDotMgr::Instance().AddRedDotCallBack(RedDotTag::BattlePassRewardTips,
                                            ResultCallBack<bool>::Bind<&HasReward>());
}

void BattlePassShow::UpdateTime(const std::string& text) {
    if (engine::Text* time = txtTime.get()) time->set_text(text);
}
