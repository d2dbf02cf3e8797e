#pragma once

#include <cmath>

#include "buildings/scene_build_base.hpp"
#include "data/game_data.hpp"
#include "engine/engine.hpp"
#include "engine/math.hpp"
#include "game/game_manager.hpp"

// The tip vault. So far only its place among the venues of a world scene and one customer's tip
// with its manager bonuses, as its building model last set it.
class Vault : public engine::Cloneable<Vault, SceneBuildBase> {
  public:
    int tipCharge = 0;

    int ChargeFromDirector() const { return tipCharge; }

    // So far only the base tip: (sqrt(sum of all unit levels) x A + B) x the income ratio.
    float GetACustomerTip() const {
        const GameManager* game = engine::FindObjectOfType<GameManager>();
        const float units = game ? game->SumOfAllUnits : 0.0f;
        return (std::sqrt(units) * GameDataHooks::gratuityCoefficient_A +
                GameDataHooks::gratuityCoefficient_B) *
               UpgradeChargeTable::chargeRatio;
    }

    // So far only adds one customer's tip to the box, without a cap.
    int gratuitySum = 0;
    void VisitorGiveGratuity() { gratuitySum += ChargeFromDirector(); }

    // ---- set by the building model; so far only recorded ----
    float gratuityMax = 0;
    float offlineRevenueMax = 0;
    int initVaultCount = 0;

    void InitVault() { ++initVaultCount; }
    bool TryGetUpgradeFxPosition(engine::Vector3& position) const {
        position = {};
        return true;
    }
    // So far only counts the pay-outs of the box asked for by a tap.
    int receiveGratuityCount = 0;
    void ReceiveGratuity() { ++receiveGratuityCount; }
};
