/*
 * Sets how much the vault can hold and shows its upgrades. The cap is worked out from scratch each
 * time, from the base amount and the item's level, so no earlier value has to be kept. A purchase
 * reaches it only after the level-up step has succeeded.
 */
#include "venues/classes/vault_building.hpp"

#include "buildings/building_level_data.hpp"
#include "data/data_center.hpp"
#include "venues/arrival/vault.hpp"
#include "venues/classes/building_class_steps.hpp"

namespace Steps = BuildingClassSteps;
using Level = BuildingLevelData;

namespace {

constexpr int kCapacityItem = 16011;

Vault* Venue() {
    return Steps::Venue(&GameSceneManager::vault, "VaultBuilding");
}

// The base amount plus the counts of the levels below the current one.
void UpdateGratuity(Vault& vault, int dataID) {
    int sum = Steps::Origin().vaultMoney;
    const UnitData* unit = Level::FindUnitData(dataID);
    // With a base of 100 and counts of 50 and 80 for levels 1 and 2, level 3 gives 230. Level 0,
    // level 1 or an unknown item leaves just the base, and a missing row adds nothing.
    for (int level = 1; unit && level < Level::GetLevelByDataID(dataID); ++level) {
        bool isMax = false;
        if (auto row = Level::GetUnlockCountTable(unit->upgradeDataID, level, isMax))
            sum += row->count;
    }
    vault.gratuityMax = static_cast<float>(sum);
}

}  // namespace

void VaultBuilding::InitShowUnitBuilding() {
    if (Vault* vault = Venue()) {
        // The cap is written before InitVault, so it is already in place when the vault starts.
        UpdateGratuity(*vault, kCapacityItem);
        vault->InitVault();
        vault->UpgradeScene(Level::GetLevelByID(GameDataID::Vault, 1), true);
    }
    BuildingBase::InitShowUnitBuilding();
}

void VaultBuilding::UpgardeUnit(int id, CostStatus status) {
    if (!Steps::UnitLevelUp(*this, id, status)) return;
    Vault* vault = Venue();
    if (!vault) return;
    const int unit = Level::GetUnitIDByDataID(id);
    if (unit == GameDataID::VaultMoney)
        UpdateGratuity(*vault, id);
    else if (unit != GameDataID::VaultOfflineEarn)  // the offline time only shows its upgrade
        return;
    engine::Vector3 position;
    if (vault->TryGetUpgradeFxPosition(position))
        Steps::ShowUpgradeFx(GameDataID::Vault, GameDataID::VaultMoney, position);
}

void VaultBuilding::Upgarde() {
    if (Steps::BuildingLevelUp(*this)) Steps::ShowNewLevel(GameDataID::Vault, "Vault");
}
