/*
 * Runs an area that is bought, counts down and then opens. Init restores one of three states from
 * the preference store and binds the widget; UnlockPanel takes the price and puts Tick into the
 * per-second list. Each tick lets the widget count, copies its seconds back into unlockTime,
 * refreshes the dialog and saves them, until zero or a diamond payment leads to UnlockComplet. The
 * free functions in timed_area work on what they are handed, and the class passes them its own
 * fields. Init relies on the looks that Awake finds.
 */
#include "venues/disposal/timed_area.hpp"
#include "framework/stored_star.hpp"
#include "game/process_state.hpp"

#include <algorithm>
#include <optional>

#include "buildings/build_unlock.hpp"
#include "buildings/building_level_data.hpp"
#include "buildings/dialog_support.hpp"
#include "data/data_center.hpp"
#include "data/enums.hpp"
#include "data/game_data.hpp"
#include "engine/engine.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/preference_store.hpp"
#include "engine/scene_loader.hpp"
#include "framework/g.hpp"
#include "framework/game_event_key.hpp"
#include "framework/game_events.hpp"
#include "framework/listener_keys.hpp"
#include "framework/log.hpp"
#include "framework/logic_node_mgr.hpp"
#include "framework/pref_keys.hpp"
#include "framework/stored_number.hpp"
#include "framework/timer.hpp"
#include "game/camera_manager.hpp"
#include "game/offline_revenue.hpp"
#include "game/shop_opener.hpp"
#include "game/time_manager.hpp"
#include "game/toast_manager.hpp"
#include "game/world.hpp"
#include "progression/mission_mgr.hpp"
#include "venues/hand_book.hpp"

namespace timed_area {

namespace {

engine::Ref<engine::GameObject> Child(engine::GameObject& area, const char* name) {
    engine::Transform* found = area.transform().Find(name);
    if (!found) {
        Log::Warn(area.name() + ": no look " + name);
        return {};
    }
    return engine::Ref<engine::GameObject>(&found->gameObject());
}

}  // namespace

Looks FindLooks(engine::GameObject& area) {
    return {Child(area, "Lock"), Child(area, "Unlocking"), Child(area, "Unlock")};
}

void ShowLooks(const Looks& looks, UnlockState state) {
    // The lock look stays on during the countdown: Lock shows lock alone, Unlocking shows lock and
    // unlocking together, Unlock shows unlock alone.
    dialog::SetActive(looks.lock, state != UnlockState::Unlock);
    dialog::SetActive(looks.unlocking, state == UnlockState::Unlocking);
    dialog::SetActive(looks.unlock, state == UnlockState::Unlock);
    engine::GameObject* lock = looks.lock.get();
    if (!lock) return;
    if (state == UnlockState::Lock)
        if (auto* fence = lock->GetComponentInChildren<engine::BoxCollider>(true))
            fence->set_enabled(true);
    if (state == UnlockState::Unlocking)
        if (engine::Transform* padlock = lock->transform().Find("LockModel/Lock"))
            padlock->gameObject().SetActive(false);
}

void ReportOpen(const std::vector<int>& bookIds, MissionConditionType mission) {
    if (HandBook* book = HandBook::Current())
        for (int id : bookIds)
            book->TestConditions(std::to_string(id), BuildingLevelData::GetLevelByID(id, 1));
    // The mission is captured by value because the callback runs after this function has returned.
    Timer::FrameTimer(
        2, CallBack<>([mission] { MissionMgr::Instance().UpdateMissionProgress(mission, 1); }),
        Timer::TimerMode::Once, true);
}

bool FindRow(int id, const char* area, SceneModuleUnlockData& row) {
    const GameData* gd = G::dc.gd.get();
    const auto found = gd ? gd->sceneModuleUnlockDatasDict.find(id)
                          : std::map<int, SceneModuleUnlockData>::const_iterator{};
    // Without tables `found` is a default iterator that may not be compared with end(), so the
    // null test has to come first and cut the comparison off.
    if (!gd || found == gd->sceneModuleUnlockDatasDict.end()) {
        Log::Error(std::string(area) + ": no unlock row " + std::to_string(id));
        return false;
    }
    row = found->second;
    return true;
}

float AfterClosedTime(int saved) {
    // With 600 saved and 200 closed, 400 are left; a negative closed time counts as 0 and leaves
    // 600. The result has no lower limit: 100 saved and 250 closed gives -150.
    return static_cast<float>(saved) - std::max(0.0f, OfflineRevenue::lastQuitTime.value());
}

BuildUnlock* BindWidget(SceneBuildBase& area, const Looks& looks, const SceneModuleUnlockData& row,
                        const WidgetBinding& binding, float seconds,
                        const std::string& diamondChannel) {
    BuildUnlock* widget = area.buildUnlock.get();
    // An area that already has its widget skips the search and is only bound again below, so
    // repeated calls add no second object or component.
    if (!widget) {
        engine::Transform* parent =
            looks.unlocking ? &looks.unlocking->transform() : &area.transform();
        engine::Transform* holder = parent->Find("BuildUnlockCanvas/BuildUnlock");
        engine::GameObject& object =
            holder ? holder->gameObject() : engine::GameObject::Create("BuildUnlock", parent);
        widget = object.GetComponent<BuildUnlock>();
        if (!widget) widget = &object.AddComponent<BuildUnlock>();
        widget->buildUnlockObj = &object;
        area.buildUnlock = widget;
    }
    widget->Init(binding.fullPrice, row, binding.placement, binding.skipCountKey, diamondChannel);
    // Set after Init so that the widget ends up with the seconds passed in. The cast drops the
    // fraction: 59.8 becomes 59.
    widget->curUnlockTime = static_cast<int>(seconds);
    return widget;
}

bool PayForCountdown(const SceneModuleUnlockData& row, const std::string& channel,
                     const char* area) {
    World* world = World::Current();
    if (!world) return false;
    const int stars = StoredStar(world->context().worldId);
    // Stars are a threshold and are not spent here: with needStar 5, 4 stars get the toast and 5
    // pass. Spending is the last step, so a refusal on stars or cost type takes nothing.
    if (stars < row.needStar) {
        ToastManager::Show(dialog::Localized("Toast_NO_STAR"), 1, ResourcesType::None);
        return false;
    }
    const std::optional<ResourcesType> type = ResourcesTypeFromName(row.costType);
    if (!type) {
        Log::Error(std::string(area) + ": unlock row " + std::to_string(row.id) +
                   " has the unknown cost type " + row.costType);
        return false;
    }
    if (!world->wallet().UseResources(*type, row.cost, channel)) {
        ToastManager::Show(dialog::Localized("Toast_NO_MONEY"), 1, *type);
        return false;
    }
    return true;
}

void WriteDialog(const engine::Ref<engine::Image>& bar, const engine::Ref<engine::Text>& price,
                 float seconds, const SceneModuleUnlockData& row, const BuildUnlock* widget) {
    engine::Image* fill = bar.get();
    // The bar stands for the whole link: without it neither time nor price is written, so the tick
    // can call this with no dialog linked.
    if (!fill) return;
    if (engine::Transform* first =
            fill->transform().childCount() > 0 ? fill->transform().GetChild(0) : nullptr)
        if (auto* text = first->gameObject().GetComponent<engine::Text>())
            text->set_text(TimeManager::GetTimeWithHours(seconds));
    // The fill is the share still to wait, so it shrinks: 30 s left of 120 gives 0.25. A row
    // without a time gives 0 instead of dividing by zero.
    fill->set_fillAmount(row.time > 0 ? seconds / static_cast<float>(row.time) : 0);
    if (widget)
        if (const engine::Text* shown = widget->curCostText.get())
            dialog::SetText(price, shown->text());
}

bool PayDiamondFinish(const BuildUnlock& widget, const std::string& channel) {
    World* world = World::Current();
    if (!world) return false;
    // Having exactly the price is enough: at a cost of 30, 30 diamonds pay and 29 open the shop.
    if (world->wallet().diamonds() < widget.curCost) {
        ToastManager::Show(dialog::Localized("Toast_NO_DIAMOND"), 1, ResourcesType::Diamond);
        if (ShopOpener* shop = ShopOpener::Current())
            shop->ShowShopPanel(ShopProductType::Diamonds, true);
        return false;
    }
    world->wallet().UseDiamonds(widget.curCost, channel);
    return true;
}

}  // namespace timed_area

namespace {

engine::PreferenceStore& Prefs() {
    return engine::PreferenceStore::Current();
}

}  // namespace

// Builds a new callback on each call. Removing the tick from the list therefore depends on two
// bindings of the same method and object comparing equal.
CallBack<> TimedArea::Tick() {
    return CallBack<>::Bind<&TimedArea::Unlocking>(*this);
}

void TimedArea::FindLooks() {
    // The qualified name is needed: inside the class a plain FindLooks would name this member and
    // hide the free function.
    const timed_area::Looks looks = timed_area::FindLooks(gameObject());
    lockModel = looks.lock;
    unlockingModel = looks.unlocking;
    unlockModel = looks.unlock;
}

namespace {

constexpr std::uint32_t kListenedKeys[] = {GameEventKey::MissionGuide};
// The unlock camera's place, from the look point, and its zoom.
constexpr engine::Vector3 kUnlockCameraOffset{-9.91503f, 20, 11.2847f};
constexpr float kUnlockCameraSize = 25;
constexpr float kUnlockCameraSeconds = 0.6f;

}  // namespace

void TimedArea::Awake() {
    FindLooks();
    AttachListenerToKeys(*this, kListenedKeys);
}

void TimedArea::OnDestroy() {
    // The tick is bound to this object, so it must leave the list before the object is gone.
    ProcessState::Current().perSecondUpdataAction -= Tick();
    // The listener manager may already be gone, or never have been created, in which case there is
    // nothing to detach from.
    if (LogicNodeMgr::IsInitialized()) DetachListenerFromKeys(*this, kListenedKeys);
}

bool TimedArea::HandleEvent(std::uint32_t key, const EventPayload& payload) {
    if (key != GameEventKey::MissionGuide) return true;
    const auto* guide = payload.As<GameEvents::MissionGuide>();
    std::shared_ptr<Mission> mission;
    // Every area hears this event, so each compares the mission's condition with its own and moves
    // the camera only on a match. Id 0 is taken as no mission.
    if (guide && guide->missionId != 0 &&
        MissionMgr::Instance().TryGetMission(guide->missionId, mission) &&
        mission->m_conditionType == UnlockMission())
        UnlockTaskCamera(CallBack<>());
    return true;
}

void TimedArea::UnlockTaskCamera(CallBack<> finishCallback) {
    World* game = World::Current();
    CameraManager* camera = game ? game->cameraManager().get() : nullptr;
    if (!camera) {
        Log::Warn(std::string(AreaName()) + "::UnlockTaskCamera: no camera");
        // finishCallback does not run on this path, so a caller can't count on it when there is no
        // camera.
        return;
    }
    game->taps().m_bIsUnFollow = true;
    const engine::Vector3 look = UnlockLookPoint();
    // The look point is captured by value since arrival comes after this call returns. The
    // callback is tested before use because HandleEvent passes an empty one.
    camera->MoveToLookatPointByTime(
        look + kUnlockCameraOffset, kUnlockCameraSeconds, CallBack<>([finishCallback, look] {
            if (finishCallback) finishCallback();
            LogicNodeMgr::Instance().SendNow(
                GameEvents::TaskGoGuide{look + engine::Vector3{0, 1, 0}});
        }));
    // Shares its duration with the move so both end together, and gets an empty callback so that
    // arrival is reported once, by the move.
    camera->MoveSizeByTime(kUnlockCameraSize, kUnlockCameraSeconds, CallBack<>(), false);
}

namespace {

// The seconds left of a bought countdown, at most the row's full time; 0 when none is bought.
int CountdownLeft(const std::string& timeKey, const SceneModuleUnlockData& row) {
    // std::max keeps the upper bound from dropping below the lower bound of 0 if a row has a
    // negative time.
    return StoredNumber::ReadInt(timeKey, 0, 0, std::max(row.time, 0));
}

}  // namespace

void TimedArea::Init() {
    // Without a row nothing else happens: no state is read, no tick is added and no widget is
    // bound.
    if (!timed_area::FindRow(sceneModuleUnlockId, AreaName(), sceneModuleUnlockData)) return;
    BeforeInit();
    engine::PreferenceStore& prefs = Prefs();
    const std::string timeKey = UnlockTimeKey();
    // Taken out before the state is chosen, so a second Init can't leave two ticks, and an area
    // found open or locked is left with none.
    ProcessState::Current().perSecondUpdataAction -= Tick();
    // The open flag outranks any saved seconds; only a closed area is sorted into locked or
    // counting by what its countdown has left.
    if (StoredNumber::ReadInt(UnlockKey(), 0, 0, 1) == 1) {
        // The last tick of an open area may have left less than 0 (an ad skip); it is not used.
        unlockTime = static_cast<float>(prefs.GetInt(timeKey, sceneModuleUnlockData.time));
        UpdataSceneState(UnlockState::Unlock);
    } else if (const int saved = CountdownLeft(timeKey, sceneModuleUnlockData); saved <= 0) {
        // A countdown that was never stored starts from the row's full time, which the widget then
        // receives.
        unlockTime = static_cast<float>(prefs.HasKey(timeKey) ? saved : sceneModuleUnlockData.time);
        UpdataSceneState(UnlockState::Lock);
    } else {
        UpdataSceneState(UnlockState::Unlocking);
        ProcessState::Current().perSecondUpdataAction += Tick();
        unlockTime = timed_area::AfterClosedTime(saved);
    }
    // Comes last because it hands unlockTime to the widget, and from then on the tick reads the
    // time back from there.
    timed_area::BindWidget(*this, Looks(), sceneModuleUnlockData, Binding(), unlockTime,
                           DiamondChannel());
}

void TimedArea::UpdataSceneState(UnlockState next) {
    state = next;
    timed_area::ShowLooks(Looks(), next);
    // Init comes through here too, so an area that is already open reports again at each start.
    if (next == UnlockState::Unlock) ReportOpen();
}

void TimedArea::UnlockPanel() {
    // Payment comes before any change, so a refusal leaves state, time and tick as they were.
    if (!timed_area::PayForCountdown(sceneModuleUnlockData, MoneyChannel(), AreaName())) return;
    unlockTime = static_cast<float>(sceneModuleUnlockData.time);
    // Removing before adding keeps a single tick in the list; two would run the widget's timer
    // twice a second.
    ProcessState::Current().perSecondUpdataAction -= Tick();
    ProcessState::Current().perSecondUpdataAction += Tick();
    UpdataSceneState(UnlockState::Unlocking);
    AfterCountdownBought();
}

void TimedArea::Unlocking() {
    // Ignores a tick that still arrives once the area has left the countdown.
    if (state != UnlockState::Unlocking) return;
    BuildUnlock* widget = buildUnlock.get();
    if (!widget) return;
    widget->BuildUnlockTimer();
    // The widget owns the running time and unlockTime is a copy, so a change to the widget's
    // seconds reaches the dialog and the store with the next tick.
    unlockTime = static_cast<float>(widget->curUnlockTime);
    UpdataUITimeText();
    // Saved on every tick, so after a restart Init goes on from the last second written.
    Prefs().SetInt(UnlockTimeKey(), static_cast<int>(unlockTime));
    if (unlockTime <= 0) UnlockComplet();
}

void TimedArea::UpdataUITimeText() {
    timed_area::WriteDialog(uiNeedTimeImage, uiCostText, unlockTime, sceneModuleUnlockData,
                            buildUnlock.get());
}

void TimedArea::SetUITimeText(engine::Ref<engine::Image> image,
                              engine::Ref<engine::Text> costText) {
    uiNeedTimeImage = image;
    uiCostText = costText;
    // Fills the newly linked dialog at once instead of leaving it stale until the next tick.
    UpdataUITimeText();
    if (const BuildUnlock* widget = buildUnlock.get())
        if (engine::GameObject* shown = widget->buildUnlockObj.get()) shown->SetActive(!image);
}

void TimedArea::CostDiamondUnlock() {
    const BuildUnlock* widget = buildUnlock.get();
    // The payment is tried only when a widget exists to give the price, and the area opens only
    // once it has succeeded.
    if (widget && timed_area::PayDiamondFinish(*widget, DiamondChannel())) UnlockComplet();
}

void TimedArea::UnlockComplet() {
    // Both the tick at zero and the diamond finish end here; the tick is removed in either case,
    // though it is the diamond finish that cuts a countdown short.
    Unlock();
    ProcessState::Current().perSecondUpdataAction -= Tick();
}
