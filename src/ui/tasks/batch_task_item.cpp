/*
 * Drives the batch row: it shows the batch's reward and lets the player claim it plain or doubled.
 * InitValue fills the row and hides both claim buttons, and a later UpdateTask shows them once the
 * batch is finished but unclaimed. Both claim paths check m_iBtnStatus, which a claim clears
 * before paying, and awaitingAd_, which blocks the two buttons while an ad is pending. The ad path
 * ends either in the ad callback, which pays after a short timer, or in Update, which gives the
 * buttons back.
 */
#include "ui/tasks/batch_task_item.hpp"

#include "buildings/dialog_support.hpp"
#include "data/data_center.hpp"
#include "engine/scene_loader.hpp"
#include "engine/tween/tweens.hpp"
#include "framework/audio_manager.hpp"
#include "framework/timer.hpp"
#include "game/shop_state.hpp"
#include "game/world.hpp"
#include "progression/mission_mgr.hpp"
#include "sdk/ads_manager.hpp"

using dialog::Localized;
using dialog::SetActive;
using dialog::SetText;

namespace {

constexpr const char* kAdPlacement = "Ads_BatchTask";
constexpr float kTipRise = 30, kTipRiseSeconds = 0.6f, kTipPopSeconds = 0.3f;
constexpr float kTipHoldSeconds = 1, kTipFadeSeconds = 0.6f;

bool HoldsTicket() {
    const World* world = World::Current();
    return world && world->wallet().HaveTickts();
}

}  // namespace

void BatchTaskItem::RegisterType() {
    engine::ComponentRegistry::Register<BatchTaskItem>("BatchTaskItem");
}

// The handlers capture a Ref instead of this, so one that fires after the row is gone gets null
// and does nothing. ReloadLanguage can run here before InitValue; the empty NowDesc then leaves
// the description alone.
void BatchTaskItem::Start() {
    engine::Ref<BatchTaskItem> self(this);
    if (engine::Button* button = getRewardsBtn.get())
        button->onClick.AddListener([self] {
            if (BatchTaskItem* row = self.get()) row->GetRewardBtnOnClick();
        });
    if (engine::Button* button = getRewardsByAdsBtn.get())
        button->onClick.AddListener([self] {
            if (BatchTaskItem* row = self.get()) row->AdsGetRewardBtnOnClick();
        });
    ReloadLanguage();
    if (LanguageManager::instance)
        LanguageManager::instance->AddReloadAction(*this, [self] {
            if (BatchTaskItem* row = self.get()) row->ReloadLanguage();
        });
}

void BatchTaskItem::OnDestroy() {
    if (engine::Button* button = getRewardsBtn.get()) button->onClick.RemoveAllListeners();
    if (engine::Button* button = getRewardsByAdsBtn.get()) button->onClick.RemoveAllListeners();
}

void BatchTaskItem::ReloadLanguage() {
    SetText(RewardTitleText,
            Localized(DataCenter::Instance().Ltext.uITextData.Text_TasksPanel_RewardTitle));
    if (!NowDesc.empty()) SetText(taskDesc, Localized(NowDesc));
}

void BatchTaskItem::InitValue(int taskID, const std::string& desc, int reward,
                              const std::string& /*taskCondition*/, MissionState /*state*/,
                              ResourcesType rewardType) {
    m_iTaskID = taskID;
    SetText(taskDesc, Localized(desc));
    NowDesc = desc;
    SetText(rewardDesc, "x " + std::to_string(reward));
    rewardValue = reward;
    if (Icons* icons = rewardIcons.get()) icons->ShowIcon(rewardType);
    // The state passed in is ignored, so the buttons stay hidden until UpdateTask reports a
    // finished batch.
    EnableBtn(false);
}

void BatchTaskItem::UpdateTask(const std::string& /*progressText*/, float /*fraction*/,
                               MissionState missionState, bool /*isTaksGuide*/) {
    // A claimed batch leaves the row as the claim left it, with the buttons already hidden by
    // EnableBtn(false).
    if (missionState == MissionState::HasGotRewards) return;
    EnableBtn(missionState == MissionState::HasFinishedButNoGetRewards);
}

// Shows or hides both buttons, ends any wait for an ad and picks the face of the ad button afresh.
// Exactly one of the four faces is switched on, tested in the order no-ads, ticket, ad: a player
// with both the no-ads product and a ticket sees freeStatus.
void BatchTaskItem::EnableBtn(bool enable) {
    for (engine::Button* button : {getRewardsBtn.get(), getRewardsByAdsBtn.get()})
        if (button) button->gameObject().SetActive(enable);
    m_iBtnStatus = enable;
    awaitingAd_ = false;
    SetButtonsInteractable(true);
    for (const auto* face : {&adsLoadFinish, &adsNotLoad, &freeStatus, &ticketStatus})
        SetActive(*face, false);
    m_bIsFree = ShopState::IsNoAds();
    if (m_bIsFree)
        SetActive(freeStatus, true);
    else if (HoldsTicket())
        SetActive(ticketStatus, true);
    else
        SetActive(m_bIsLoadAds ? adsLoadFinish : adsNotLoad, true);
}

void BatchTaskItem::SetButtonsInteractable(bool interactable) {
    for (engine::Button* button : {getRewardsBtn.get(), getRewardsByAdsBtn.get()})
        if (button) button->interactable = interactable;
}

void BatchTaskItem::GetRewardBtnOnClick() {
    if (!m_iBtnStatus || awaitingAd_) return;
    // Switched off before the reward is paid, so a further tap stops at the m_iBtnStatus check.
    EnableBtn(false);
    MissionMgr::Instance().GetBatchMissionRewards(m_iTaskID, 1);
    if (AudioManager* audio = AudioManager::instance.get()) audio->Money();
    if (World* world = World::Current())
        world->ads().TryShowInsertAd("task", InterstitialType::inter_taskgroup);
}

void BatchTaskItem::AdsGetRewardBtnOnClick() {
    if (!m_iBtnStatus || awaitingAd_) return;
    World* world = World::Current();
    if (!world) return;
    // Neither button takes a tap until the ad is answered: a second tap could claim twice.
    awaitingAd_ = true;
    SetButtonsInteractable(false);
    engine::Ref<BatchTaskItem> self(this);
    world->ads().PlayAd(kAdPlacement, CallBack<>([self] {
                            BatchTaskItem* row = self.get();
                            // EnableBtn(false) below clears m_iBtnStatus, so a repeated callback,
                            // or one for a row already switched off, pays nothing.
                            if (!row || !row->m_iBtnStatus) return;
                            row->EnableBtn(false);
                            // The id is copied now because InitValue may give the row another
                            // batch before the timer fires. The claim needs only this id and goes
                            // through even if the row is gone; the tip needs the row.
                            const int id = row->m_iTaskID;
                            Timer::DelayTimer(kAdRewardDelay, CallBack<>([self, id] {
                                                  // The tip comes before the claim, while rewardValue
                                                  // still belongs to this batch: a reward of 50 shows
                                                  // "+100".
                                                  if (BatchTaskItem* late = self.get())
                                                      late->ShowRewardTip(late->rewardValue * 2);
                                                  MissionMgr::Instance().GetBatchMissionRewards(id,
                                                                                                2);
                                              }),
                                              Timer::TimerMode::Once, true);
                        }));
}

void BatchTaskItem::Update() {
    // Checked on each update while an ad is awaited. A granted reward has already cleared
    // awaitingAd_ through EnableBtn(false), so it does not reach the lines below.
    if (!awaitingAd_ || AdsManager::Instance().IsRewardedVideoPending()) return;
    // Answered without a reward (or refused): the batch can be claimed again.
    awaitingAd_ = false;
    if (m_iBtnStatus) SetButtonsInteractable(true);
}

void BatchTaskItem::ShowRewardTip(int value) {
    engine::Text* tip = rewardTip.get();
    if (!tip) return;
    engine::Transform& t = tip->transform();
    engine::tweens::Kill(t);
    t.set_localScale(engine::Vector3::Zero());
    tip->set_text("+" + std::to_string(value));
    const engine::Vector3 home = t.localPosition();
    engine::Ref<engine::Text> ref(tip);
    engine::tweens::LocalMoveY(t, home.y + kTipRise, kTipRiseSeconds);
    engine::tweens::Scale(t, 1.0f, kTipPopSeconds)
        .SetEase(engine::EaseType::InOutBack)
        .OnComplete([ref, home] {
            engine::Text* label = ref.get();
            if (!label) return;
            engine::tweens::Scale(label->transform(), 0.0f, kTipFadeSeconds)
                .SetDelay(kTipHoldSeconds)
                .OnComplete([ref, home] {
                    if (engine::Text* done = ref.get()) done->transform().set_localPosition(home);
                });
        });
}
