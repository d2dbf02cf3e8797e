#include "game/ads_items.hpp"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>

#include "data/data_center.hpp"
#include "engine/clock.hpp"
#include "engine/game_object.hpp"
#include "engine/preference_store.hpp"
#include "engine/time.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/selectable.hpp"
#include "framework/audio_manager.hpp"
#include "framework/game_events.hpp"
#include "framework/log.hpp"
#include "framework/logic_node_mgr.hpp"
#include "framework/pref_keys.hpp"
#include "framework/stored_number.hpp"
#include "game/ad_offer_hooks.hpp"
#include "game/ads_ctrl.hpp"
#include "game/camera_manager.hpp"
#include "game/shop_state.hpp"
#include "game/world.hpp"
#include "game/world_context.hpp"

namespace {

constexpr std::array<const char*, 11> kTagNames{
    "Ads_ASumOfMoney",   "Ads_VIP",         "Ads_SpeedFast",
    "Ads_ReduceCosts",   "Ads_Double",      "Ads_ASumOfDiamonds",
    "Ads_CustomerFlows", "Ads_ASumOfCoin",  "Ads_MoveSpeed",
    "Ads_SpecialEven",   "Ads_SpecialEven2"};

void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

engine::GameObject* ObjectOf(const engine::Ref<engine::Button>& button) {
    return button ? &button->gameObject() : nullptr;
}

// Taps on the scene and camera zoom, locked while an offer's panel is open.
void LockScene(bool locked) {
    World* world = World::Current();
    if (!world) return;
    world->taps().m_bIsLockMouse = locked;
    if (CameraManager* camera = world->cameraManager().get()) camera->m_bIsCanScale = !locked;
}

}  // namespace

std::string AdsTagName(ADSTag tag) {
    const int index = static_cast<int>(tag);
    if (index < 0 || index >= static_cast<int>(kTagNames.size())) return "";
    return kTagNames[static_cast<std::size_t>(index)];
}

void AdsItems::ShowPanel() {
    // The panel's window asks for its turn itself once it has grown in (PanelShow), and shows
    // itself then: the queue's turn has nothing more to show.
}

void AdsItems::Init() {
    SetShown(BtnTextGet.get(), true);
    SetShown(BtnTextFree.get(), false);
    SetShown(BtnTextTickts.get(), false);
    engine::Ref<AdsItems> self(this);
    const auto bind = [&self](const engine::Ref<engine::Button>& button, void (AdsItems::*call)()) {
        if (engine::Button* b = button.get())
            b->onClick.AddListener([self, call] {
                if (AdsItems* item = self.get()) (item->*call)();
            });
    };
    // An offer tapped while another window is up, or still growing in, waits: two windows would
    // each report their close to the panel queue, which holds only one of them.
    if (engine::Button* show = Btn_Show.get())
        show->onClick.AddListener([self] {
            AdOfferHooks* hooks = AdOfferHooks::Current();
            if (hooks && hooks->PopUpShown()) return;
            if (AdsItems* item = self.get()) item->PanelShow();
        });
    bind(Btn_close, &AdsItems::PanelClose);
    bind(Btn_StartAds, &AdsItems::StartAds);
}

void AdsItems::LoadData(int dataId) {
    const GameData* data = DataCenter::Instance().gd.get();
    const ADSMessage* row = nullptr;
    if (data) {
        const auto found = data->adsmessageDict.find(dataId);
        if (found != data->adsmessageDict.end()) row = &found->second;
    }
    if (!row) {
        Log::Error("配置表adsmessage中找不到键值：" + std::to_string(dataId));
        unlockSwitch = true;
        return;
    }
    const ADSMessage& msg = *row;
    firstResurrectionTime = static_cast<float>(msg.FirstResurrectionTime);
    ResurrectionTime = static_cast<float>(msg.ResurrectionTime);
    NoAdsResurrectionTime = static_cast<float>(msg.noAdsResurrectionTime);
    EffectiveTime = static_cast<float>(msg.EffectiveTime);
    readingtime = msg.ReadingTime;
    ResurrectionAddTime = msg.ResurrectionTimeAdd;
    CollisionList = msg.CollisionList;
    unlockSwitch = !msg.openAds;
}

float AdsItems::NextResurrectionTime(int watchedCount) const {
    const float base = ShopState::IsNoAds() ? NoAdsResurrectionTime : ResurrectionTime;
    return base + ResurrectionAddTime * static_cast<float>(watchedCount);
}

std::string AdsItems::WorldKey(const char* suffix) const {
    return std::to_string(WorldContext::CurrentWorld()) + "reward_" + AdsTagName(Ads_tag) + suffix;
}

void AdsItems::StateUI() {
    const World* world = World::Current();
    const bool free = ShopState::IsNoAds();
    const bool ticket = !free && world && world->wallet().HaveTickts();
    SetShown(BtnTextFree.get(), free);
    SetShown(BtnTextTickts.get(), ticket);
    SetShown(BtnTextGet.get(), !free && !ticket);
}

void AdsItems::BtnShow() {
    SetShown(ObjectOf(Btn_Show), true);
    if (engine::Image* ring = progress.get(); ring && ring->transform().parent())
        ring->transform().parent()->gameObject().SetActive(true);
    isStartProgress = true;
    if (AudioManager* audio = AudioManager::instance.get()) audio->Show_Icon();
}

void AdsItems::StopReading() {
    isStartProgress = false;
    progressTimer = 0;
    if (engine::Image* ring = progress.get()) ring->set_fillAmount(1);
}

bool AdsItems::ProgressFillAmount() {
    if (!isStartProgress) return false;
    progressTimer += engine::Time::deltaTime();
    engine::Image* ring = progress.get();
    if (ring && readingtime > 0) ring->set_fillAmount(1 - progressTimer / readingtime);
    if (progressTimer < readingtime) return false;
    StopReading();
    SetShown(ObjectOf(Btn_Show), false);
    if (ring && ring->transform().parent())
        ring->transform().parent()->gameObject().SetActive(false);
    IsEnable = true;
    restime = firstResurrectionTime;
    if (AdsCtrl* owner = ctrl.get()) owner->ListOneReMove(*this);
    return true;
}

void AdsItems::PanelShow() {
    if (AdOfferHooks* hooks = AdOfferHooks::Current()) hooks->SetPopUpShow(true);
    LockScene(true);
    StateUI();
    StopReading();
    if (Ads_tag != ADSTag::Ads_Double) SetShown(ObjectOf(Btn_Show), false);
    if (AdOfferHooks* hooks = AdOfferHooks::Current(); hooks && Btn_Show)
        hooks->PressButton(Btn_Show->transform());
    LogicNodeMgr::Instance().SendNow(GameEvents::HideUpgradePanel{true});
}

void AdsItems::PanelClose() {
    AdOfferHooks* hooks = AdOfferHooks::Current();
    if (hooks) hooks->SetPopUpShow(false);
    LockScene(false);
    // The window's scale-out plays the close sound.
    if (engine::Transform* panel = Ads_UI.get(); panel && hooks) hooks->CloseAdPanel(*panel);
    SetShown(keepoutMask.get(), false);
    if (AdsCtrl* owner = ctrl.get()) owner->ListOneReMove(*this);
    if (hooks) hooks->PanelClosed(*this);
}

void AdsItems::StartAds() {
    PanelClose();
    if (Ads_tag == ADSTag::Ads_SpecialEven2) {
        OnUse = true;
        IsEffective = false;
        EffectState(true);
        return;
    }
    CountEffectTime();
    IsEffective = true;
}

void AdsItems::CountEffectTime() {
    effecttimer += EffectiveTime;
    AdOfferHooks* hooks = AdOfferHooks::Current();
    if (!hooks) return;
    if (Ads_tag == ADSTag::Ads_MoveSpeed) hooks->WalkingBoost(true);
    if (Ads_tag == ADSTag::Ads_SpeedFast) hooks->StaffWorkHard(true);
}

void AdsItems::EffectState(bool iseffect) {
    AdsCtrl* owner = ctrl.get();
    switch (Ads_tag) {
        case ADSTag::Ads_ReduceCosts:
            if (owner) owner->IsADSReduceCosts = iseffect;
            break;
        case ADSTag::Ads_Double:
            if (owner) owner->IsADSDouble = iseffect;
            break;
        case ADSTag::Ads_CustomerFlows:
            if (owner) owner->IsADSFlows = iseffect;
            break;
        case ADSTag::Ads_SpecialEven:
            if (AdOfferHooks* hooks = AdOfferHooks::Current()) hooks->BusEvents(iseffect);
            break;
        case ADSTag::Ads_SpecialEven2:
            if (AdOfferHooks* hooks = AdOfferHooks::Current(); hooks && iseffect)
                hooks->CustomerBurst();
            break;
        default:
            break;
    }
}

int AdsItems::GetOfflineTime() {
    engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
    const std::string key = PrefKeys::OfflineTimestamp(WorldContext::CurrentWorld());
    if (!prefs.HasKey(key)) return 0;
    const std::int64_t stamp = StoredNumber::ReadIntText(prefs, key, 0, 0, INT64_MAX);
    if (stamp == 0) return 0;
    // A stamp ahead of the clock counts no time; a very old one no more than an int holds.
    const std::int64_t seconds = (engine::Clock::Current().UtcMilliseconds() - stamp) / 1000;
    return static_cast<int>(std::clamp<std::int64_t>(seconds, 0, INT_MAX));
}
