#pragma once

#include <map>
#include <vector>

#include "buildings/upgrade_tip_item.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"
#include "framework/singleton_auto_mono.hpp"

// The next-upgrade hints and the upgrade effects of the units, at points the venues compute. The
// scene authors the hint items and the effect items (the first effect item is the template of
// the effect pool); at start each is put away under its building.
class UpgradeTips : public engine::Cloneable<UpgradeTips, SingletonAutoMono<UpgradeTips>> {
  public:
    static constexpr const char* FX_POOL_NAME = "upgradeFxPool";
    static constexpr int kFxPoolMaxCount = 20;
    static constexpr float kFxLifetime = 1.2f;

    std::vector<engine::Ref<UpgradeTipItem>> upgradeTipItems;
    std::vector<engine::Ref<UpgradeTipItem>> upgradeFxItems;
    std::map<BuildingType, std::vector<engine::Ref<UpgradeTipItem>>> buildingTipDic;
    std::map<BuildingType, std::vector<engine::Ref<UpgradeTipItem>>> buildingUpgradeFxDic;
    std::map<BuildingType, std::map<int, engine::Vector3>> fxRotatesDic;  // authored Euler angles
    std::map<BuildingType, std::map<int, engine::Vector3>> fxScaleDic;    // authored local scales

    template <class V>
    void Fields(V& v) {
        v("upgradeTipItems", upgradeTipItems);
        v("upgradeFxItems", upgradeFxItems);
    }
    static void RegisterType();

    void Start() override;

    // Plays the unit's upgrade effect at `tipPostion`, turned and scaled as its item was authored,
    // for 1.2 s from the effect pool; nothing for a unit without an effect item.
    static void ShowUpgradeFx(BuildingType building, int unitId, engine::Vector3 tipPostion);
    // Shows the unit's hint at `position`; the building's other hints stay as they are.
    void ShowNextUpgradeTip(BuildingType building, int unitId, engine::Vector3 position);
    // Hides every hint of the building.
    void HideNextUpgradeTip(BuildingType building);

  private:
    void PlayUpgradeFx(BuildingType building, int unitId, engine::Vector3 position);
    // The first item of the building's list watching that unit, or nullptr.
    static UpgradeTipItem* Find(
        const std::map<BuildingType, std::vector<engine::Ref<UpgradeTipItem>>>& items,
        BuildingType building, int unitId);
};
