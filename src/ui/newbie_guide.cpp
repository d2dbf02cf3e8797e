// The guide's component: its life cycle, the talk cycle, the speed-up and skip buttons, the
// buy under the guide, the coffin's tap prompt and the guide's end. The scripts are in
// newbie_guide_script.cpp.

#include "ui/newbie_guide.hpp"

#include <string>

#include "buildings/building_base.hpp"
#include "buildings/cost_status.hpp"
#include "buildings/lock/lock_ui.hpp"
#include "data/ab_test.hpp"
#include "data/data_center.hpp"
#include "data/language_manager.hpp"
#include "engine/camera.hpp"
#include "engine/input/input.hpp"
#include "engine/preference_store.hpp"
#include "engine/time.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/audio_manager.hpp"
#include "framework/g.hpp"
#include "framework/game_event_key.hpp"
#include "framework/game_events.hpp"
#include "framework/listener_keys.hpp"
#include "framework/log.hpp"
#include "framework/logic_node_mgr.hpp"
#include "framework/math_util_lite.hpp"
#include "framework/pref_keys.hpp"
#include "game/find_venue.hpp"
#include "game/game_scene_manager.hpp"
#include "game/process_state.hpp"
#include "game/speed_manager.hpp"
#include "game/world.hpp"
#include "sdk/game_ga_event.hpp"
#include "ui/packs/newbie_pack_panel.hpp"
#include "ui/packs/seasonal_pack_panel.hpp"
#include "ui/panel_status.hpp"
#include "ui/play_ui.hpp"
#include "ui/widgets/pointer_event_relay.hpp"
#include "venues/arrival/factory.hpp"
#include "venues/upgrade_ctrl.hpp"

namespace K = GameEventKey;

namespace {

// Awake attaches this list and CancelNewbeiGuide detaches the same one. A key added here also
// needs its case in HandleEvent, where an unlisted key falls to the default and does nothing.
constexpr std::uint32_t kKeys[] = {K::ShowUpgradePanel, K::HideUpgradePanel, K::UnitUpgrade,
                                   K::TaskPanelClose, K::TaskGetReward};
// The portrait pops from 0.2 to full size in 0.2 seconds, then the text frame unfolds in another
// 0.2, so a talk starts typing about 0.4 seconds after ShowTalls.
constexpr float kPortraitStart = 0.2f, kPopSeconds = 0.2f;
// SkipGuide hands 11011 to model 11 and 13011 to model 13; change a unit and its model together.
constexpr int kFirstDeskData = 11011, kFirstDressingRoomData = 13011;
constexpr int kHallId = 11, kEmbalmingId = 13;

// An empty scene slot is passed over, so a layout without one of the guide's objects still runs.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.get()) o->SetActive(active);
}

void SetActive(const engine::Ref<engine::Button>& button, bool active) {
    if (engine::Button* b = button.get()) b->gameObject().SetActive(active);
}

bool Shows(const engine::Ref<engine::GameObject>& object) {
    const engine::GameObject* o = object.get();
    return o && o->activeSelf();
}

// The listener holds a reference and looks the guide up at the click, so a click with no guide
// left does nothing.
void Bind(const engine::Ref<engine::Button>& button, void (NewbieGuide::*action)(),
          NewbieGuide& guide) {
    engine::Button* b = button.get();
    if (!b) return;
    const engine::Ref<NewbieGuide> self(&guide);
    b->onClick.AddListener([self, action] {
        if (NewbieGuide* g = self.get()) (g->*action)();
    });
}

void LockWorldTaps(bool locked) {
    if (World* world = World::Current()) world->taps().m_bIsLockMouse = locked;
}

void CloseBuildCollider(int group) {
    if (!GameSceneManager::InstanceNull()) GameSceneManager::Instance().CloseBuildCollider(group);
}

// Picks which buttons the player gets: 0 gives skip without speed-up, 1 gives speed-up without
// skip, and another value such as 2 gives both.
int NewBee() {
    return AbData::Get(AbData::newbee);
}

}  // namespace

void NewbieGuide::RegisterType() {
    engine::ComponentRegistry::Register<NewbieGuide>("NewbieGuide");
}

// Null when the HUD, its overlay or the component on the overlay is missing, so callers must
// check.
NewbieGuide* NewbieGuide::Of(PlayUI* hud) {
    engine::RectTransform* overlay = hud ? hud->newbieGuide.get() : nullptr;
    return overlay ? overlay->gameObject().GetComponent<NewbieGuide>() : nullptr;
}

// The flag lets CancelNewbeiGuide detach once although several paths call it, such as Step16
// followed by OnDestroy.
void NewbieGuide::Awake() {
    AttachListenerToKeys(*this, kKeys);
    listening_ = true;
}

// Hides all guide objects and binds the buttons before it decides whether the guide runs, because
// StartNewbieGuide may show some of them again at once.
void NewbieGuide::Start() {
    SetActive(tallPanel, false);
    SetActive(guideHand, false);
    SetActive(buyHole, false);
    SetActive(closeHole, false);
    Bind(closeBtn, &NewbieGuide::NextStepBtnOnClick, *this);
    Bind(stipTallBtn, &NewbieGuide::FinishTallBtnOnClick, *this);
    SetActive(closeBtn, false);
    SetActive(stipTallBtn, false);
    Bind(skip, &NewbieGuide::SkipGuide, *this);
    // Speed-up lasts as long as the button is held, so it needs the press and the release apart,
    // which a click does not give. A relay already on the button is reused.
    if (engine::Button* speed = SpeedUp.get()) {
        auto* relay = speed->gameObject().GetComponent<PointerEventRelay>();
        if (!relay) relay = &speed->gameObject().AddComponent<PointerEventRelay>();
        const engine::Ref<NewbieGuide> self(this);
        using Type = PointerEventRelay::EventType;
        relay->triggers.push_back({Type::PointerDown, {[self](engine::PointerEventData&) {
                                       if (NewbieGuide* g = self.get()) g->SpeedUpPointerDown();
                                   }}});
        relay->triggers.push_back({Type::PointerUp, {[self](engine::PointerEventData&) {
                                       if (NewbieGuide* g = self.get()) g->SpeedUpPointerUp();
                                   }}});
        speed->gameObject().SetActive(false);
    }
    // Must stay ahead of StartNewbieGuide, which shows this button in world 1; hidden later, it
    // would be lost for the whole guide.
    SetActive(skip, false);
    // A headless run has nobody to follow the guide: the game controller skips it there, before
    // or after this start, and marks it finished.
    if (m_bIsFinish) {
    } else if (WorldContext::GuideRunning()) {
        if (GuidePrompt::playerFollows) StartNewbieGuide();
    } else {
        // No guide in this world now: marking it finished makes HandleEvent and Update return
        // early, and the packs and props that otherwise wait for the guide's later steps are set
        // up here.
        m_bIsFinish = true;
        CancelNewbeiGuide();
        if (auto* pack = engine::FindObjectOfType<NewbiePackPanel>()) pack->Init();
        if (auto* pack = engine::FindObjectOfType<HalloweenPackPanel>()) pack->Init();
        if (!GameSceneManager::InstanceNull()) GameSceneManager::Instance().ShowProp();
    }
    ReloadLanguage();
    LanguageManager::Instance().AddReloadAction(*this, [this] { ReloadLanguage(); });
}

// The time scale is global and outlives this component, so a hold still in progress is ended here;
// otherwise the game would go on at triple speed.
void NewbieGuide::OnDestroy() {
    CancelNewbeiGuide();
    if (speedUpHeld) SpeedUpPointerUp();
}

// Renews the speaker's name alone. A talk on screen keeps the language it was looked up in, since
// ShowTalls translates once.
void NewbieGuide::ReloadLanguage() {
    if (engine::Text* name = PastorText.get())
        name->set_text(LanguageManager::Instance().GetNewLanguage(
            DataCenter::Instance().Ltext.uITextData.NewbieGuide_PastorText));
}

// Builds the three timers, loads the world's talks and starts the script. The timers are made once
// and re-armed per talk, and EndTall tells the two talk timers apart by pointer, so nextTimer and
// tallTimer must stay separate objects.
void NewbieGuide::StartNewbieGuide() {
    const engine::Ref<NewbieGuide> self(this);
    nextTimer = Timer::DelayTimer(
        duration,
        [self] {
            if (NewbieGuide* g = self.get()) g->EndTall(g->nextTimer);
        },
        Timer::TimerMode::LoopStop, false);
    tallTimer = Timer::DelayTimer(
        tallDuration,
        [self] {
            if (NewbieGuide* g = self.get()) g->EndTall(g->tallTimer);
        },
        Timer::TimerMode::LoopStop, false);
    // Ends the faster typing one second after the tap that began it and lets the next tap speed it
    // up again.
    rebackSpeedTimer = Timer::DelayTimer(
        1,
        [self] {
            if (NewbieGuide* g = self.get()) {
                g->tallSpeed = kTallSpeed;
                g->m_bIsTallAddSpeed = false;
                if (TrendsText* typer = g->trendsText.get()) typer->SetPlaySpeed(kTallSpeed);
            }
        },
        Timer::TimerMode::LoopStop, false);
    if (TrendsText* typer = trendsText.get())
        typer->m_FinishCallBack = [self] {
            if (NewbieGuide* g = self.get()) g->UpdateTallStatus();
        };
    // Cleared first, so a second start does not keep the talks of an earlier one when the game
    // data is missing.
    talls.clear();
    tallIdValueDic.clear();
    if (const GameData* data = G::dc.gd.get()) talls = data->guideTalls.talls;
    // NextPrepare counts from 1 up to the number of talks, so ids should run 1, 2, 3 without gaps.
    // When two rows share an id, the later one wins.
    for (const Tall& t : talls)
        tallIdValueDic[t.id] = t;
    if (talls.empty()) Log::Error("NewbieGuide: the world's guide has no talks");
    tallId = 1;
    LockWorldTaps(true);
    const int world = WorldContext::CurrentWorld();
    // The handle is kept so that SkipGuide can stop the script. Skipping is offered in world 1
    // alone.
    if (world == 1) {
        script_ = StartCoroutine(NewbieGuide_());
        ShowSkip();
    } else if (world == 2 || world == 3) {
        Log::Debug("NewbieGuide_" + std::to_string(world));
        script_ = StartCoroutine(NewbieGuide_2());
    }
}

// May be called repeatedly. It returns at once when the event bus is already gone, as can happen
// at shutdown. The running script is not stopped here; SkipGuide does that itself.
void NewbieGuide::CancelNewbeiGuide() {
    if (!LogicNodeMgr::IsInitialized()) return;
    if (listening_) {
        DetachListenerFromKeys(*this, kKeys);
        listening_ = false;
    }
    for (const auto& timer : {nextTimer, tallTimer, rebackSpeedTimer})
        if (timer) timer->Cancel();
}

// ---- the talk cycle ----

void NewbieGuide::ShowTalls() {
    if (!WorldContext::GuideRunning()) return;
    auto row = tallIdValueDic.find(tallId);
    if (row == tallIdValueDic.end()) {
        Log::Warn("NewbieGuide: no talk " + std::to_string(tallId));
        return;
    }
    showTallId = tallId;
    ShowTalls(LanguageManager::Instance().GetNewLanguage(row->second.value));
}

// Chains portrait pop, frame unfolding and typing through tween callbacks. The pop-up flag raised
// here is lowered by HideTallPanel, so a caller must end with that call.
void NewbieGuide::ShowTalls(const std::string& text) {
    // Talks play at normal speed, so a held speed-up is dropped. Outside the guide the time scale
    // is left alone.
    if (WorldContext::GuideRunning()) OffSpeedUp();
    PanelStatus::SetIsPopUpShow(true);
    SetActive(tallFinishTag, false);
    if (engine::Text* shown = showText.get()) shown->set_text("");
    if (engine::Image* head = manHead.get()) {
        // Keeps the present portrait when the scene supplies no pictures.
        if (m_manImgIndex < manImgs.size()) head->sprite = manImgs[m_manImgIndex].name;
        head->transform().set_localScale(engine::Vector3::One() * kPortraitStart);
    }
    engine::Transform* frame = nullptr;
    if (TrendsText* typer = trendsText.get()) frame = typer->transform().parent();
    // The frame around the text starts shrunk to nothing and turned by 90 degrees; the tweens
    // below swing it upright.
    if (frame) {
        frame->set_localScale(engine::Vector3::Zero());
        frame->set_localEulerAngles({0, 0, -90});
    }
    SetActive(tallPanel, true);
    const engine::Ref<NewbieGuide> self(this);
    const engine::Ref<engine::Transform> frameRef(frame);
    auto type = [self, text] {
        NewbieGuide* g = self.get();
        // The panel may have been hidden during the pop, and typing then would run on, unseen, to
        // its finish callback.
        if (!g || !Shows(g->tallPanel)) return;
        // A tap on the last talk may have left the typing at 150, so the speed, its flag and its
        // timer are put back before the new text.
        if (g->rebackSpeedTimer) g->rebackSpeedTimer->Pause();
        g->m_bIsTallAddSpeed = false;
        g->tallSpeed = kTallSpeed;
        if (TrendsText* typer = g->trendsText.get()) {
            typer->SetPlaySpeed(kTallSpeed);
            typer->Play(text);
        }
    };
    auto unfold = [frameRef, type] {
        engine::Transform* f = frameRef.get();
        // Without a frame to unfold the text is typed straight away, so the talk can still finish.
        if (!f) return type();
        engine::tweens::LocalRotate(*f, engine::Vector3::Zero(), kPopSeconds);
        engine::tweens::Scale(*f, 1.0f, kPopSeconds)
            .SetEase(engine::EaseType::InOutBack)
            .OnComplete(type);
    };
    if (engine::Image* head = manHead.get())
        engine::tweens::Scale(head->transform(), 1.0f, kPopSeconds).OnComplete(unfold);
    else
        unfold();
}

void NewbieGuide::HideTallPanel() {
    if (TrendsText* typer = trendsText.get()) {
        typer->Stop();
        engine::tweens::Kill(typer->transform());
    }
    SetActive(tallPanel, false);
    PanelStatus::SetIsPopUpShow(false);
}

// Runs when the text is fully typed and offers the way out chosen by tallFinishStatus. A talk
// marked isAutoStip also gets a timer, so it ends by the button or by itself, whichever comes
// first.
void NewbieGuide::UpdateTallStatus() {
    if (!WorldContext::GuideRunning()) return;
    SetActive(tallFinishTag, true);
    const auto row = tallIdValueDic.find(showTallId);
    const bool autoStip = row != tallIdValueDic.end() && row->second.isAutoStip;
    const bool closes = tallFinishStatus == TallFinishStatus::CloseTall;
    if (autoStip) {
        // Both are stopped first, so a countdown left from an earlier talk cannot dismiss this
        // one.
        for (const auto& timer : {nextTimer, tallTimer})
            if (timer) timer->Pause();
        SetActive(stipTallBtn, closes);
        SetActive(closeBtn, !closes);
        const std::shared_ptr<Timer>& timer = closes ? tallTimer : nextTimer;
        if (timer) {
            // The talk's own duration replaces the one set at creation: a row with 2 closes two
            // seconds after its last character, not after 0.8.
            timer->ResetDuration(row->second.duration);
            timer->Reset();
        }
        return;
    }
    if (closes) {
        SetActive(stipTallBtn, true);
        SetActive(closeBtn, false);
    } else {
        // Drops a go-on raised while the text was typing, if the script has not taken it yet, so
        // that it waits for the button.
        m_bIsNextStep = false;
        SetActive(stipTallBtn, false);
        SetActive(closeBtn, true);
    }
}

// Ignores a timer that fires late. With talk 3 on screen both numbers are 3; once its button has
// moved tallId to 4, the timer of talk 3 returns here and does not skip talk 4.
void NewbieGuide::EndTall(const std::shared_ptr<Timer>& timer) {
    if (showTallId != tallId) return;
    if (timer == nextTimer)
        NextStepBtnOnClick();
    else
        FinishTallBtnOnClick();
}

// Used by both the button and nextTimer. It raises the flag the script waits for, and pauses the
// timer so that a tap is not followed by a second, automatic step.
void NewbieGuide::NextStepBtnOnClick() {
    m_bIsNextStep = true;
    if (nextTimer) nextTimer->Pause();
    ClickStipTall();
    NextPrepare();
}

// Dismisses the talk without raising the go-on flag, as the script is waiting for something in the
// scene. The speed-up button is offered for that wait.
void NewbieGuide::FinishTallBtnOnClick() {
    ShowSpeedUp();
    if (tallTimer) tallTimer->Pause();
    ClickStipTall();
    NextPrepare();
}

void NewbieGuide::ClickStipTall() {
    if (AudioManager* audio = AudioManager::instance.get()) audio->Tap();
    HideTallPanel();
    SetActive(closeBtn, false);
    SetActive(stipTallBtn, false);
}

// Logs the step and moves on to the next talk and portrait. With 5 talks, tallId goes 5, 6 and
// back to 1. The portrait index wraps on its own count, and stays 0 when there are no pictures.
void NewbieGuide::NextPrepare() {
    LogEvent();
    ++tallId;
    if (tallId > static_cast<int>(talls.size())) tallId = 1;
    ++m_manImgIndex;
    if (m_manImgIndex >= manImgs.size()) m_manImgIndex = 0;
}

// ---- speed-up and skip ----

void NewbieGuide::ShowSpeedUp() {
    if (NewBee() == 0) return;
    SetActive(SpeedUp, true);
}

// Hiding a pressed button may swallow its release, so the hold and the time scale are reset here.
// Group 0 can return early, because ShowSpeedUp does not show the button there and no hold begins.
void NewbieGuide::OffSpeedUp() {
    if (NewBee() == 0) return;
    SetActive(SpeedUp, false);
    speedUpHeld = false;
    engine::Time::set_timeScale(1);
}

void NewbieGuide::ShowSkip() {
    if (NewBee() != 1) SetActive(skip, true);
}

void NewbieGuide::OffSkip() {
    if (NewBee() != 1) SetActive(skip, false);
}

void NewbieGuide::SpeedUpPointerDown() {
    GameGAEvent::Event("NewbieGuideSpeedUp:" + WorldContext::Label(WorldContext::CurrentWorld()) +
                       ":NewbieGuide:" + std::to_string(LogGuideStep));
    speedUpHeld = true;
    engine::Time::set_timeScale(kSpeedUpScale);
}

void NewbieGuide::SpeedUpPointerUp() {
    speedUpHeld = false;
    engine::Time::set_timeScale(1);
}

// Once the focus is lost, the release may go to another window and not reach the button.
void NewbieGuide::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus && speedUpHeld) SpeedUpPointerUp();
}

void NewbieGuide::Update() {
    // A press whose release never arrives (the pointer left the window, the finger slid off the
    // screen's edge) still ends the speed-up once no pointer is down any more.
    if (speedUpHeld && !engine::Input::GetMouseButton(0) && engine::Input::touchCount() == 0)
        SpeedUpPointerUp();
    if (!WorldContext::GuideRunning() || m_bIsFinish) return;
    // With a finger down, the first touch decides and the mouse is not asked, as a touch may also
    // be reported as a mouse press.
    const bool touched = engine::Input::touchCount() > 0
                             ? engine::Input::GetTouch(0).phase == engine::TouchPhase::Began
                             : engine::Input::GetMouseButtonDown(0);
    if (touched) NewbieGuideClick();
}

// At 30 characters a second a text of 150 takes five seconds; after a tap it types at 150. More
// taps within that second do not prolong it, since the flag blocks them until rebackSpeedTimer
// clears it.
void NewbieGuide::NewbieGuideClick() {
    if (Shows(tallPanel) && !m_bIsTallAddSpeed) {
        tallSpeed = kTapTallSpeed;
        m_bIsTallAddSpeed = true;
        if (TrendsText* typer = trendsText.get()) typer->SetPlaySpeed(kTapTallSpeed);
        if (rebackSpeedTimer) {
            rebackSpeedTimer->ResetDuration(1);
            rebackSpeedTimer->Reset();
        }
    }
    // The prompt's hole is hidden in its own state alone, because the buy step uses the same
    // object and must keep it through a press.
    if (curState == GuideState::ShowAddSpeedGuide) SetActive(buyHole, false);
    curState = GuideState::None;
}

// ---- analytics ----

void NewbieGuide::LogEvent() {
    ++LogGuideStep;
    const std::string key = PrefKeys::NewbieGuideStep(WorldContext::CurrentWorld(), LogGuideStep);
    engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
    if (prefs.GetInt(key) == 1) return;
    Log::Debug("打点: " + key);
    prefs.SetInt(key, 1);
    GameGAEvent::Event(key, static_cast<float>(ProcessState::Current().sumAllTimeMS));
}

// ---- the morgue's tap prompt ----

void NewbieGuide::ShowAddSpeedPrompt(engine::Vector3 worldPoint) {
    engine::GameObject* hole = buyHole.get();
    const engine::Camera* camera = engine::Camera::main();
    if (hole && camera) {
        const engine::Vector2 screen = MathUtilLite::ProjectToScreen(*camera, worldPoint);
        hole->transform().set_position({screen.x, screen.y, 0});
    }
    SetActive(buyHole, true);
    curState = GuideState::ShowAddSpeedGuide;
}

// Both conditions are needed: the hole may be up for a buy, and the state may be set in a scene
// that has no hole.
bool NewbieGuide::AddSpeedPromptShown() const {
    return curState == GuideState::ShowAddSpeedGuide && Shows(buyHole);
}

void NewbieGuide::EndAddSpeedPrompt() {
    curState = GuideState::None;
    SetActive(buyHole, false);
}

// ---- the buy under the guide, the end and the skip ----

bool NewbieGuide::HandleEvent(std::uint32_t key, const EventPayload& /*payload*/) {
    if (m_bIsFinish || !WorldContext::GuideRunning()) return true;
    switch (key) {
        case K::ShowUpgradePanel:
            // A second opening of the panel is ignored, which also keeps LogEvent from counting
            // the step twice.
            if (m_bIsBuyShow) break;
            Log::Debug("guide ShowUpgradePanel");
            SetActive(guideHand, false);
            SetActive(buyHole, true);
            m_bIsBuyShow = true;
            LogEvent();
            break;
        case K::UnitUpgrade: {
            if (!m_bIsBuyShow) break;
            SetActive(buyHole, false);
            // Set before the close is sent, since the HideUpgradePanel case reads it to tell a buy
            // from a panel closed empty-handed.
            m_bIsBuy = true;
            Timer::FrameTimer(
                2, [] { LogicNodeMgr::Instance().Send(GameEvents::HideUpgradePanel{true}); },
                Timer::TimerMode::Once, true);
            LogEvent();
            break;
        }
        case K::HideUpgradePanel:
            if (!m_bIsBuyShow) break;
            SetActive(closeHole, false);
            SetActive(buyHole, false);
            SetActive(guideHand, false);
            if (!m_bIsBuy) {
                Log::Debug("not buy buy");
                LogicNodeMgr::Instance().SendEvent(K::UpgradeOnClick);
            }
            // m_bIsBuy has been read above, so both flags can be cleared for the next buy.
            // PointHandAt opened the world taps for this one, and they are locked again here.
            m_bIsNextStep = true;
            m_bIsBuyShow = false;
            m_bIsBuy = false;
            LockWorldTaps(true);
            CloseBuildCollider(5);
            break;
        case K::TaskGetReward:
            m_bIsNextStep = true;
            break;
        case K::TaskPanelClose:
            // Closing the mission panel ends the guide from whatever step it is on.
            Step16();
            m_bIsNextStep = true;
            break;
        default:
            break;
    }
    return true;
}

// Shared by the mission panel's close and SkipGuide. It writes the saved mark, frees the taps and
// sets m_bIsFinish before NewbieGuideFinish is sent, so listeners find the guide already over.
void NewbieGuide::Step16() {
    Log::Debug("Finish  NewbieGuide");
    LogEvent();
    const int world = WorldContext::CurrentWorld();
    if (WorldContext* context = WorldContext::Current()) context->newbieGuide = false;
    LockWorldTaps(false);
    CloseBuildCollider(0);
    engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
    prefs.SetInt(PrefKeys::NewbieGuide(world), 1);
    LockUI::NewbieGuideAfter();
    m_bIsFinish = true;
    LogicNodeMgr::Instance().SendEvent(K::NewbieGuideFinish);
    CancelNewbeiGuide();
    // Reported once per set of saved preferences, whichever way the guide ended.
    if (prefs.GetInt(PrefKeys::Start(1)) == 0) {
        GameGAEvent::GALogStart(1);
        prefs.SetInt(PrefKeys::Start(1), 1);
    }
    HideTallPanel();
    // Start sets the packs up only when no guide runs, so after a guide it is done here.
    if (auto* pack = engine::FindObjectOfType<NewbiePackPanel>()) pack->Init();
    if (auto* pack = engine::FindObjectOfType<HalloweenPackPanel>()) pack->Init();
}

// Stops the running parts first, then gives the player what the guide would have led to, and ends
// through Step16.
void NewbieGuide::SkipGuide() {
    // Step16 sets this flag below, so a second tap gives no further units and logs no second skip.
    if (m_bIsFinish) return;
    // Stopped before anything else changes, so that no later step starts on top of the skipped
    // state.
    if (script_) StopCoroutine(script_);
    script_ = {};
    StopFollow();
    // Step09 stops the actors by setting this to 0 during its talk; a skip at that moment would
    // leave them standing.
    SpeedManager::ActorSpeed = 1;
    if (WorldHud* hud = WorldHud::Current())
        if (engine::GameObject* hand = hud->handGuideImage.get()) hand->SetActive(false);
    if (WorldContext* context = WorldContext::Current()) context->newbieGuide = false;
    if (UpgradeCtrl* models = UpgradeCtrl::Current()) {
        // The two units the player would have bought under the hand, given free. A model that is
        // absent is passed over.
        if (BuildingBase* hall = models->Model(kHallId))
            hall->UpgardeUnit(kFirstDeskData, CostStatus::BuyFree);
        if (BuildingBase* morgue = models->Model(kEmbalmingId))
            morgue->UpgardeUnit(kFirstDressingRoomData, CostStatus::BuyFree);
    }
    HideTallPanel();
    LogicNodeMgr::Instance().Send(GameEvents::HideUpgradePanel{true});
    SetActive(guideHand, false);
    SetActive(buyHole, false);
    SetActive(closeHole, false);
    Step16();
    OffSpeedUp();
    OffSkip();
    // Step10 would have started the spawning and Step12 shown the button; the stopped script may
    // not have reached them.
    if (Factory* spawner = FindVenue(&GameSceneManager::factory)) {
        spawner->StartSpawn();
        if (engine::Button* button = spawner->addCarBtn.get()) button->gameObject().SetActive(true);
    }
    LogicNodeMgr::Instance().Send(GameEvents::TaskPanelShowOpenBtn{true});
    value += 1;
    GameGAEvent::Event(WorldContext::CurrentWorld(), std::string(GameGAEvent::SkipNewBie) + ":" +
                                                         std::to_string(static_cast<int>(value)));
}
