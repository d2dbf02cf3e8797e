/*
 * Turns loaded configuration records into the live record: per-world members come from a world
 * file, A/B variants overwrite chosen parts, and Init then derives the lookups and scales the
 * charges. The lookups hold copies of rows, so InitGameSceneData and those ReplaceData calls whose
 * arrays have a lookup belong before Init. Init also reaches outside the record: it calls the
 * hooks, sets static coefficients and the charge ratio, and reads the profit file and star sums of
 * world variants.
 */
#include "data/game_data.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "data/ab_test.hpp"
#include "data/data_center.hpp"
#include "engine/log.hpp"

const LevelData GameData::FakeLevelData{};

// Init calls this once the level-unlock track is built, but before the world, building and chest
// lookups are refilled, so the hook must not rely on those.
std::function<void(const GameData&)> GameDataHooks::initUnlockInformation;
std::function<void(float, float)> GameDataHooks::setVaultCoefficients;
std::function<int()> GameDataHooks::vipNumber;
float GameDataHooks::gratuityCoefficient_A = 1.0f;
float GameDataHooks::gratuityCoefficient_B = 1.0f;

void GameDataHooks::Reset() {
    initUnlockInformation = nullptr;
    setVaultCoefficients = nullptr;
    vipNumber = nullptr;
    gratuityCoefficient_A = 1.0f;
    gratuityCoefficient_B = 1.0f;
}

// Pairs each table's JSON name and building id with a pointer to member, so one list serves the
// world copy, the A/B replacement and the lookup by id. A table without a row here is passed over
// by all three. The name must equal the one in Fields, since Has compares it with the names found
// in the JSON.
const std::vector<GameData::BuildingTableRef>& GameData::BuildingTables() {
    static const std::vector<BuildingTableRef> tables{
        {"parkingTable", BuildingType::Parking, &GameData::parkingTable},
        {"hallTable", BuildingType::Hall, &GameData::hallTable},
        {"farewellTable", BuildingType::Farewell, &GameData::farewellTable},
        {"embalmingTable", BuildingType::Embalming, &GameData::embalmingTable},
        {"cemeteryTable", BuildingType::Cemetery, &GameData::cemeteryTable},
        {"staffTable", BuildingType::Staff, &GameData::staffTable},
        {"vaultTable", BuildingType::Vault, &GameData::vaultTable},
        {"memorialTable", BuildingType::Memorial, &GameData::memorialTable},
        {"cremationTable", BuildingType::Cremation, &GameData::cremationTable},
        {"cremationIdleTable", BuildingType::CremationIdle, &GameData::cremationIdleTable},
        {"boneAshTable", BuildingType::BoneAsh, &GameData::boneAshTable},
        {"whiteCarTable", BuildingType::WhiteCar, &GameData::whiteCarTable},
        {"subsidiaryCemeteryTable", BuildingType::SubsidiaryCemetery,
         &GameData::subsidiaryCemeteryTable},
        {"ShipyardTable", BuildingType::Shipyard, &GameData::ShipyardTable},
        {"SaluteStandTable", BuildingType::SaluteStand, &GameData::SaluteStandTable},
        {"BartizanTable", BuildingType::Bartizan, &GameData::BartizanTable},
        {"CarriageTable", BuildingType::Carriage, &GameData::CarriageTable},
    };
    return tables;
}

// Id 18 gives cremationTable; 22, Special, has no row and gives nullptr. The pointer leads into
// this record, so it must not outlive it.
const std::vector<BuildingDataTable>* GameData::BuildingTable(int buildingId) const {
    for (const BuildingTableRef& ref : BuildingTables())
        if (static_cast<int>(ref.building) == buildingId) return &(this->*ref.table);
    return nullptr;
}

namespace {

// The per-world members of a world file, copied or moved (as `from` is given) into `to`.
template <class From>
void TakeSceneMembers(GameData& to, From&& from) {
    // std::forward is repeated on one object, but each expression reaches a different member:
    // given an rvalue, each member is moved from once; given a const reference, it is copied.
    to.offlineConfig = std::forward<From>(from).offlineConfig;
    to.speedSettingData = std::forward<From>(from).speedSettingData;
    to.timeSettingData = std::forward<From>(from).timeSettingData;
    to.costSettingData = std::forward<From>(from).costSettingData;
    to.propmsg = std::forward<From>(from).propmsg;
    to.guideTalls = std::forward<From>(from).guideTalls;
    to.buildingModle = std::forward<From>(from).buildingModle;
    to.unitModle = std::forward<From>(from).unitModle;
    to.unitData = std::forward<From>(from).unitData;
    to.unitUpgradeLimits = std::forward<From>(from).unitUpgradeLimits;
    // No Has test here: a table that is empty in the world file empties the live one, so no rows
    // of the previous world remain.
    for (const GameData::BuildingTableRef& ref : GameData::BuildingTables())
        to.*ref.table = std::forward<From>(from).*ref.table;
    to.upgradeChargeTables = std::forward<From>(from).upgradeChargeTables;
    to.upgradeTimeTables = std::forward<From>(from).upgradeTimeTables;
    to.upgradeSpeedTables = std::forward<From>(from).upgradeSpeedTables;
    to.upgradeUnlockCountTables = std::forward<From>(from).upgradeUnlockCountTables;
    to.repairTable = std::forward<From>(from).repairTable;
    to.repairEventTable = std::forward<From>(from).repairEventTable;
    to.starRewards = std::forward<From>(from).starRewards;
    to.starLevelRelationConfig = std::forward<From>(from).starLevelRelationConfig;
    to.adsmessage = std::forward<From>(from).adsmessage;
    to.originBuildData = std::forward<From>(from).originBuildData;
    to.Adsratiomsg = std::forward<From>(from).Adsratiomsg;
    to.userControl = std::forward<From>(from).userControl;
    to.missionUnlockSetting = std::forward<From>(from).missionUnlockSetting;
    to.sceneModuleUnlockDatas = std::forward<From>(from).sceneModuleUnlockDatas;
    to.sumValueUnlockSetting = std::forward<From>(from).sumValueUnlockSetting;
    to.cameraBoundary = std::forward<From>(from).cameraBoundary;
    to.sceneSetting = std::forward<From>(from).sceneSetting;
    // Runs on the rows `to` now holds, after the copy or move, so a const source stays unchanged.
    // Init later copies these tables into their lookup as they are.
    for (UpgradeUnlockCountTable& table : to.upgradeUnlockCountTables)
        table.Init();
}

}  // namespace

// presentMembers and the lookups are not taken over: Has keeps its earlier answers, and Init must
// follow before the lookups show the new world.
void GameData::InitGameSceneData(const GameData& g) {
    TakeSceneMembers(*this, g);
}

void GameData::InitGameSceneData(GameData&& g) {
    TakeSceneMembers(*this, std::move(g));
}

// A table is replaced whole, and only if the variant names it. A variant holding just hallTable
// leaves the other 16 alone; without the Has test their empty defaults would wipe the live rows.
void GameData::ReplaceData_building_upgrade(const GameData& g) {
    for (const BuildingTableRef& ref : BuildingTables()) {
        if (!g.Has(ref.member)) continue;
        this->*ref.table = g.*ref.table;
        engine::LogInfo(std::string(ref.member) + ":已更改(A/B Test)");
    }
}

void GameData::ReplaceData_mission_collection(const GameData& g) {
    if (g.Has("collectionRelicsRewards")) {
        collectionRelicsRewards = g.collectionRelicsRewards;
        engine::LogInfo("collectionRelicsRewards:已更改(A/B Test)");
    }
    if (g.Has("collectionCustomerRewards")) {
        collectionCustomerRewards = g.collectionCustomerRewards;
        engine::LogInfo("collectionCustomerRewards:已更改(A/B Test)");
    }
}

void GameData::ReplaceData_chest_manager(const GameData& g) {
    if (!g.Has("chests")) return;
    chests = g.chests;
    engine::LogInfo("chests:已更改(A/B Test)");
}

void GameData::ReplaceData_manager_diomond(const GameData& g) {
    if (!g.Has("diamondsValue")) return;
    const DiamondsValue& v = g.diamondsValue;
    // All three must be positive or none is taken: coin 5, rareCard 0, epicCard 9 leaves the live
    // values as they were.
    if (v.coin > 0 && v.rareCard > 0 && v.epicCard > 0) {
        diamondsValue = v;
        engine::LogInfo("diamondsValue:已更改(A/B Test)");
    }
}

void GameData::ReplaceData_x2diomond(int DoubleDiamonds) {
    Adsratiomsg.DoubleDiamonds = static_cast<float>(DoubleDiamonds);
    engine::LogInfo("DoubleDiamonds:已更改(A/B Test)");
}

// With four rows, id 4 changes index 3, while 0 and 5 change nothing. `id >= 1` is tested before
// the cast, which would turn a negative id into a huge unsigned value. adsmessageDict is keyed by
// AdsID and shows the change only after Init.
void GameData::ReplaceData_Adsmessage_ResurrectionTime(int id, int time) {
    // `id` is the position (1-based) in the array, not an AdsID.
    if (id >= 1 && static_cast<std::size_t>(id) <= adsmessage.size())
        adsmessage[id - 1].ResurrectionTime = time;
}

void GameData::ReplaceData_Adsmessage_NoAdsResurrectionTime(int id, int time) {
    if (id >= 1 && static_cast<std::size_t>(id) <= adsmessage.size())
        adsmessage[id - 1].noAdsResurrectionTime = time;
}

void GameData::ReplaceData_Adsmessage_Lock(int id) {
    if (id >= 1 && static_cast<std::size_t>(id) <= adsmessage.size())
        adsmessage[id - 1].openAds = false;
}

void GameData::ReplaceData_DailyLoginData(const GameData& g) {
    if (!g.Has("dailyLoginData")) return;
    dailyLoginData = g.dailyLoginData;
    engine::LogInfo("dailyLoginData:已更改(A/B Test)");
}

namespace {

// Clearing first lets Init run again for another world without keeping rows only the earlier one
// had. The map stores copies, so later edits to `rows` do not reach it.
template <class Map, class Vec, class Key>
void Fill(Map& map, const Vec& rows, Key key) {
    map.clear();
    for (const auto& row : rows)
        map[key(row)] = row;  // a later row replaces an earlier one
}

// Star-level sums of diamonds or of coins from the variant file of the world being loaded.
void CopyStarSums(GameData& gd, int abValue, bool diamonds) {
    const std::string folder = AbData::GetPath(abValue);
    // A value that names no folder names the base world file itself, whose values the live rows
    // already hold: nothing to read.
    if (folder == "GameData/") return;
    DataCenter& dc = DataCenter::Instance();
    const GameData* variant =
        dc.Variant(folder + "game_scene_data_" + std::to_string(dc.gameDataId));
    if (!variant || !variant->Has("starLevelRelationConfig")) return;
    auto& live = gd.starLevelRelationConfig;
    const auto& other = variant->starLevelRelationConfig;
    // Rows are paired by position, not by StartLevel, up to the shorter array: with 10 live rows
    // and 8 variant rows, the last two keep their sums.
    for (std::size_t i = 0; i < live.size() && i < other.size(); ++i) {
        if (diamonds)
            live[i].OneSumDiamonds = other[i].OneSumDiamonds;
        else
            live[i].OneSumCoins = other[i].OneSumCoins;
    }
}

void ProfitDataInit(GameData& gd, ProfitData& p, int incomeNum, int moneyNum, int diamondNum,
                    int coinNum, int timemachineIndex) {
    // An index that finds no ratio keeps the value the file gives (1 when it gives none).
    if (incomeNum >= 0 && static_cast<std::size_t>(incomeNum) < p.incomeRatio.size()) {
        p.income = p.incomeRatio[incomeNum];
        // Written as a negation so that NaN is caught as well; `p.income <= 0` would be false for
        // it.
        if (!(p.income > 0)) {
            p.income = 1;
            engine::LogError("调整abtest:income失败！不可以为非正数");
        }
        // Must be set before Init reaches step 9, where the charge tables are scaled by it.
        UpgradeChargeTable::chargeRatio = p.income;
    } else {
        // Without a ratio of this load the charges are not scaled, as in a fresh process, rather
        // than by the ratio an earlier load of the process chose.
        UpgradeChargeTable::chargeRatio = 1;
    }
    if (moneyNum >= 0 && static_cast<std::size_t>(moneyNum) < p.moneyRatio.size())
        p.money = p.moneyRatio[moneyNum];
    if (timemachineIndex >= 0 &&
        static_cast<std::size_t>(timemachineIndex) < p.timemachineRatio.size())
        p.timemachine = p.timemachineRatio[timemachineIndex];
    // diamondNum and coinNum pick a variant folder each; they are not indexes into a ratio array
    // like the three values above.
    CopyStarSums(gd, diamondNum, true);
    CopyStarSums(gd, coinNum, false);
}

}  // namespace

// The order of steps matters: the profit step changes the star rows and the charge ratio, so it
// precedes the charge tables and refills the star lookup. DataCenter's gameDataId must already
// name the current world, because the star sums come from that world's variant.
void GameData::Init() {
    // 1.
    Fill(levelDict, levels, [](const LevelData& r) { return r.id; });
    Fill(unlockDatasDict, unlockDatas, [](const UnlockData& r) { return r.id; });
    Fill(adsmessageDict, adsmessage, [](const ADSMessage& r) { return r.AdsID; });
    Fill(starLevelRelationConfigDict, starLevelRelationConfig,
         [](const StarLevelRelationConfig& r) { return r.StartLevel; });
    // 2. The level-unlock track: sorted by order, then id; ranked rows get a running level.
    unlockDataList = unlockDatas;
    // Rows with equal order and id keep their file order. Rows with order 0 or below come first
    // and keep the level the file gave them.
    std::stable_sort(unlockDataList.begin(), unlockDataList.end(),
                     [](const UnlockData& a, const UnlockData& b) {
                         if (a.order != b.order) return a.order < b.order;
                         return a.id < b.id;
                     });
    // Levels start at 1 and needLevel adds up: ranked rows needing 2 and 3 get levels 3 and 6.
    // Only unlockDataList receives them; unlockDatas and unlockDatasDict keep the file's levels.
    long long running = 1;
    for (UnlockData& row : unlockDataList) {
        if (row.order <= 0) continue;
        running += row.needLevel;
        // The sum is 64-bit so that adding needLevel values does not overflow int; it is cut to
        // the int range only when stored.
        row.level = static_cast<int>(std::clamp<long long>(running, INT32_MIN, INT32_MAX));
    }
    // 3.
    if (GameDataHooks::initUnlockInformation) GameDataHooks::initUnlockInformation(*this);
    // 4.
    GameDataHooks::gratuityCoefficient_A = userControl.gratuityCoefficientA;
    GameDataHooks::gratuityCoefficient_B = userControl.gratuityCoefficientB;
    if (GameDataHooks::setVaultCoefficients)
        GameDataHooks::setVaultCoefficients(userControl.gratuityCoefficientA,
                                            userControl.gratuityCoefficientB);
    // 5.
    Fill(worldMessageDic, worldConfigs, [](const WorldConfig& r) { return r.id; });
    // 6. Initial item counts of 15 units.
    const OriginBuildData& o = originBuildData;
    // The whole map is replaced, so no count of an earlier world stays. Each key divided by 100
    // gives a BuildingType value: 1402 / 100 is 14, Cemetery.
    unitIDInitValueDic = {
        {1501, o.staffLoungeCount},
        {1201, o.churchSeatCount},
        {1401, o.cemeteryRowCount},
        {1402, o.cemeteryColumnCount},
        {1405, o.cemetertBusCount},
        {1601, o.vaultMoney},
        {2002, o.boneAshSize},
        {2101, o.whiteCar},
        {1901, o.cremationIdleSeat},
        {2301, o.subsidiaryCemeteryRowCount},
        {2302, o.subsidiaryCemeteryColumnCount},
        {2501, o.portSeatCount},
        {2401, o.portShipCount},
        {2601, o.portBartizanCount},
        {2701, o.portCarCount},
    };
    // 7.
    Fill(idBuilingDict, buildingModle, [](const BuildingModle& r) { return r.buildingID; });
    Fill(idUnitModleDict, unitModle, [](const UnitModle& r) { return r.unitID; });
    Fill(idUnitDict, unitData, [](const UnitData& r) { return r.id; });
    Fill(idTimeTableDict, upgradeTimeTables, [](const UpgradeTimeTable& r) { return r.id; });
    Fill(idSpeedTableDict, upgradeSpeedTables, [](const UpgradeSpeedTable& r) { return r.id; });
    Fill(idUnlockCountTableDict, upgradeUnlockCountTables,
         [](const UpgradeUnlockCountTable& r) { return r.id; });
    Fill(idUnitUpgradeLimitDict, unitUpgradeLimits, [](const UnitUpgradeLimit& r) { return r.id; });
    Fill(chestDic, chests, [](const TreasureChestData& r) { return r.id; });
    Fill(chestItemDic, chestItems, [](const ChestItem& r) { return r.id; });
    Fill(chestBlacklistDic, chestBlacklists, [](const ChestBlacklist& r) { return r.chestType; });
    Fill(collectionCustomerDict, collectionCustomer, [](const Collectionmsg& r) { return r.Id; });
    Fill(collectionRelicsDict, collectionRelics, [](const Collectionmsg& r) { return r.Id; });
    Fill(collectionRelicsRewardsDict, collectionRelicsRewards,
         [](const CollectionRewards& r) { return r.RewardId; });
    Fill(collectionCustomerRewardsDict, collectionCustomerRewards,
         [](const CollectionRewards& r) { return r.RewardId; });
    Fill(sceneModuleUnlockDatasDict, sceneModuleUnlockDatas,
         [](const SceneModuleUnlockData& r) { return r.id; });
    Fill(starRewardDic, starRewards, [](const StarReward& r) { return r.starCount; });
    // 8. Profit ratios (the caller has checked that the file exists).
    if (auto p = DataManager::GetInstance().ReadObject<ProfitData>("GameData/profitData")) {
        profitData = std::move(*p);
        ProfitDataInit(*this, profitData, AbData::Get(AbData::income), AbData::Get(AbData::money),
                       AbData::Get(AbData::diamond), AbData::Get(AbData::coin),
                       AbData::Get(AbData::Timemachine));
        // The lookup holds copies: rebuilt so that it shows the star sums just copied in.
        Fill(starLevelRelationConfigDict, starLevelRelationConfig,
             [](const StarLevelRelationConfig& r) { return r.StartLevel; });
    }
    // 9. Charge tables: entered, then scaled by the income ratio.
    idChargeTableDict.clear();
    for (UpgradeChargeTable& table : upgradeChargeTables) {
        table.Init();
        // Copied after table.Init; the other way round the lookup would hold unscaled charges.
        idChargeTableDict[table.id] = table;
    }
    // The live array and the lookup hold the same scaled rows.
}

// Reads the list at the VIP count, held within its ends: for the list 2, 3, 5 a count of 7 gives 5
// and -1 gives 2. Without the hook the count is 0, so the first entry is used.
int GameData::GetMultipleVIPPmoney() const {
    const auto& list = Adsratiomsg.multipleVIPmoney;
    if (list.empty()) return 0;
    int vip = GameDataHooks::vipNumber ? GameDataHooks::vipNumber() : 0;
    int index = std::min(static_cast<int>(list.size()) - 1, vip);
    if (index < 0) index = 0;
    float v = list[index];
    // Converting NaN to int is undefined and std::clamp does not stop it, so non-finite values end
    // here.
    if (!std::isfinite(v)) return 0;
    // Drops the fraction, 2.9 to 2 and -2.9 to -2, and clamps in double because float cannot hold
    // 2147483647 exactly.
    return static_cast<int>(
        std::clamp(static_cast<double>(std::trunc(v)), -2147483648.0, 2147483647.0));
}

// `curLevel` is a 1-based position in levels, not a row id; levelDict serves lookups by id. The
// reference stays good only until levels is reassigned.
const LevelData& GameData::GetLevelData(int curLevel, bool /*isRange*/) const {
    if (curLevel >= 1 && static_cast<std::size_t>(curLevel) <= levels.size())
        return levels[curLevel - 1];
    return FakeLevelData;
}
