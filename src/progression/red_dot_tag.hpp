#pragma once

#include <cstdint>

// Which badge a red dot is: one per feature whose reward or purchase the player can take.
enum class RedDotTag : std::int32_t {
    None = 0,
    LockPremiumBattlePass = 1,
    BattlePassRewardTips = 2,
    HandBookRewardTips = 3,
    MunicipalRewardTips = 4,
    ManagerRewardTips = 5,
    TurntableRewardTips = 6,
    ShopRewardTips = 7,
    DoubleRewardTips = 8,
    ShopRewardDiamondTips = 9,
    ShopRewardChestTips = 10,
};

// True for a member of the enumeration; content may hold any number.
inline bool IsRedDotTag(RedDotTag tag) {
    return tag >= RedDotTag::None && tag <= RedDotTag::ShopRewardChestTips;
}
