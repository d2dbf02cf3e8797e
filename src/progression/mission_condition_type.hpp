#pragma once

// The kinds of mission progress a report names. So far only the kinds the money flow and the
// new-customer button report.
enum class MissionConditionType {
    ClickNewCustomer = 81,
    UseMoney = 83,
    EarnMoney = 84,
};
