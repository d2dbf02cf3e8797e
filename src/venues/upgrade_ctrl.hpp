#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "buildings/building_base.hpp"
#include "framework/logic_interfaces.hpp"

// The building models of the world that is loaded: one per building id present in the world.
// It applies their saved levels to the scene, remembers the selected building, carries out the
// upgrade events of the event bus and recomputes the models when the wallet changes. Created and
// owned by the world's game controller.
class UpgradeCtrl : public IEventListener {
  public:
    // The building models of the live world scene; null outside one or before they are built.
    static UpgradeCtrl* Current() { return locator_ ? locator_() : nullptr; }
    // Set once by the world scene's controller, which owns the models: how the live ones are found.
    static void SetLocator(UpgradeCtrl* (*locator)()) { locator_ = locator; }

    BuildingBase* m_curSelectBuding = nullptr;  // one of the models below; none until a selection
    std::unique_ptr<BuildingBase> parkingBuilding;             // 10
    std::unique_ptr<BuildingBase> hallBuilding;                // 11
    std::unique_ptr<BuildingBase> farewellBuilding;            // 12
    std::unique_ptr<BuildingBase> embalmingBuilding;           // 13
    std::unique_ptr<BuildingBase> cemeteryBuilding;            // 14
    std::unique_ptr<BuildingBase> staffBuilding;               // 15
    std::unique_ptr<BuildingBase> vaultBuilding;               // 16
    std::unique_ptr<BuildingBase> memorialBuilding;            // 17
    std::unique_ptr<BuildingBase> cremationBuilding;           // 18
    std::unique_ptr<BuildingBase> cremationIdleBuilding;       // 19
    std::unique_ptr<BuildingBase> boneAshBuilding;             // 20
    std::unique_ptr<BuildingBase> whiteCarBuilding;            // 21
    std::unique_ptr<BuildingBase> subsidiaryCemeteryBuilding;  // 23
    std::unique_ptr<BuildingBase> shipyardBuilding;            // 24
    std::unique_ptr<BuildingBase> saluteStandBuilding;         // 25
    std::unique_ptr<BuildingBase> bartizanBuilding;            // 26
    std::unique_ptr<BuildingBase> carriageBuilding;            // 27
    bool m_bIsSelecte = false;  // the selected building's upgrade panel is open

    // Builds and loads the models of world `worldId` (10 to 16; 17 to 21 in worlds 1 and 2; 23
    // to 27 in world 3), applies the saved levels of the open areas to the scene, attaches to the
    // upgrade events and sends every present building's records and status.
    void InitValue(int worldId);
    // Apply the saved levels of an area's models to the scene: 17 to 21; 23; 24 to 27.
    void InitCrematorium();
    void InitSubsidiaryCemetery();
    void InitPort();

    // Over the present buildings (10 to 16, and the models of each open area), in id order:
    // recompute their records; send their status (event 122); sum their progress points.
    void UpdateBuildingMessage();
    void UpdateBuildingStatus();
    float GetSum();
    // Every building of the scene at its maximum level; an area of the scene counts only open,
    // and the shuttle car also while it is still locked.
    bool GetAllLevelMax();
    // Refreshes the open panel of the selected building.
    void UpdateView();
    // Selects building `id` and opens its panel; an id without a model re-opens the current one.
    void SelectBuilding(int id, int selecteUnitTag, bool isSelectManager);

    // The model of a building id in this world, or nullptr.
    BuildingBase* Model(int buildingId);

    // 101 [id, free] upgrades building id; 102 [id, tag, manager] selects; 103 refreshes the open
    // panel; 104 [data id, CostStatus] upgrades a unit of the selected building; 201 and 202 mark
    // the panel open or closed. False when a payload is unusable.
    bool HandleEvent(std::uint32_t key, const EventPayload& paramList) override;
    int GetListenerPriority(std::uint32_t /*key*/) override { return 0; }
    // Leaves the event bus, when it still exists.
    void Detach();

  private:
    std::unique_ptr<BuildingBase>* Slot(int buildingId);
    // The models of the present and open buildings, in id order.
    std::vector<BuildingBase*> PresentModels();
    void InitShowUnitBuildings(std::initializer_list<int> ids);
    bool AllAtMax(std::initializer_list<int> ids);
    bool UpgradeBuilding(const EventPayload& paramList);
    bool UpgradeUnit(const EventPayload& paramList);
    bool Select(const EventPayload& paramList);

  private:
    static inline UpgradeCtrl* (*locator_)() = nullptr;
};
