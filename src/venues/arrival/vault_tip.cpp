// One customer's tip: the base formula and the manager bonuses on it.

#include <algorithm>
#include <cmath>

#include "data/world_records.hpp"
#include "engine/engine.hpp"
#include "game/world.hpp"
#include "progression/direcot_effect_data.hpp"
#include "venues/arrival/vault.hpp"

namespace {

// Without a world the sum is 0, which leaves the tip at B times the income ratio.
float SumOfAllUnits() {
    const World* world = World::Current();
    return world ? world->wallet().points() : 0;
}

}  // namespace

void Vault::SetGratuityCoefficients(float a, float b) {
    gratuityCoefficient_A = a;
    gratuityCoefficient_B = b;
}

float Vault::GetACustomerTip() const {
    // A negative sum counts as 0, since its square root would be NaN. With 400 points, A = 2, B =
    // 5 and a ratio of 1 the tip is 20 × 2 + 5 = 45.
    const float root = std::sqrt(std::max(0.0f, SumOfAllUnits()));
    return (root * gratuityCoefficient_A + gratuityCoefficient_B) * UpgradeChargeTable::chargeRatio;
}

int Vault::ChargeFromDirector() const {
    return DirecotEffectData::Income(DirecotEffectData::vaultIncome,
                                     DirecotEffectData::VaultAllIncome, GetACustomerTip());
}
