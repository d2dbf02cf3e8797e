#pragma once

#include <memory>
#include <optional>
#include <string>

#include "buildings/building_type_content.hpp"
#include "data/enums.hpp"
#include "data/progress_records.hpp"
#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/object.hpp"
#include "engine/routine.hpp"
#include "engine/scene_loader.hpp"

class Timer;

// One repair spot of a building. It walks through its row's chain of repair events: the current
// event's marker shows once its condition holds and no other point of the building shows one;
// finishing an event stores its index, moves on to the next and plays the repair show.
class RestorePoint : public engine::Cloneable<RestorePoint> {
  public:
    engine::Ref<engine::GameObject> showPoint;  // the marker; its collider is tagged "repairPoint"
    engine::Ref<engine::GameObject> startRepairFx;
    engine::Ref<engine::GameObject> endRepairFx;
    BuildingType buildingType = BuildingType::None;

    RepairPointData pointData;
    std::optional<RepairEvent> repairEvent;  // the current event
    int repairIndex = 0;                     // its place in the row's chain
    bool isRepairFinish = false;             // the chain is done, or broken
    std::string msgSaveKey;                  // where the last finished index is stored

    // The delay before the first status check, and the steps of the repair show, in seconds.
    static constexpr float kFirstCheckDelay = 0.2f;
    static constexpr float kShowStartDelay = 0.8f;
    static constexpr float kShowStartFxTime = 2;
    static constexpr float kShowEndFxTime = 3;

    template <class V>
    void Fields(V& v) {
        v("showPoint", showPoint);
        v("startRepairFx", startRepairFx);
        v("endRepairFx", endRepairFx);
        v("buildingType", buildingType);
    }
    static void RegisterType();

    // The point registers when it starts and when it is enabled again afterwards, and leaves the
    // registry when it is disabled.
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // Hides the marker and the effects, takes the building's row at `rank` and the stored
    // progress, and checks the status 0.2 s later. Without a row the point logs and switches
    // itself off.
    void InitValue(int rank);
    // Looks up the event at the current index (a missing one ends the chain with a log line) and
    // checks it.
    void UpdateRepairPointStatus();
    // Checks the current event while no other point of the building shows its marker.
    void UpdateStatus();
    // The marker shows while the event's condition holds.
    void UpdateRepairEvent(const std::optional<RepairEvent>& event);
    // The player repaired: reports and stores the finished index, moves to the next event and
    // plays the repair show two frames later.
    void FinishCurEvent();

    std::string GetName() const;
    int GetCurLv() const { return repairIndex + 1; }
    const std::optional<RepairEvent>& GetMsg() const { return repairEvent; }
    bool IsShowPoint() const { return showPoint && showPoint->activeSelf(); }
    // No current event, or an unfinished chain whose event waits on `limit`.
    bool IsNeedUpdate(RepairLimitType limit) const;

  private:
    engine::Routine RepairShow();
    void StartRepairShow();
    void StopRepairShow();

    engine::RoutineHandle showRoutine;
    std::shared_ptr<Timer> showDelay;
    bool started = false;
};
