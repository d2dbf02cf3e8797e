#pragma once

#include <string>
#include <vector>

#include "buildings/scene_build_base.hpp"
#include "data/progress_records.hpp"
#include "engine/game_object.hpp"
#include "engine/object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "progression/mission_condition_type.hpp"
#include "venues/disposal/crematorium.hpp"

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
    std::string placement, diamondChannel, skipCountKey;
};
// The area's widget ("BuildUnlockCanvas/BuildUnlock" under its lock-state look, made when the
// scene holds none), bound to `row` and left with `seconds` to go.
BuildUnlock* BindWidget(SceneBuildBase& area, const Looks& looks, const SceneModuleUnlockData& row,
                        const WidgetBinding& binding, float seconds);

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
