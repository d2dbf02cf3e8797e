#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "buildings/building_view_models.hpp"
#include "buildings/cost_status.hpp"
#include "data/enums.hpp"
#include "data/world_records.hpp"

class World;

// The data-side model of one building: its current level row, the level bounds of its units and
// the view records of the upgrade panel. It carries out unit and building level-ups against the
// player's money and coins, credits progress points, reports missions and analytics, and raises
// the panel events (201, 205) and the status event (122). Created by the upgrade control, one per
// building of the world; the building classes extend the virtual operations to push new values
// into their venues.
//
// A level-up is paid in full before its level is saved, and is refused (changing nothing) when
// the balance does not cover it.
class BuildingBase {
  public:
    static constexpr const char* BuildingUnlock = "BuildingUnlock_";

    int curMoney = 0;                                      // the player's money at the last refresh
    BuildingModle buildingDataBuffer;                      // the building's row
    const BuildingDataTable* buildingDataTable = nullptr;  // the row of the current level
    bool m_bIsBuildingMaxLevel = false;
    bool m_bIsBuildingCanUpgrade = false;
    bool m_bIsUnitCanUpgrade = false;
    std::map<int, int> unitDataIDMinLevelDic;
    std::map<int, int> unitDataIDMaxLevelDic;
    std::vector<float> unitCostList;  // costs of the buyable items not at their maximum
    BuildingViewModle buildingViewModle;
    std::vector<UnitViewModle> unitViewModles;  // one per data id of the row, in its order
    std::map<int, int> dataIDModleIndex;        // data id → its record in unitViewModles
    int m_iCurAllLevel = 0;                     // sum of the clamped unit levels of the row

    BuildingBase();
    virtual ~BuildingBase();
    BuildingBase(const BuildingBase&) = delete;
    BuildingBase& operator=(const BuildingBase&) = delete;

    // Loads or reloads the building: row, bounds, records.
    virtual void InitValue(int buidingID);
    // Brings level missions up to date, marks the building open and shows its managers.
    virtual void InitShowUnitBuilding();
    // The unit's first buyable item still at level 0, else the last buyable one.
    virtual bool TryGetBuildingUnlockDataIdByUnitId(int unitIdd, int& dataID);
    // The unit's buyable item with the highest level, else the last buyable one.
    virtual bool TryGetBuildingMaxLevelDataIdByUnitId(int unitIdd, int& dataID);
    // Recomputes the records, then event 201 (isShow) or 205.
    virtual void UpdateUIView(bool isShow, int selectUnitTag, bool isSelecteMangager);
    // One unit level-up of data id `id`, paid as `status` says.
    virtual void UpgardeUnit(int id, CostStatus status);
    // One building level-up, paid with coins.
    virtual void Upgarde();

    // Recomputes the records without an event.
    void UpdateBuildingMessage();
    // Event 122: [building id, something can be upgraded].
    void UpdateBuildingStatus();
    // The coins the next building level-up attempt charges, in place of the row's cost (the row
    // itself is shared configuration and stays as it is); a refused attempt uses it up too.
    void SetBuildingCost(int value) { costOverride_ = value; }
    // The building's progress points recounted from its levels.
    float GetAllSum();
    int GetBuildingID() const { return buildingDataBuffer.buildingID; }
    bool GetLevelMax() const { return m_bIsBuildingMaxLevel; }
    // The record of a data id shown at this level, or nullptr.
    UnitViewModle* FindUnitRecord(int dataID);

    // The building was opened: "BuildingUnlock_" + id, or world + ":BuildingUnlock_" + id for
    // 17 to 21.
    static bool IsUnlock(int buildingID);
    // Whether the unit's manager allows a level-up from `curLv`; when not, `limitLv` is the
    // manager level the player must reach.
    static bool IsCanUpgrade(int limitId, int curLv, int& limitLv, int& managerId);

  protected:
    // The owners of the live world scene's state; null outside one.
    static World* Game();
    // Credits progress points and flies the star when the HUD's map controls show.
    static void AddProgressPoints(float points);
    void ShowDirector();
    void Unlock();

  private:
    void UpdateMaxMinLevelDic();
    // Fills the record of a data id; returns the saved level clamped to its bounds.
    int UpdateUnitValue(int dataID, UnitViewModle& record);
    void UpdateBuilingValue();
    void UpdateViewValue();
    std::string CurEarn(DataType type, int table, int level, int unitId) const;
    std::string NextAdd(DataType type, int table, int level) const;
    int Stars() const;
    int MinLevel(int dataID) const;
    int MaxLevel(int dataID) const;
    // The money a level-up of this record charges under `status`.
    static int UnitPrice(const UnitViewModle& record, CostStatus status);

    std::optional<int> costOverride_;
    // Points at this model while it lives; callbacks kept by the panel or a delayed call hold it.
    std::shared_ptr<BuildingBase*> self_;
};
