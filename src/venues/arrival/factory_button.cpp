// The new-customer button of the HUD: its cooldown and hint hand, the tap, and the camera that
// follows the customer (or the VIP worshipper) it brought.
#include <memory>

#include "actors/actor.hpp"
#include "devtools/gm.hpp"
#include "engine/engine.hpp"
#include "engine/preference_store.hpp"
#include "engine/ui/selectable.hpp"
#include "framework/audio_manager.hpp"
#include "framework/pref_keys.hpp"
#include "framework/stored_star.hpp"
#include "framework/timer.hpp"
#include "game/camera_manager.hpp"
#include "game/world.hpp"
#include "game/world_hud.hpp"
#include "progression/mission_mgr.hpp"
#include "venues/arrival/factory.hpp"
#include "venues/arrival/high_way.hpp"
#include "venues/disposal/cemetery.hpp"

namespace {

// Highest stored star value that still gets the hint hand; from 5 up the button appears without
// it.
constexpr int kMostStarsForHint = 4;
constexpr float kHandBelowButton = 60;
constexpr float kHandCheckSeconds = 5;
constexpr float kFollowSize = 20;
constexpr float kFollowZoomSeconds = 0.6f;
constexpr float kFollowSpeed = 60;

}  // namespace

// While the guide runs or the GM switch is off, the count pauses and keeps its value. With a
// cooldown of 10, the tenth counted call is the first to pass, since 10 < 10 is false. Only a tap
// resets the count here, so every later call passes too and shows the button again.
void Factory::NewBieGuideButtonTime() {
    if (NewbieGuideRuns() || !GM::isShowAddVisitorButton) return;
    addCarBtnTime += 1;
    if (addCarBtnTime < reduceAddGuestBtnCDTime) return;
    // The hint returns early on an inactive button, so a button this call is about to reveal gets
    // its hand on a later call.
    ShowButtonHint();
    if (engine::Button* button = addCarBtn.get()) button->gameObject().SetActive(true);
    if (WorldHud* hud = engine::FindObjectOfType<WorldHud>()) hud->NewCustomerPerform();
}

void Factory::ShowButtonHint() {
    const engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
    const engine::Button* button = addCarBtn.get();
    WorldHud* hud = engine::FindObjectOfType<WorldHud>();
    engine::GameObject* hand = hud ? hud->handGuideImage.get() : nullptr;
    if (!button || !hand || !button->gameObject().activeSelf()) return;
    if (StoredStar(WorldContext::CurrentWorld()) > kMostStarsForHint) return;
    if (prefs.GetInt(PrefKeys::Guide, 0) != 0) return;
    hand->transform().set_position(button->transform().position() -
                                   engine::Vector3{0, kHandBelowButton, 0});
    // The timer fires seconds later, when either object may be gone, so it captures references and
    // checks both again instead of keeping raw pointers.
    engine::Ref<engine::GameObject> handRef(*hand);
    engine::Ref<engine::Button> buttonRef = addCarBtn;
    Timer::DelayTimer(kHandCheckSeconds, CallBack<>([handRef, buttonRef] {
                          engine::GameObject* shown = handRef.get();
                          const engine::Button* owner = buttonRef.get();
                          // Copies the button's state at that moment: a button tapped in the
                          // meantime keeps its hand hidden.
                          if (shown && owner) shown->SetActive(owner->gameObject().activeSelf());
                      }),
                      Timer::TimerMode::Once, true);
}

void Factory::AddCarBtnOnClick() {
    if (AudioManager* audio = AudioManager::instance.get()) audio->Tap();
    // May be null when the visitor could not be made; the tap still resets the cooldown and counts
    // for the mission.
    newCustomer = SpawnOrdinaryOrBus();
    if (engine::Button* button = addCarBtn.get()) button->gameObject().SetActive(false);
    addCarBtnTime = 0;
    if (newbieGuideAddCarCallBack) {
        // Copied and cleared before the call, so a callback that registers a follow-up for the
        // next tap does not have it wiped afterwards.
        CallBack<> once = newbieGuideAddCarCallBack;
        newbieGuideAddCarCallBack = nullptr;
        once();
    }
    if (WorldHud* hud = engine::FindObjectOfType<WorldHud>()) {
        hud->NewCustomerClose();
        if (engine::GameObject* hand = hud->handGuideImage.get()) hand->SetActive(false);
    }
    MissionMgr::Instance().UpdateMissionProgress(MissionConditionType::ClickNewCustomer, 1);

    ::World* world = ::World::Current();
    CameraManager* camera = engine::FindObjectOfType<CameraManager>();
    const Cemetery* cemetery = engine::FindObjectOfType<Cemetery>();
    const HighWay* road = engine::FindObjectOfType<HighWay>();
    const int used = cemetery ? cemetery->GetVipUsedCount() : 0;
    const int graves = cemetery ? cemetery->GetVipSeatCount() : 0;
    const bool vipOnRoad = road && road->vipActor;
    // Needs at least one used VIP grave, no VIP on the road and no worshipper still out. The
    // camera then turns to the worshipper, and the customer spawned above arrives without being
    // followed.
    if (used >= 1 && used <= graves && !vipOnRoad && !WorshipBisitor) {
        WorshipTheThreshold();
        if (world) world->taps().m_bIsUnFollow = false;
        isFollowWorship = true;
        if (camera) {
            camera->StopCamraMove();
            camera->MoveSizeByTime(kFollowSize, kFollowZoomSeconds, nullptr, false);
        }
        return;
    }
    if (!newCustomer) return;
    if (engine::PreferenceStore::Current().GetInt(PrefKeys::NewCustomer, 0) == 1) return;
    // Two running follow routines would pull the camera towards different customers, so the
    // earlier one ends first.
    if (follow_) StopCoroutine(follow_);
    follow_ = StartCoroutine(FollowNewCustomer(newCustomer));
}

engine::Routine Factory::FollowNewCustomer(engine::Ref<Actor> customer) {
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    if (CameraManager* camera = engine::FindObjectOfType<CameraManager>()) {
        camera->StopCamraMove();
        camera->MoveSizeByTime(kFollowSize, kFollowZoomSeconds, nullptr, false);
    }
    if (::World* world = ::World::Current()) {
        world->taps().m_bIsLockMouse = true;
        // A flag left set from before would end the loop below on its first pass.
        world->taps().m_bIsUnFollow = false;
        // The mouse lock therefore stays on only when a newbie guide is present.
        if (!world->context().newbieGuide) world->taps().m_bIsLockMouse = false;
    }
    while (true) {
        const Actor* followed = customer.get();
        const ::World* world = ::World::Current();
        // Looked up again each frame because the customer can disappear on the way; following also
        // ends once it leaves the Drive state.
        if (!followed || followed->actorState != ActorState::Drive) break;
        if (world && world->taps().m_bIsUnFollow) break;
        // The camera keeps a fixed offset and height: a customer at x 100, z 50 gives the target
        // (88, 20, 62), whatever its own y is.
        const engine::Vector3 p = followed->transform().position();
        if (CameraManager* camera = engine::FindObjectOfType<CameraManager>())
            camera->MoveToTarget({p.x - 12, 20, p.z + 12}, kFollowSpeed);
        co_await engine::NextFrame{};
    }
    // Forgets the finished routine, so the next tap has nothing to stop.
    follow_ = {};
}
