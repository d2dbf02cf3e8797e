#pragma once

#include <string>
#include <vector>

#include "buildings/scene_build_base.hpp"
#include "data/progress_records.hpp"
#include "engine/game_object.hpp"
#include "engine/object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "framework/callback.hpp"
#include "framework/logic_interfaces.hpp"
#include "progression/mission_condition_type.hpp"

// Where an area that opens on a countdown stands.
enum class UnlockState { Lock = 0, Unlocking = 1, Unlock = 2 };

// What the three areas that open on a countdown (the crematorium area, the second cemetery and
// the port area) share: their looks, the widget binding, the price check of the countdown, the
// dialog link and the diamond finish. Each area passes what sets it apart.
namespace timed_area {

// The three looks of an area, the children "Lock", "Unlocking" and "Unlock" of its object.
struct Looks {
    engine::Ref<engine::GameObject> lock, unlocking, unlock;
};
Looks FindLooks(engine::GameObject& area);
// Shows the look of `state`: in Lock the lock look's tap collider is on; while Unlocking the
// padlock "Lock/LockModel/Lock" is hidden.
void ShowLooks(const Looks& looks, UnlockState state);

// The area's open report: the collection book tests the buildings `bookIds` at their levels and,
// two frames later, the missions hear `mission`.
void ReportOpen(const std::vector<int>& bookIds, MissionConditionType mission);

// The unlock row `id` of the world's tables; false with a log line naming `area`.
bool FindRow(int id, const char* area, SceneModuleUnlockData& row);

// The seconds a saved countdown has left at a world start: the closed time counts off it, a clock
// set back adds nothing.
float AfterClosedTime(int saved);

// What the widget of an area is bound with.
struct WidgetBinding {
    int fullPrice = 0;
    std::string placement, skipCountKey;
};
// The area's widget ("BuildUnlockCanvas/BuildUnlock" under its lock-state look, made when the
// scene holds none), bound to `row` and left with `seconds` to go; its diamond button spends on
// `diamondChannel`.
BuildUnlock* BindWidget(SceneBuildBase& area, const Looks& looks, const SceneModuleUnlockData& row,
                        const WidgetBinding& binding, float seconds,
                        const std::string& diamondChannel);

// The countdown's price: with the stars of the row and its price in the row's currency, pays it
// and returns true; otherwise a toast and false. `area` names the area in log lines.
bool PayForCountdown(const SceneModuleUnlockData& row, const std::string& channel,
                     const char* area);

// Writes `seconds` left, the fill and the widget's price into the dialog's linked parts.
void WriteDialog(const engine::Ref<engine::Image>& bar, const engine::Ref<engine::Text>& price,
                 float seconds, const SceneModuleUnlockData& row, const BuildUnlock* widget);

// The dialog's diamond finish at the widget's price: true when paid; with too few diamonds a
// toast, the shop's diamonds and false.
bool PayDiamondFinish(const BuildUnlock& widget, const std::string& channel);

}  // namespace timed_area

// An area that opens on a countdown: its unlock row, its three looks, the countdown the player buys
// and shortens with ads or diamonds, and the dialog's link. The open flag and the remaining time
// live in the preference store under the keys the area names, so a countdown goes on across
// restarts, the closed time included. Each area says what sets it apart through the seams below
// and opens in its own `Unlock`. The go button of the mission to open the area (event 110) brings
// the camera to the area and the guide hand onto it.
class TimedArea : public SceneBuildBase, public IEventListener {
  public:
    int sceneModuleUnlockId = 1;
    SceneModuleUnlockData sceneModuleUnlockData;
    engine::Ref<engine::GameObject> lockModel, unlockingModel, unlockModel;
    engine::Ref<engine::Image> uiNeedTimeImage;  // the dialog's time bar while it is linked
    engine::Ref<engine::Text> uiCostText;        // the dialog's price text while it is linked
    float unlockTime = 0;                        // seconds left
    UnlockState state = UnlockState::Lock;

    // Finds the three looks among its children and hears the mission guide (110).
    void Awake() override;
    void OnDestroy() override;
    bool HandleEvent(std::uint32_t key, const EventPayload& payload) override;
    int GetListenerPriority(std::uint32_t /*key*/) override { return 0; }

    // Loads the row and the saved state (the closed time counting off a running countdown) and
    // binds the widget. Running it again leaves one tick and one binding. The game controller's
    // ordered start pass runs it (see GameSceneManager::InitCrematoriumBuild); an area that pass
    // leaves out runs it from its own Start.
    void Init();
    // Enters `state` and shows its look; an open area also reports its unlock.
    void UpdataSceneState(UnlockState state);
    // The dialog's unlock: with the stars and the price, pays it and starts the countdown.
    void UnlockPanel();
    // The one-second tick while the countdown runs.
    void Unlocking();
    // Writes the remaining time, the fill and the price into the linked dialog.
    void UpdataUITimeText();
    // Links the dialog's time bar and price text (empty refs unlink); the widget in the scene
    // shows only while nothing is linked.
    void SetUITimeText(engine::Ref<engine::Image> image, engine::Ref<engine::Text> costText);
    // The dialog's diamond finish at the widget's price; with too few diamonds a toast and the
    // shop, and the countdown goes on.
    void CostDiamondUnlock();
    // Opens the area and takes its tick out of the list.
    void UnlockComplet();
    // Opens the area: look, flag and whatever else the area starts.
    virtual void Unlock() = 0;
    // The share of customers sent here when every venue is full: the row's ratio at the world's
    // star count, the last ratio past the end of the list, 0 without a row.
    float GetActorIntoRatio() const;
    // The mission guide's look at the area: the camera moves to the area's look point and zooms
    // out over 0.6 s; on arrival `finishCallback` runs and the guide hand points at the area
    // (event 120, sent at once).
    void UnlockTaskCamera(CallBack<> finishCallback);

  protected:
    // The area's name in log lines.
    virtual const char* AreaName() const = 0;
    // The store keys of the open flag and of the seconds left.
    virtual std::string UnlockKey() const = 0;
    virtual std::string UnlockTimeKey() const = 0;
    // What the widget is bound with.
    virtual timed_area::WidgetBinding Binding() = 0;
    // The channels the countdown's price and the diamond finish are paid on.
    virtual std::string MoneyChannel() const = 0;
    virtual std::string DiamondChannel() const = 0;
    // The open report (see timed_area::ReportOpen).
    virtual void ReportOpen() = 0;
    // The mission kind counted when the area opens, whose go button looks at the area.
    virtual MissionConditionType UnlockMission() const = 0;
    // The point the unlock camera looks at; the area's own place unless the scene sets one.
    virtual engine::Vector3 UnlockLookPoint() const { return transform().position(); }
    // Runs in Init once the row is found, before the saved state is read.
    virtual void BeforeInit() {}
    // Runs once a bought countdown has started.
    virtual void AfterCountdownBought() {}

    void FindLooks();
    timed_area::Looks Looks() const { return {lockModel, unlockingModel, unlockModel}; }

  private:
    CallBack<> Tick();
};
