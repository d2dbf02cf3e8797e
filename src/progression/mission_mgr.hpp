#pragma once

#include <vector>

#include "framework/singleton_auto_mono.hpp"
#include "progression/mission_condition_type.hpp"

// The missions of the current world. So far only the progress entry, which keeps every report in
// the order it came.
class MissionMgr : public SingletonAutoMono<MissionMgr> {
  public:
    struct Report {
        MissionConditionType condition;
        int value;
    };
    std::vector<Report> reports;

    void UpdateMissionProgress(MissionConditionType conditionType, int value) {
        reports.push_back({conditionType, value});
    }
};
