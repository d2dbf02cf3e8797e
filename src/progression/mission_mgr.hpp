#pragma once

#include <optional>
#include <vector>

#include "framework/singleton_auto_mono.hpp"
#include "progression/mission_condition_type.hpp"

// A batch of missions. So far only its id.
struct BatchMission {
    int id = 0;
};

// The missions of the current world. So far only the progress entries, which keep every report in
// the order it came, and the active batch, which its owner sets.
class MissionMgr : public SingletonAutoMono<MissionMgr> {
  public:
    struct Report {
        MissionConditionType condition;
        int value;
    };
    std::vector<Report> reports;
    std::optional<BatchMission> activeBatch;

    void UpdateMissionProgress(MissionConditionType conditionType, int value) {
        reports.push_back({conditionType, value});
    }

    // The level a building or unit has reached.
    struct LevelReport {
        int id;
        int level;
    };
    std::vector<LevelReport> levelReports;
    void BuildingUpgradeMission(int id, int level) { levelReports.push_back({id, level}); }
    // The active batch, or nothing when there is none.
    const BatchMission* GetBatchMission() const { return activeBatch ? &*activeBatch : nullptr; }
};
