#pragma once

// The kinds of mission progress a report names. So far only the kinds the money flow and the unit
// level-ups report.
enum class MissionConditionType {
    UpgradeAny = 80,
    UseMoney = 83,
    EarnMoney = 84,
};
