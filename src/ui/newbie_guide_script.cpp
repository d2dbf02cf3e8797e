// The guide's scripts: world 1 follows the first customer from arrival to burial; worlds 2 and 3
// show two talks. Each step starts what it shows; the script then clears the go-on flag and waits
// for it (a talk's next button or timer, a buy under the guide, a claimed mission).

#include <algorithm>
#include <memory>

#include "buildings/building_base.hpp"
#include "buildings/lock/lock_ui.hpp"
#include "engine/camera.hpp"
#include "engine/preference_store.hpp"
#include "engine/time.hpp"
#include "framework/game_event_key.hpp"
#include "framework/game_events.hpp"
#include "framework/log.hpp"
#include "framework/logic_node_mgr.hpp"
#include "framework/math_util_lite.hpp"
#include "framework/pref_keys.hpp"
#include "game/camera_manager.hpp"
#include "game/find_venue.hpp"
#include "game/game_scene_manager.hpp"
#include "game/speed_manager.hpp"
#include "game/world.hpp"
#include "ui/newbie_guide.hpp"
#include "ui/play_ui.hpp"
#include "venues/arrival/factory.hpp"
#include "venues/arrival/morgue.hpp"
#include "venues/arrival/reception.hpp"
#include "venues/classes/embalming_building.hpp"
#include "venues/disposal/cemetery.hpp"
#include "venues/upgrade_ctrl.hpp"

namespace K = GameEventKey;
using engine::Vector3;

namespace {

constexpr float kCameraGrace = 1;  // a refused camera move goes on this much later
constexpr int kMorgueRoomTimeData = 13021;
// newbie_guide.cpp keeps its own copy of this id for SkipGuide; the two must agree.
constexpr int kEmbalmingId = 13;
constexpr float kFollowVisitorSeconds = 9;

CameraManager* Camera() {
    return CameraManager::InstanceNull() ? nullptr : &CameraManager::Instance();
}

// Delayed callbacks can fire after the guide has ended or its component is gone, so they ask this
// first. A true answer also means self may be dereferenced.
bool Running(const engine::Ref<NewbieGuide>& self) {
    const NewbieGuide* g = self.get();
    return g && !g->m_bIsFinish && WorldContext::GuideRunning();
}

// CancelNewbeiGuide does not cancel these timers, so an action that touches the guide has to check
// Running itself.
void After(float seconds, CallBack<> action) {
    Timer::DelayTimer(seconds, std::move(action), Timer::TimerMode::Once, true);
}

// Falls back to the origin when the morgue, its first room or that room's first character is
// missing. Follow asks again each frame, so the scene is searched anew and no pointer is kept.
Vector3 FirstDoctorPosition() {
    const Morgue* morgue = FindVenue(&GameSceneManager::morgue);
    if (!morgue || morgue->dressingRooms.empty() || morgue->dressingRooms[0].npcList.empty())
        return {};
    const NPC* doctor = morgue->dressingRooms[0].npcList[0].get();
    return doctor ? doctor->transform().position() : Vector3{};
}

Vector3 FirstVisitor() {
    const Factory* factory = FindVenue(&GameSceneManager::factory);
    return factory ? factory->FirstVisitorPos() : Vector3{};
}

Vector3 FirstCorpse() {
    const Factory* factory = FindVenue(&GameSceneManager::factory);
    return factory ? factory->FirstCorpsePos() : Vector3{};
}

}  // namespace

// ---- camera helpers ----

void NewbieGuide::CameraTo(Vector3 point, float seconds, CallBack<> then) {
    const engine::Ref<NewbieGuide> self(this);
    auto done = std::make_shared<bool>(false);
    CallBack<> once = [self, done, then] {
        // Checked before `then`, which is why the callbacks given to CameraTo use self without a
        // test of their own.
        if (*done || !Running(self)) return;
        *done = true;
        if (then) then();
    };
    if (CameraManager* camera = Camera()) camera->MoveToLookatPointByTime(point, seconds, once);
    After(seconds + kCameraGrace, once);
}

void NewbieGuide::Zoom(float size, float seconds) {
    if (CameraManager* camera = Camera()) camera->MoveSizeByTime(size, seconds, nullptr, false);
}

// The old follow is stopped first, since two of them would both set the camera position in the
// same frame.
void NewbieGuide::Follow(std::function<Vector3()> anchor, float seconds, CallBack<> then) {
    StopFollow();
    follow_ = StartCoroutine(FollowRoutine(std::move(anchor), seconds, std::move(then)));
}

void NewbieGuide::StopFollow() {
    if (follow_) StopCoroutine(follow_);
    follow_ = {};
}

// The anchor and callback are taken by value because the coroutine outlives the call that starts
// it; references would dangle after the first suspension.
engine::Routine NewbieGuide::FollowRoutine(std::function<Vector3()> anchor, float seconds,
                                           CallBack<> then) {
    const CameraManager* start = Camera();
    // Fixed once at the start, so the view keeps its framing: a camera at x 10 with the anchor at
    // 4 has offset 6 and goes to 15 when the anchor reaches 9.
    const Vector3 offset = (start ? start->GetPosition() : Vector3{}) - anchor();
    // A negative time never meets the end condition, so such a follow runs until StopFollow or the
    // guide's end and its `then` is not called.
    for (float elapsed = 0; seconds < 0 || elapsed < seconds;
         elapsed += engine::Time::deltaTime()) {
        if (!WorldContext::GuideRunning() || m_bIsFinish) co_return;
        if (CameraManager* camera = Camera()) camera->SetPosition(anchor() + offset);
        co_await engine::NextFrame{};
    }
    // Cleared before `then`, which may start a new follow whose handle would otherwise be wiped.
    follow_ = {};
    if (then && WorldContext::GuideRunning()) then();
}

// Projects the point once, so the camera must have arrived before the call. The ShowUpgradePanel
// event hides the hand again, and HideUpgradePanel locks the taps opened here.
void NewbieGuide::PointHandAt(Vector3 worldPoint, int colliderGroup) {
    if (engine::GameObject* hand = guideHand.get()) {
        if (const engine::Camera* camera = engine::Camera::main()) {
            const engine::Vector2 screen = MathUtilLite::ProjectToScreen(*camera, worldPoint);
            hand->transform().set_position({screen.x, screen.y, 0});
        }
        hand->SetActive(true);
    }
    if (World* world = World::Current()) world->taps().m_bIsLockMouse = false;
    if (!GameSceneManager::InstanceNull())
        GameSceneManager::Instance().CloseBuildCollider(colliderGroup);
}

// ---- world 1 ----

void NewbieGuide::Step01() {
    tallFinishStatus = TallFinishStatus::AutoNextStep;
    const engine::Ref<NewbieGuide> self(this);
    CameraTo({-18.756f, 20, 17.9655f}, 1, [self] { self->ShowTalls(); });
}

// Starts two chains that overlap. The short one lets the script go on to Step03, while the long
// one ends in a talk whose next button releases Step03's wait. With the camera moves accepted,
// that talk comes 2 + 1 + 8 + 1.5 + 9 = 21.5 seconds after the step begins.
void NewbieGuide::Step02() {
    tallFinishStatus = TallFinishStatus::CloseTall;
    ShowTalls();
    if (Factory* factory = FindVenue(&GameSceneManager::factory)) factory->GuideGrow();
    const engine::Ref<NewbieGuide> self(this);
    // Read after ShowTalls, which has just set showTallId to this step's talk.
    const auto row = tallIdValueDic.find(showTallId);
    const float shown = row != tallIdValueDic.end() ? row->second.duration : 0;
    CameraTo({-55.5f, 20, 30}, 2, [self, shown] {
        // (a) the camera goes along the road and follows the first visitor, then the next talk
        After(1, [self] {
            if (!Running(self)) return;
            self->CameraTo({3.1f, 20, 17.45f}, 8, [self] {
                After(1.5f, [self] {
                    if (!Running(self)) return;
                    self->Follow(FirstVisitor, kFollowVisitorSeconds, [self] {
                        if (!Running(self)) return;
                        self->tallFinishStatus = TallFinishStatus::AutoNextStep;
                        self->ShowTalls();
                    });
                });
            });
        });
        // (b) the script goes on, and the talk on screen gives way to the next
        After(std::max(1.0f, shown), [self] {
            NewbieGuide* g = self.get();
            if (!Running(self)) return;
            g->m_bIsNextStep = true;
            // Equal numbers mean the player has not closed the talk, so it is advanced here;
            // otherwise Step03 would show it again. If it was closed, showTallId is 2 and tallId
            // already 3, and a second advance would skip a talk.
            if (g->showTallId == g->tallId) {
                for (const auto& timer : {g->nextTimer, g->tallTimer})
                    if (timer) timer->Pause();
                g->NextPrepare();
            }
        });
    });
}

// The hand is placed when the camera arrives, because its screen position depends on the view. The
// script then waits for the upgrade panel to open and close.
void NewbieGuide::Step04() {
    const engine::Ref<NewbieGuide> self(this);
    CameraTo({-17.2f, 20, 8.3f}, 0.8f, [self] {
        const Reception* reception = FindVenue(&GameSceneManager::reception);
        self->PointHandAt(reception ? reception->GetReceptionPosition() : Vector3{}, 2);
    });
}

// Relies on AutoNextStep, left by the last talk of Step02, so that this talk's button lets the
// script go on. The speed-up button covers the wait for the reception and goes when the talk
// appears.
void NewbieGuide::Step05() {
    const engine::Ref<NewbieGuide> self(this);
    if (Reception* reception = FindVenue(&GameSceneManager::reception))
        reception->ReceptionProceduresComple([self] {
            if (Running(self)) self->ShowTalls();
        });
    ShowSpeedUp();
}

// Zooms out for the move, then starts the talk and moves in closer while it types. The last move
// has no callback, as the talk's button and not the camera ends the step.
void NewbieGuide::Step06() {
    Zoom(25, 0.8f);
    const engine::Ref<NewbieGuide> self(this);
    CameraTo({-30, 20, 8.3f}, 1, [self] {
        After(0.5f, [self] {
            if (!Running(self)) return;
            self->ShowTalls();
            self->Zoom(15, 1);
            self->CameraTo({-28, 20, 1}, 1, nullptr);
        });
    });
}

// Needs no camera move of its own: Step06 has already brought the view here, so the point can be
// projected at once.
void NewbieGuide::Step07() {
    const Morgue* morgue = FindVenue(&GameSceneManager::morgue);
    PointHandAt(morgue ? morgue->GetReceptionPosition() : Vector3{}, 3);
}

// The camera stays with the doctor until the make-up ends, then moves over to the corpse. The talk
// at the coffin is what lets the script go on; the corpse is followed further, until Step10 stops
// it.
void NewbieGuide::Step08() {
    Follow(FirstDoctorPosition, -1, nullptr);
    Morgue* morgue = FindVenue(&GameSceneManager::morgue);
    if (!morgue) return;
    const engine::Ref<NewbieGuide> self(this);
    morgue->CorpseMakeUpEnd([self] {
        if (!Running(self)) return;
        // The follow sets the camera position each frame and would work against the move that
        // comes next.
        self->StopFollow();
        self->CameraTo({-40, 18, 5.8f}, 1.5f, [self] { self->Follow(FirstCorpse, -1, nullptr); });
    });
    morgue->CorpseGoInCoffin([self] {
        if (!Running(self)) return;
        self->tallFinishStatus = TallFinishStatus::AutoNextStep;
        self->ShowTalls();
    });
}

void NewbieGuide::Step09() {
    Morgue* morgue = FindVenue(&GameSceneManager::morgue);
    if (!morgue) return;
    const engine::Ref<Morgue> venue(morgue);
    const engine::Ref<NewbieGuide> self(this);
    // When the morgue calls this, the actors stand still for the talk. The script puts the
    // remembered speed back once the talk's next button is pressed.
    morgue->newbieGuideTipClickAddSpeed = [self, venue] {
        SpeedManager::ActorSpeed = 0;
        if (Running(self)) {
            self->tallFinishStatus = TallFinishStatus::AutoNextStep;
            self->ShowTalls();
        }
        // The hook works once. Clearing it can destroy the closure that is running, so it comes
        // last and nothing captured is read afterwards.
        if (Morgue* m = venue.get()) m->newbieGuideTipClickAddSpeed = nullptr;
    };
    ShowSpeedUp();
}

// Two talks follow each other here. The first, at the burial, closes without releasing the script;
// the second, at the burial's end, raises the go-on flag.
void NewbieGuide::Step10() {
    if (Factory* factory = FindVenue(&GameSceneManager::factory)) factory->StartSpawn();
    Zoom(20, 1);
    Cemetery* cemetery = FindVenue(&GameSceneManager::cemetery);
    const engine::Ref<Cemetery> venue(cemetery);
    const engine::Ref<NewbieGuide> self(this);
    if (cemetery)
        cemetery->CorpseBury([self, venue] {
            if (!Running(self)) return;
            self->tallFinishStatus = TallFinishStatus::CloseTall;
            self->ShowTalls();
            self->StopFollow();
            // Registered from within the first callback, so the closing talk cannot come before
            // the opening one.
            if (Cemetery* c = venue.get())
                c->CorpseBuryEnd([self] {
                    if (!Running(self)) return;
                    self->tallFinishStatus = TallFinishStatus::AutoNextStep;
                    self->ShowTalls();
                });
        });
    ShowSpeedUp();
}

void NewbieGuide::Step11() {
    if (!GameSceneManager::InstanceNull()) GameSceneManager::Instance().ShowProp();
    // The cast gives null both for a missing model and for one of another type, and the update is
    // then left out.
    if (UpgradeCtrl* models = UpgradeCtrl::Current())
        if (auto* morgue = dynamic_cast<EmbalmingBuilding*>(models->Model(kEmbalmingId)))
            morgue->UpdateTime(kMorgueRoomTimeData);
    tallFinishStatus = TallFinishStatus::AutoNextStep;
    ShowTalls();
    // Nothing waits for this move; the player can press next while the camera is still under way.
    if (CameraManager* camera = Camera())
        camera->MoveToLookatPointBySpeed({-13.7f, 20, 12.9f}, 30, nullptr);
}

// Hands the player the new-customer button. The tap starts the mission part two seconds later, and
// the script waits until a mission reward is claimed.
void NewbieGuide::Step12() {
    PlayUI* hud = PlayUI::Current();
    if (hud) hud->NewbieGuideShowUI();
    Factory* factory = FindVenue(&GameSceneManager::factory);
    if (!factory) return;
    const engine::Ref<NewbieGuide> self(this);
    const engine::Ref<Factory> spawner(factory);
    factory->newbieGuideAddCarCallBack = [self, spawner] {
        if (NewbieGuide* g = self.get()) g->LogEvent();
        // One tap is enough, so the hook removes itself. The timer below captures nothing and does
        // not depend on this closure.
        if (Factory* f = spawner.get()) f->newbieGuideAddCarCallBack = nullptr;
        After(2, [] {
            LogicNodeMgr& bus = LogicNodeMgr::Instance();
            bus.Send(GameEvents::TaskPanelShowOpenBtn{true});
            bus.SendEvent(K::TaskPanelGuide);
            bus.SendEvent(K::NewbiGuideLog);
        });
    };
    // Shown after the hook is in place, so that the first tap is not missed.
    if (engine::Button* button = factory->addCarBtn.get()) button->gameObject().SetActive(true);
    if (hud && engine::PreferenceStore::Current().GetInt(PrefKeys::Guide) == 0)
        if (engine::GameObject* hand = hud->handGuideImage.get()) hand->SetActive(true);
}

// Talks are taken in the order of the ShowTalls calls, so adding or dropping one shifts the text
// of all that follow. Step03 and those from Step13 on are short enough to stand inline.
engine::Routine NewbieGuide::NewbieGuide_() {
    rememberedActorSpeed_ = SpeedManager::ActorSpeed;
    // The flag is cleared after the step has run, so a step must raise it from a later callback or
    // event; raised directly inside the step, it would be lost and the script would hang.
    auto wait = [this] {
        m_bIsNextStep = false;
        return engine::WaitUntil{[this] { return m_bIsNextStep; }};
    };
    Step01();
    co_await wait();
    Step02();
    co_await wait();
    tallFinishStatus = TallFinishStatus::CloseTall;  // Step03
    ShowTalls();
    co_await wait();
    Step04();
    co_await wait();
    Step05();
    co_await wait();
    Step06();
    co_await wait();
    Step07();
    co_await wait();
    ShowSpeedUp();
    Step08();
    co_await wait();
    Step09();
    co_await wait();
    // Undoes the standstill of Step09 before the burial, which needs moving actors.
    SpeedManager::ActorSpeed = rememberedActorSpeed_;
    Step10();
    co_await wait();
    Step11();
    co_await wait();
    Step12();
    co_await wait();
    LogEvent();  // Step13
    tallFinishStatus = TallFinishStatus::AutoNextStep;
    ShowTalls();
    co_await wait();
    ShowTalls();  // Step14
    co_await wait();
    // The script ends here but the guide does not: Step16 runs when the mission panel is closed.
    LogicNodeMgr::Instance().SendEvent(K::TaskPanelGuide);  // Step15
    OffSpeedUp();
    OffSkip();
    script_ = {};
}

// ---- worlds 2 and 3 ----

engine::Routine NewbieGuide::NewbieGuide_2() {
    // The go-on flag also waits for the camera (a waited condition captures only `this`).
    m_bIsNextStep = false;
    const engine::Ref<NewbieGuide> self(this);
    // The camera's arrival raises the same flag a talk would, and the extra second in CameraTo
    // covers a refused move.
    CameraTo({-12.3f, 20, 9.7f}, 1, [self] { self->m_bIsNextStep = true; });
    co_await engine::WaitUntil{[this] { return m_bIsNextStep; }};
    m_bIsNextStep = false;
    tallFinishStatus = TallFinishStatus::AutoNextStep;
    ShowTalls();
    co_await engine::WaitUntil{[this] { return m_bIsNextStep; }};
    tallFinishStatus = TallFinishStatus::AutoNextStep;
    ShowTalls();
    // Clearing after ShowTalls works because the talk must pop up and type before its button or
    // timer can raise the flag.
    m_bIsNextStep = false;
    co_await engine::WaitUntil{[this] { return m_bIsNextStep; }};
    // These worlds close the guide here once both talks are done, and not through Step16, so a
    // change to the ending has to be made in both places.
    LogicNodeMgr::Instance().Send(GameEvents::TaskPanelShowOpenBtn{true});
    if (WorldContext* context = WorldContext::Current()) context->newbieGuide = false;
    if (World* world = World::Current()) world->taps().m_bIsLockMouse = false;
    if (!GameSceneManager::InstanceNull()) GameSceneManager::Instance().CloseBuildCollider(0);
    engine::PreferenceStore::Current().SetInt(PrefKeys::NewbieGuide(WorldContext::CurrentWorld()),
                                              1);
    LockUI::NewbieGuideAfter();
    if (Factory* factory = FindVenue(&GameSceneManager::factory)) factory->StartSpawn();
    if (WorldHud* hud = WorldHud::Current())
        if (engine::Button* guest = hud->newGuest.get()) guest->gameObject().SetActive(true);
    // Set before NewbieGuideFinish goes out, so a listener that asks finds the guide over.
    m_bIsFinish = true;
    CancelNewbeiGuide();
    LogicNodeMgr::Instance().SendEvent(K::NewbieGuideFinish);
    script_ = {};
}
