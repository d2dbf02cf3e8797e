/*
 * Carries what the ad offers share: their table row, stored cool-down, HUD button, panel, effect
 * switches and the interactions staged in the scene. BtnShow starts the reading ring, which
 * ProgressFillAmount runs down until the offer is either opened by PanelShow or withdrawn.
 * PanelShow locks the scene and PanelClose frees it again, whether the offer was declined or
 * StartAds accepted it. timer, restime and IsEnable are set up and reset here, while AdsEfficient
 * counts the cool-down in its own update. Scene interactions start through ListOneTrue, which
 * gives up the turn if nothing came.
 */
#include "game/ads_items.hpp"

#include <algorithm>
#include <array>
#include <cfloat>
#include <climits>
#include <cstdint>

#include "data/data_center.hpp"
#include "engine/clock.hpp"
#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/preference_store.hpp"
#include "engine/time.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/selectable.hpp"
#include "framework/audio_manager.hpp"
#include "framework/g.hpp"
#include "framework/game_events.hpp"
#include "framework/log.hpp"
#include "framework/logic_node_mgr.hpp"
#include "framework/pref_keys.hpp"
#include "framework/stored_number.hpp"
#include "game/ad_offer_hooks.hpp"
#include "game/ads_ctrl.hpp"
#include "game/ads_plane.hpp"
#include "game/camera_manager.hpp"
#include "game/shop_state.hpp"
#include "game/world.hpp"
#include "game/world_context.hpp"

namespace {

// The order must follow ADSTag, whose value is the index. The names also go into the preference
// keys built by WorldKey and WatchedCountKey, so changing one cuts that offer off from its stored
// cool-down, effect and count.
constexpr std::array<const char*, 11> kTagNames{
    "Ads_ASumOfMoney",   "Ads_VIP",         "Ads_SpeedFast",
    "Ads_ReduceCosts",   "Ads_Double",      "Ads_ASumOfDiamonds",
    "Ads_CustomerFlows", "Ads_ASumOfCoin",  "Ads_MoveSpeed",
    "Ads_SpecialEven",   "Ads_SpecialEven2"};

// The ad placement of each kind, in the order of the enumeration.
constexpr std::array<const char*, 11> kPlacements{
    G::ADS_Money,     G::ADS_VIP,         G::ADS_Speed,       G::Ads_ReduceCosts,
    G::ADS_Double,    G::ADS_Diamonds,    G::ADS_Flows,       G::ADS_Coin,
    G::ADS_MoveSpeed, G::ADS_SpecialEven, G::ADS_SpecialEven2};

// The camera's place for a look at a scene offer: beside the point, at this height.
constexpr engine::Vector3 kCameraOffsetWorld1{-13.1f, 0, 13.3f};
constexpr engine::Vector3 kCameraOffset{-9.45f, 0, 9.3f};
constexpr float kCameraHeight = 20;
constexpr float kCameraTravel = 0.6f;  // seconds
constexpr int kTurnedWorld = 2;        // the plane flies across this world's layout
constexpr float kTurnedYaw = -90;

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

std::string AdsItems::AdsManageStr() const {
    const int index = static_cast<int>(Ads_tag);
    if (index < 0 || index >= static_cast<int>(kPlacements.size())) return "";
    return kPlacements[static_cast<std::size_t>(index)];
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
    // Calls go through a member pointer and so still dispatch virtually: a tap on Btn_StartAds
    // reaches a derived StartAds, such as the one that asks for the ad first, and not the base
    // version that starts the effect.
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
    // The sense is inverted: true means switched off, so a row with openAds set gives false.
    unlockSwitch = !msg.openAds;
}

float AdsItems::NextResurrectionTime(int watchedCount) const {
    // IsNoAds only picks the base. With a base of 60 and 10 added per ad, three watched ads give
    // 90.
    const float base = ShopState::IsNoAds() ? NoAdsResurrectionTime : ResurrectionTime;
    return base + ResurrectionAddTime * static_cast<float>(watchedCount);
}

std::string AdsItems::WatchedCountKey(const char* family) const {
    // Holds no world number, unlike WorldKey, so the count is shared by all worlds, as in
    // "Ads_SpeedFast_Efficient_AdsNumber".
    return AdsTagName(Ads_tag) + "_" + family + "_AdsNumber";
}

int AdsItems::WatchedCount() const {
    return StoredNumber::ReadInt(engine::PreferenceStore::Current(), AdsNumberString, 0, 0,
                                 INT_MAX);
}

void AdsItems::CountWatched() const {
    const int watched = WatchedCount();
    engine::PreferenceStore::Current().SetInt(AdsNumberString,
                                              watched < INT_MAX ? watched + 1 : watched);
}

void AdsItems::RestoreCoolDown() {
    // Needs AdsNumberString to be set, as the length depends on the count. With a length of 300
    // and 100 stored, 50 seconds away resume at 150, while 250 away make 350, past the end, and
    // start again from 0.
    restime = ResurrectionTime + ResurrectionAddTime * static_cast<float>(WatchedCount());
    const float stored = StoredNumber::ReadFloat(engine::PreferenceStore::Current(),
                                                 WorldKey(EnableData), 0, 0, FLT_MAX);
    // Keeps the value as stored, without the time away, so that StoreCoolDown sees a difference
    // and writes the advanced timer.
    storedTimer_ = stored;
    timer = stored + static_cast<float>(GetOfflineTime());
    if (restime < timer) timer = 0;
    // A timer of exactly 0 means no progress was carried over. The flag is spent here, so a later
    // restore uses the normal length unless FirstLogin is set again.
    if (FirstLogin && timer == 0) {
        FirstLogin = false;
        restime = firstResurrectionTime;
    }
}

void AdsItems::StoreCoolDown() {
    if (timer == storedTimer_) return;
    engine::PreferenceStore::Current().SetFloat(WorldKey(EnableData), timer);
    storedTimer_ = timer;
}

std::string AdsItems::WorldKey(const char* suffix) const {
    // World 2 and Ads_MoveSpeed give "2reward_Ads_MoveSpeed" followed by the suffix. The world is
    // the one current at the call, so each world keeps its own clocks.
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
    // At 3 of 12 seconds the ring is at 0.75. A reading time of 0 skips the division and ends the
    // offer on the first call.
    if (ring && readingtime > 0) ring->set_fillAmount(1 - progressTimer / readingtime);
    if (progressTimer < readingtime) return false;
    StopReading();
    SetShown(ObjectOf(Btn_Show), false);
    if (ring && ring->transform().parent())
        ring->transform().parent()->gameObject().SetActive(false);
    IsEnable = true;
    // An offer nobody opened returns after the first-login length instead of the one that depends
    // on the watch count.
    restime = firstResurrectionTime;
    if (AdsCtrl* owner = ctrl.get()) owner->ListOneReMove(*this);
    return true;
}

void AdsItems::PanelShow() {
    if (AdOfferHooks* hooks = AdOfferHooks::Current()) hooks->SetPopUpShow(true);
    LockScene(true);
    StateUI();
    // Ends the countdown, or the offer could expire and leave the list behind its open panel.
    StopReading();
    if (Ads_tag != ADSTag::Ads_Double) SetShown(ObjectOf(Btn_Show), false);
    if (AdOfferHooks* hooks = AdOfferHooks::Current(); hooks && Btn_Show)
        hooks->PressButton(Btn_Show->transform());
    LogicNodeMgr::Instance().SendNow(GameEvents::HideUpgradePanel{true});
}

// Runs for a decline and from StartAds alike. IsEnable is left alone here; a derived class that
// wants its cool-down to run again sets it in its override.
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
    // A burst has no duration to count. OnUse marks it busy, and IsEffective stays false so that
    // AdsUpdate does not repeat the EffectState call that releases the customers.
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
    // Added, not set: accepting again with 30 seconds left and an EffectiveTime of 120 gives 150.
    // The time counts even without hooks to apply the boost.
    effecttimer += EffectiveTime;
    AdOfferHooks* hooks = AdOfferHooks::Current();
    if (!hooks) return;
    if (Ads_tag == ADSTag::Ads_MoveSpeed) hooks->WalkingBoost(true);
    if (Ads_tag == ADSTag::Ads_SpeedFast) hooks->StaffWorkHard(true);
}

void AdsItems::EffectState(bool iseffect) {
    AdsCtrl* owner = ctrl.get();
    // AdsUpdate passes true again and again, so a case reached from there must bear repetition.
    // The two speed kinds fall to the default because CountEffectTime, AdsUpdate and EndEffect
    // switch them through the hooks.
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
    // A zero stamp would make the clock's whole value count as time away. Otherwise milliseconds
    // become whole seconds: a difference of 90,500 gives 90.
    if (stamp == 0) return 0;
    // A stamp ahead of the clock counts no time; a very old one no more than an int holds.
    const std::int64_t seconds = (engine::Clock::Current().UtcMilliseconds() - stamp) / 1000;
    return static_cast<int>(std::clamp<std::int64_t>(seconds, 0, INT_MAX));
}

void AdsItems::OpenPanel() {
    AdOfferHooks* hooks = AdOfferHooks::Current();
    if (hooks && Ads_UI && Btn_StartAds && Btn_close)
        hooks->OpenAdPanel(*Ads_UI, *Btn_StartAds, *Btn_close);
    SetShown(keepoutMask.get(), true);
}

void AdsItems::CameraMove(engine::Vector3 pos) {
    engine::Vector3 target =
        pos + (WorldContext::CurrentWorld() == 1 ? kCameraOffsetWorld1 : kCameraOffset);
    // In world 1 a point at (10, 3, 5) gives (-3.1, 20, 18.3): the point's own height is dropped.
    target.y = kCameraHeight;
    World* world = World::Current();
    CameraManager* camera = world ? world->cameraManager().get() : nullptr;
    // The player's setting "Camera" 1 keeps the camera where the player put it.
    const bool keptStill = engine::PreferenceStore::Current().GetInt(PrefKeys::Camera, 0) == 1;
    // Every path ends in OpenPanel. A camera already near the target is put there without a ride,
    // and one the player keeps still is not moved.
    if (!camera || keptStill || camera->GetCameraInNearby(target)) {
        if (camera && !keptStill) camera->SetCameraPos(target);
        OpenPanel();
        return;
    }
    StartCoroutine(CameraTravel(target));
}

engine::Routine AdsItems::CameraTravel(engine::Vector3 target) {
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    // The world is looked up only after the two frames, as it may have changed by then; the target
    // came by value and so outlives CameraMove.
    if (World* world = World::Current())
        if (CameraManager* camera = world->cameraManager().get()) {
            camera->ADS_MoveToLookatPointByTime(target, kCameraTravel, CallBack<>());
            camera->MoveSizeByTime(AdsCameraSize, kCameraTravel, CallBack<>(), false);
        }
    // Both moves get an empty callback and so report no end here; this wait of equal length is
    // what brings the panel up on arrival.
    co_await engine::WaitForSeconds{kCameraTravel};
    OpenPanel();
}

void AdsItems::ListOneTrue(AdsItems& x) {
    x.IsEnable = false;
    AdsCtrl* owner = x.ctrl.get();
    if (owner) owner->ADSStateON();
    bool started = false;
    if (x.Ads_tag == ADSTag::Ads_VIP) {
        AdOfferHooks* hooks = AdOfferHooks::Current();
        started = hooks && hooks->SendVipCar();
    } else {
        x.showplane();
        // The leading :: names the class, which the member adsplane would otherwise hide.
        if (::adsplane* plane = x.adsplane.get()) {
            plane->StartFly(x);
            started = true;
        }
    }
    if (started) return;
    // Nothing came: the interaction must not hold the queue, and its cool-down runs again.
    Log::Warn("AdsItems: the scene interaction " + AdsTagName(x.Ads_tag) + " could not start");
    x.IsEnable = true;
    if (owner) {
        owner->IsVIPPrevious = false;
        owner->Leave();
    }
}

void AdsItems::showplane() {
    // Cleared first: each early return leaves null behind, which ListOneTrue takes as a failed
    // start.
    adsplane = nullptr;
    const AdsCtrl* owner = ctrl.get();
    AdOfferHooks* hooks = AdOfferHooks::Current();
    engine::Transform* root = hooks ? hooks->AdsRoot() : nullptr;
    if (!owner || !owner->planeperfab || !root) {
        Log::Warn("AdsItems: no plane template or no \"Ads\" object for the plane of " +
                  AdsTagName(Ads_tag));
        return;
    }
    engine::GameObject* copy = owner->planeperfab.Instantiate(root);
    if (!copy) return;
    if (WorldContext::CurrentWorld() == kTurnedWorld)
        copy->transform().set_rotation(engine::Quaternion::Euler(0, kTurnedYaw, 0));
    adsplane = copy->GetComponent<::adsplane>();
    if (!adsplane) {
        Log::Warn("AdsItems: the plane template has no adsplane");
        // A copy without the component could not be flown, so it must not stay in the scene.
        engine::Destroy(copy);
    }
}
