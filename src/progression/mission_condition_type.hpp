#pragma once

// The kinds of mission progress a report names. So far only the kinds the money flow reports.
enum class MissionConditionType {
    UseMoney = 83,
    EarnMoney = 84,
};
