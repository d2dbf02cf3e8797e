/*
 * Prepares world records once their values are read: it flags single-item units, scales charges
 * and totals the counts of earlier rows. Both calculations end in SaturatedInt.
 */
#include "data/world_records.hpp"

#include <cmath>
#include <cstdint>
#include <limits>

#include "data/data_center.hpp"

float UpgradeChargeTable::chargeRatio = 1.0f;

namespace {
int SaturatedInt(double value) {
    // Converting NaN or an out-of-range double to int is undefined, so these cases are settled
    // before the cast.
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}
}  // namespace

void UnitModle::OnAfterRead() {
    switch (unitID) {
        case GameDataID::ParkingSpace:
        case GameDataID::Receptionist:
        case GameDataID::ReceptionTime:
        case GameDataID::DressingRoom:
        case GameDataID::PortSaluteStandCount:
        case GameDataID::PortBartizanCount:
            IsSingle = false;
            break;
        default:
            IsSingle = true;
    }
}

void UpgradeChargeTable::Init() {
    for (ChargeTableMsg& row : chargeTables) {
        // Single precision, as the game computes it; truncated toward zero, then made positive.
        float scaled = chargeRatio * static_cast<float>(row.charge);
        // With ratio 1.5 a charge of 5 becomes 7.5, then 7. The result replaces the input, so
        // another call would scale 7 again, to 10.
        row.charge = SaturatedInt(std::fabs(std::trunc(static_cast<double>(scaled))));
    }
}

void UpgradeUnlockCountTable::Init() {
    if (isInit) return;
    isInit = true;
    for (std::size_t i = 0; i < unlockCountTableMsgs.size(); ++i) {
        if (i == 0) {
            unlockCountTableMsgs[i].curLevelCount = 0;
        } else {
            // Counts 2, 3, 4 give 0, 2, 5. Adding in 64 bits keeps the sum from overflowing before
            // it is clamped.
            const UnlockCountTableMsg& prev = unlockCountTableMsgs[i - 1];
            unlockCountTableMsgs[i].curLevelCount = SaturatedInt(
                static_cast<double>(static_cast<std::int64_t>(prev.count) + prev.curLevelCount));
        }
    }
}
