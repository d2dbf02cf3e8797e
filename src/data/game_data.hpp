#pragma once

// `GameData`: the configuration record of the global file "GameData/game_data" and of the world
// files "GameData/game_scene_data_" + world, with its derived lookups.

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/enums.hpp"
#include "data/progress_records.hpp"
#include "data/world_records.hpp"

class GameData {
  public:
    // ---- members read from JSON, in file order ----
    std::vector<LevelData> levels;
    std::vector<WorldConfig> worldConfigs;
    AdsConfig adsConfig;
    OfflineConfig offlineConfig;
    LoadingConfig loadingConfig;
    std::vector<UnlockData> unlockDatas;
    UserControl userControl;
    SpeedSettingData speedSettingData;
    TimeSettingData timeSettingData;
    OriginBuildData originBuildData;
    CostSettingData costSettingData;
    PropMsg propmsg;
    std::vector<ADSMessage> adsmessage;
    ADSRatioMsg Adsratiomsg;
    GuideTall guideTalls;
    std::vector<MayorData> mayors;
    std::vector<Collectionmsg> collectionCustomer;
    std::vector<Collectionmsg> collectionRelics;
    std::vector<CollectionRewards> collectionRelicsRewards;
    std::vector<CollectionRewards> collectionCustomerRewards;
    std::vector<BuildingModle> buildingModle;
    std::vector<BuildingDataTable> parkingTable;
    std::vector<BuildingDataTable> hallTable;
    std::vector<BuildingDataTable> farewellTable;
    std::vector<BuildingDataTable> embalmingTable;
    std::vector<BuildingDataTable> cemeteryTable;
    std::vector<BuildingDataTable> staffTable;
    std::vector<BuildingDataTable> vaultTable;
    std::vector<BuildingDataTable> memorialTable;
    std::vector<BuildingDataTable> cremationTable;
    std::vector<BuildingDataTable> cremationIdleTable;
    std::vector<BuildingDataTable> boneAshTable;
    std::vector<BuildingDataTable> whiteCarTable;
    std::vector<BuildingDataTable> subsidiaryCemeteryTable;
    std::vector<BuildingDataTable> ShipyardTable;
    std::vector<BuildingDataTable> SaluteStandTable;
    std::vector<BuildingDataTable> BartizanTable;
    std::vector<BuildingDataTable> CarriageTable;
    std::vector<UnitModle> unitModle;
    std::vector<UnitData> unitData;
    std::vector<UnitUpgradeLimit> unitUpgradeLimits;
    std::vector<UpgradeChargeTable> upgradeChargeTables;
    std::vector<UpgradeTimeTable> upgradeTimeTables;
    std::vector<UpgradeSpeedTable> upgradeSpeedTables;
    std::vector<UpgradeUnlockCountTable> upgradeUnlockCountTables;
    std::vector<StarLevelRelationConfig> starLevelRelationConfig;
    std::vector<DailyLoginData> dailyLoginData;
    std::vector<TreasureChestData> chests;
    std::vector<ChestItem> chestItems;
    std::vector<ChestBlacklist> chestBlacklists;
    DiamondsValue diamondsValue;
    CDTimeData cdTimeData;
    MissionUnlockSetting missionUnlockSetting;
    SumValueUnlockSetting sumValueUnlockSetting;
    RepairTable repairTable;
    std::vector<SceneModuleUnlockData> sceneModuleUnlockDatas;
    RepairEventTable repairEventTable;
    std::vector<StarReward> starRewards;
    SceneSetting sceneSetting;
    CameraBoundary cameraBoundary;
    ProfitData profitData;  // from its own file; any value in the JSON is replaced by the load

    template <class V>
    void Fields(V& v) {
        v("levels", levels);
        v("worldConfigs", worldConfigs);
        v("adsConfig", adsConfig);
        v("offlineConfig", offlineConfig);
        v("loadingConfig", loadingConfig);
        v("unlockDatas", unlockDatas);
        v("userControl", userControl);
        v("speedSettingData", speedSettingData);
        v("timeSettingData", timeSettingData);
        v("originBuildData", originBuildData);
        v("costSettingData", costSettingData);
        v("propmsg", propmsg);
        v("adsmessage", adsmessage);
        v("Adsratiomsg", Adsratiomsg);
        v("guideTalls", guideTalls);
        v("mayors", mayors);
        v("collectionCustomer", collectionCustomer);
        v("collectionRelics", collectionRelics);
        v("collectionRelicsRewards", collectionRelicsRewards);
        v("collectionCustomerRewards", collectionCustomerRewards);
        v("buildingModle", buildingModle);
        v("parkingTable", parkingTable);
        v("hallTable", hallTable);
        v("farewellTable", farewellTable);
        v("embalmingTable", embalmingTable);
        v("cemeteryTable", cemeteryTable);
        v("staffTable", staffTable);
        v("vaultTable", vaultTable);
        v("memorialTable", memorialTable);
        v("cremationTable", cremationTable);
        v("cremationIdleTable", cremationIdleTable);
        v("boneAshTable", boneAshTable);
        v("whiteCarTable", whiteCarTable);
        v("subsidiaryCemeteryTable", subsidiaryCemeteryTable);
        v("ShipyardTable", ShipyardTable);
        v("SaluteStandTable", SaluteStandTable);
        v("BartizanTable", BartizanTable);
        v("CarriageTable", CarriageTable);
        v("unitModle", unitModle);
        v("unitData", unitData);
        v("unitUpgradeLimits", unitUpgradeLimits);
        v("upgradeChargeTables", upgradeChargeTables);
        v("upgradeTimeTables", upgradeTimeTables);
        v("upgradeSpeedTables", upgradeSpeedTables);
        v("upgradeUnlockCountTables", upgradeUnlockCountTables);
        v("starLevelRelationConfig", starLevelRelationConfig);
        v("dailyLoginData", dailyLoginData);
        v("chests", chests);
        v("chestItems", chestItems);
        v("chestBlacklists", chestBlacklists);
        v("diamondsValue", diamondsValue);
        v("cdTimeData", cdTimeData);
        v("missionUnlockSetting", missionUnlockSetting);
        v("sumValueUnlockSetting", sumValueUnlockSetting);
        v("repairTable", repairTable);
        v("sceneModuleUnlockDatas", sceneModuleUnlockDatas);
        v("repairEventTable", repairEventTable);
        v("starRewards", starRewards);
        v("sceneSetting", sceneSetting);
        v("cameraBoundary", cameraBoundary);
        v("profitData", profitData);
    }

    // ---- derived lookups (never read from JSON; filled by Init) ----
    std::map<int, LevelData> levelDict;
    std::map<int, UnlockData> unlockDatasDict;
    std::vector<UnlockData> unlockDataList;
    std::map<int, WorldConfig> worldMessageDic;
    std::map<int, ADSMessage> adsmessageDict;
    std::map<int, StarLevelRelationConfig> starLevelRelationConfigDict;
    std::map<int, BuildingModle> idBuilingDict;
    std::map<int, UnitModle> idUnitModleDict;
    std::map<int, UnitData> idUnitDict;
    std::map<int, UnitUpgradeLimit> idUnitUpgradeLimitDict;
    std::map<int, UpgradeChargeTable> idChargeTableDict;
    std::map<int, UpgradeTimeTable> idTimeTableDict;
    std::map<int, UpgradeSpeedTable> idSpeedTableDict;
    std::map<int, UpgradeUnlockCountTable> idUnlockCountTableDict;
    std::map<int, int> unitIDInitValueDic;
    std::map<int, TreasureChestData> chestDic;
    std::map<int, ChestItem> chestItemDic;
    std::map<ChestType, ChestBlacklist> chestBlacklistDic;
    std::map<int, Collectionmsg> collectionCustomerDict;
    std::map<int, Collectionmsg> collectionRelicsDict;
    std::map<int, CollectionRewards> collectionRelicsRewardsDict;
    std::map<int, CollectionRewards> collectionCustomerRewardsDict;
    std::map<int, SceneModuleUnlockData> sceneModuleUnlockDatasDict;
    std::map<int, StarReward> starRewardDic;

    // The top-level members the JSON text held (set by the reader, DataManager::ReadObject);
    // "a variant table that the file does not hold" is told by it.
    std::set<std::string> presentMembers;
    bool Has(const std::string& member) const { return presentMembers.count(member) > 0; }
    void SetPresentMembers(std::set<std::string> members) { presentMembers = std::move(members); }

    // The 17 building tables in load order, with their field names.
    struct BuildingTableRef {
        const char* member;
        BuildingType building;
        std::vector<BuildingDataTable> GameData::*table;
    };
    static const std::vector<BuildingTableRef>& BuildingTables();
    // The table of a building id, or nullptr for an id outside 10 to 21 and 23 to 27.
    const std::vector<BuildingDataTable>* BuildingTable(int buildingId) const;

    // ---- operations ----
    // Copies the per-world members of a world file into this record, then initialises every
    // unlock-count table.
    void InitGameSceneData(const GameData& gameData);
    void InitGameSceneData(GameData&& gameData);  // the same, taking the members over
    void ReplaceData_building_upgrade(const GameData& gameData);
    void ReplaceData_mission_collection(const GameData& gameData);
    void ReplaceData_chest_manager(const GameData& gameData);
    void ReplaceData_manager_diomond(const GameData& gameData);
    void ReplaceData_x2diomond(int DoubleDiamonds);
    void ReplaceData_Adsmessage_ResurrectionTime(int id, int time);
    void ReplaceData_Adsmessage_NoAdsResurrectionTime(int id, int time);
    void ReplaceData_Adsmessage_Lock(int id);
    void ReplaceData_DailyLoginData(const GameData& gameData);
    // Builds the derived members (and reads "GameData/profitData").
    void Init();

    int GetMultipleVIPPmoney() const;
    const LevelData& GetLevelData(int curLevel, bool isRange) const;
    static const LevelData FakeLevelData;
};

// Hooks through which the game's systems take part in a configuration load (GameData::Init
// steps 3 and 4, and the cemetery's VIP counter). Each defaults to doing nothing.
struct GameDataHooks {
    // UnlockManager::InitUnlockInformation.
    static std::function<void(const GameData&)> initUnlockInformation;
    // Vault::gratuityCoefficient_A and _B; the values are also kept below.
    static std::function<void(float, float)> setVaultCoefficients;
    // Cemetery::VIPnumber; 0 when not set.
    static std::function<int()> vipNumber;
    // The coefficients as last copied by a load (1 at start, as the vault's statics).
    static float gratuityCoefficient_A;
    static float gratuityCoefficient_B;
    static void Reset();
};
