/*
 * Turns a building's configuration rows and saved levels into the records the upgrade panel shows,
 * and reports by event whether something can be upgraded. InitValue loads the rows, the level
 * bounds and one record per data id; the later updates rewrite those records in place.
 * UpdateBuilingValue renews the building's own record from the level sum m_iCurAllLevel, and
 * UpdateViewValue renews the unit records and the cost list. UpdateBuildingStatus works from what
 * those two left behind, so they have to run before it.
 */
#include "buildings/building_base.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "buildings/building_events.hpp"
#include "buildings/building_level_data.hpp"
#include "buildings/lock/lock_ui.hpp"
#include "data/data_center.hpp"
#include "data/language_manager.hpp"
#include "devtools/gm.hpp"
#include "engine/engine.hpp"
#include "engine/preference_store.hpp"
#include "framework/g.hpp"
#include "framework/game_events.hpp"
#include "framework/log.hpp"
#include "framework/logic_node_mgr.hpp"
#include "framework/pref_keys.hpp"
#include "framework/stored_star.hpp"
#include "game/world.hpp"
#include "progression/director_manager.hpp"

namespace {

std::string Translate(const std::string& key) {
    return LanguageManager::Instance().GetNewLanguage(key);
}

// A float in the shortest form that reads back the same ("2.5", "3").
std::string FloatText(float value) {
    // 32 characters hold the shortest form of any float. to_chars writes no terminating zero, so
    // the string is built from the start and the end.
    char text[32];
    auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

// A float with at most two decimals, trailing zeros dropped ("0.5", "2").
std::string TwoDecimals(float value) {
    return FloatText(std::round(value * 100.0f) / 100.0f);
}

}  // namespace

// self_ is a shared cell that holds this object's address. Callbacks keep it weakly and can so
// find out that the building is gone.
BuildingBase::BuildingBase() : self_(std::make_shared<BuildingBase*>(this)) {}

// A callback that has just locked the cell keeps it alive beyond this object, so the address
// inside has to be cleared as well.
BuildingBase::~BuildingBase() {
    *self_ = nullptr;
}

World* BuildingBase::Game() {
    return World::Current();
}

int BuildingBase::Stars() const {
    return StoredStar(WorldContext::CurrentWorld());
}

int BuildingBase::MinLevel(int dataID) const {
    // An id without bounds gives 0, here and in MaxLevel, so UpdateUnitValue then clamps its level
    // to 0.
    auto it = unitDataIDMinLevelDic.find(dataID);
    return it == unitDataIDMinLevelDic.end() ? 0 : it->second;
}

int BuildingBase::MaxLevel(int dataID) const {
    auto it = unitDataIDMaxLevelDic.find(dataID);
    return it == unitDataIDMaxLevelDic.end() ? 0 : it->second;
}

// The pointer leads into unitViewModles and holds until the next InitValue, which clears and
// resizes that vector.
UnitViewModle* BuildingBase::FindUnitRecord(int dataID) {
    auto it = dataIDModleIndex.find(dataID);
    return it == dataIDModleIndex.end() ? nullptr : &unitViewModles[it->second];
}

// ---- loading ----

void BuildingBase::InitValue(int buidingID) {
    const World* game = Game();
    // Without a world the money counts as 0: the records are still built, but a unit with a price
    // above 0 shows as not affordable.
    curMoney = game ? game->wallet().money() : 0;
    m_iCurAllLevel = 0;
    costOverride_.reset();

    const GameData* gd = DataCenter::Instance().gd.get();
    buildingDataBuffer = BuildingModle{};
    buildingDataBuffer.buildingID = buidingID;
    if (gd && gd->idBuilingDict.count(buidingID))
        buildingDataBuffer = gd->idBuilingDict.at(buidingID);
    else
        Log::Error("BuildingBase::InitValue: no building row " + std::to_string(buidingID));
    buildingDataTable = BuildingLevelData::GetBuildingData(buidingID, m_bIsBuildingMaxLevel);
    if (!buildingDataTable)
        Log::Error("BuildingBase::InitValue: no level row of building " +
                   std::to_string(buidingID));
    // Has to come before the records are filled, because UpdateUnitValue clamps each saved level
    // to these bounds.
    UpdateMaxMinLevelDic();

    dataIDModleIndex.clear();
    unitViewModles.clear();
    if (buildingDataTable) {
        const std::vector<int>& ids = buildingDataTable->unitDataIDList;
        unitViewModles.resize(ids.size());
        for (std::size_t i = 0; i < ids.size(); ++i) {
            // UpdateUnitValue may itself add 1 to m_iCurAllLevel for a unit it opens free of
            // charge, and then returns the saved level 0. The right side of += is evaluated first
            // since C++17, so that 1 is not lost.
            m_iCurAllLevel += UpdateUnitValue(ids[i], unitViewModles[i]);
            dataIDModleIndex[unitViewModles[i].uID] = i;
        }
    }

    const int unlockStar = buildingDataTable ? buildingDataTable->unlockStar : 0;
    buildingViewModle = BuildingViewModle(
        buidingID, buildingDataBuffer.name, buildingDataBuffer.LanguageId,
        std::to_string(BuildingLevelData::GetLevelByID(buidingID, 1)), 0, m_bIsBuildingMaxLevel,
        buildingDataTable ? buildingDataTable->upgradeCost : 0, unlockStar);
    // The record travels in the panel events with this callback inside and may outlast the
    // building; the weak reference then makes the call do nothing.
    std::weak_ptr<BuildingBase*> self = self_;
    buildingViewModle.updateMsgCallback = CallBack<bool>([self](bool show) {
        if (auto model = self.lock(); model && *model) (*model)->UpdateUIView(show, 0, false);
    });
    // A first value from the stars alone; UpdateBuilingValue renews it once the progress is full.
    buildingViewModle.bIsUnlock = Stars() >= unlockStar;
    LockUI::UpdateStatus(buidingID, BuildingLevelData::GetLevelByID(buidingID, 1));
}

void BuildingBase::UpdateMaxMinLevelDic() {
    if (!buildingDataTable) return;
    const BuildingDataTable& row = *buildingDataTable;
    for (std::size_t i = 0; i < row.unitDataIDList.size(); ++i) {
        const int dataID = row.unitDataIDList[i];
        // The three lists of the row belong together by index. An id beyond either bounds list
        // gets 0 to 0, which pins it at level 0 and makes it count as fully upgraded.
        if (i >= row.minLevel.size() || i >= row.maxLevel.size()) {
            Log::Error("BuildingBase: no level bounds of data id " + std::to_string(dataID) +
                       " in building " + std::to_string(buildingDataBuffer.buildingID));
            unitDataIDMinLevelDic[dataID] = 0;
            unitDataIDMaxLevelDic[dataID] = 0;
            continue;
        }
        unitDataIDMinLevelDic[dataID] = row.minLevel[i];
        unitDataIDMaxLevelDic[dataID] = row.maxLevel[i];
    }
}

// ---- records ----

int BuildingBase::UpdateUnitValue(int dataID, UnitViewModle& record) {
    // Starting from an empty record keeps texts of the last refresh from lingering. An id without
    // a unit row leaves with only uID set and adds 0 to the level sum.
    record = UnitViewModle{};
    record.uID = dataID;
    const UnitData* row = BuildingLevelData::FindUnitData(dataID);
    if (!row) return 0;
    const GameData& gd = *DataCenter::Instance().gd;
    UnitModle modle;
    modle.unitID = row->unitID;
    if (auto it = gd.idUnitModleDict.find(row->unitID); it != gd.idUnitModleDict.end())
        modle = it->second;
    else
        Log::Error("BuildingBase: no unit row " + std::to_string(row->unitID));
    const auto type = static_cast<DataType>(row->dataType);
    const bool canBuy = BuildingLevelData::PredecessorEnable(dataID);
    const int min = MinLevel(dataID);
    const int max = MaxLevel(dataID);

    // With bounds 0 to 10 a saved 14 counts as 10. The inner max keeps the upper bound from lying
    // below the lower one, which std::clamp does not allow.
    const int saved =
        std::clamp(BuildingLevelData::GetLevelByDataID(dataID), min, std::max(min, max));
    int level = saved;
    int cost = BuildingLevelData::GetItemCost(type, row->upgradeDataID, level);
    int reached = level;
    // A unit not bought yet costs its unlock price. With a price of 0 it is opened right here: the
    // level is stored, the level sum grows by 1 and the record shows level 1 with the cost of the
    // next upgrade. If the level cannot be added, it stays at 0.
    if (canBuy && level == 0) {
        cost = row->unlockCost;
        reached = 0;
        if (row->unlockCost == 0 && BuildingLevelData::AddLevelByDataID(dataID)) {
            ++m_iCurAllLevel;
            level = reached = 1;
            cost = BuildingLevelData::GetItemCost(type, row->upgradeDataID, 1);
        }
    }
    // Applied after either kind of price is chosen, so the cost shown, uIsEnough and the cost list
    // agree on the reduced amount.
    if (const World* game = Game()) cost = game->wallet().AdsReduceCosts(cost);

    record.uUnitID = row->unitID;
    // Units that come in several copies get a number, the remainder of data id by unit id: data id
    // 1203 of unit 1200 shows 3. A unit id of 0 would divide by zero and gives 0 instead.
    record.uName =
        Translate(modle.LanguageId) +
        (modle.IsSingle ? "" : " " + std::to_string(row->unitID ? dataID % row->unitID : 0));
    const std::string buyText = modle.buyDescribe.empty() ? "" : Translate(modle.buyDescribe);
    record.uDescribe = level > 0 || buyText.empty() ? Translate(modle.describe) : buyText;
    record.uIcon = level > 0 || modle.lockIcon.empty() ? modle.icon : modle.lockIcon;
    record.uLevel = std::to_string(level) + "/" + std::to_string(max);
    // Testing for the maximum first also avoids a division by zero when both bounds are equal.
    // Between 10 and 20, level 15 gives 0.5.
    record.uProgress =
        reached >= max ? 1.0f : static_cast<float>(level - min) / static_cast<float>(max - min);
    record.uUpgradeCost = cost;
    record.uCurEarn = CurEarn(type, row->upgradeDataID, level, modle.unitID);
    record.uNextEarn =
        level + 1 == max ? "MAX" : CurEarn(type, row->upgradeDataID, level + 1, modle.unitID);
    record.uNextAdd = reached < max ? NextAdd(type, row->upgradeDataID, level) : "";
    record.uIsUnlock = canBuy;
    record.uIsMaxLevel = reached >= max;
    record.uIsEnough = curMoney >= cost;
    record.uIsBuy = level > 0;
    // The call also fills the record's manager id and the manager level that is still needed.
    record.uIsManagerLimit =
        !IsCanUpgrade(modle.upgradelimitId, level, record.uLimitManagetLv, record.uLimitManagerID);
    record.uIsBeUsed = false;
    // The flag is only raised here; UpdateViewValue lowers it before going through the units, so
    // one affordable unit is enough to leave it set.
    if (record.uIsEnough && !record.uIsMaxLevel) m_bIsUnitCanUpgrade = true;
    // This is the level before a free opening, since that opening has already been added to
    // m_iCurAllLevel above.
    return saved;
}

std::string BuildingBase::CurEarn(DataType type, int table, int level, int unitId) const {
    switch (type) {
        case DataType::Charage:
            return G::FormatNum(BuildingLevelData::GetCharge(table, level));
        case DataType::Time:
            return FloatText(BuildingLevelData::GetTime(table, level)) + "s";
        case DataType::Speed:
            return FloatText(BuildingLevelData::GetSpeed(table, level)) + "m/s";
        case DataType::UnlckCount: {
            const auto& initial = DataCenter::Instance().gd->unitIDInitValueDic;
            auto it = initial.find(unitId);
            // The total at a level is the unit's initial value plus the gains of the rows below
            // that level: initial 2 with gains 1 and 4 in rows 1 and 2 makes 7 at level 3. Level 0
            // gives 0.
            int n = level > 0 && it != initial.end() ? it->second : 0;
            for (int l = 1; l <= level - 1; ++l)
                n += BuildingLevelData::GetUnlcokCount(table, l);
            return G::FormatNum(n);
        }
        default:
            return "";
    }
}

std::string BuildingBase::NextAdd(DataType type, int table, int level) const {
    switch (type) {
        case DataType::Charage: {
            const int next = BuildingLevelData::GetCharge(table, level + 1);
            // A next value of 0 is taken as no further level, here and in the other cases, and
            // gives no text.
            if (next == 0) return "";
            return "(+" + G::FormatNum(next - BuildingLevelData::GetCharge(table, level)) + ")";
        }
        case DataType::Time: {
            const float cur = BuildingLevelData::GetTime(table, level);
            const float next = BuildingLevelData::GetTime(table, level + 1);
            if (next == 0) return "";
            // A time can shrink with the level, so the sign follows the direction: from 2.5 to 2
            // gives "(-0.5)".
            const char* sign = cur > next ? "-" : cur < next ? "+" : "";
            return "(" + std::string(sign) + TwoDecimals(std::fabs(next - cur)) + ")";
        }
        case DataType::Speed: {
            const float cur = BuildingLevelData::GetSpeed(table, level);
            const float next = BuildingLevelData::GetSpeed(table, level + 1);
            if (next == 0) return "";
            return "(+" + TwoDecimals(std::fabs(next - cur)) + ")";
        }
        case DataType::UnlckCount:
            if (BuildingLevelData::GetUnlcokCount(table, level + 1) == 0) return "";
            // The gain shown is the current level's row, in step with CurEarn, where moving from
            // level 2 to 3 adds row 2. The next row only serves to tell whether there is a further
            // level.
            return "(+" + G::FormatNum(std::abs(BuildingLevelData::GetUnlcokCount(table, level))) +
                   ")";
        default:
            return "";
    }
}

bool BuildingBase::IsCanUpgrade(int limitId, int curLv, int& limitLv, int& managerId) {
    // Both outputs are set before the first return, so a caller can read them whatever the result;
    // a limitLv of 0 means that no manager level is asked for.
    limitLv = 0;
    managerId = 1;
    // Units without a limit row, and all units until the manager guide's key is stored, are free
    // to upgrade.
    if (limitId <= 0 ||
        engine::PreferenceStore::Current().GetInt(PrefKeys::GuideOpenManager, -1) == -1)
        return true;
    const GameData* gd = DataCenter::Instance().gd.get();
    const UnitUpgradeLimit* found = nullptr;
    if (gd)
        if (auto it = gd->idUnitUpgradeLimitDict.find(limitId);
            it != gd->idUnitUpgradeLimitDict.end())
            found = &it->second;
    if (!found) {
        Log::Error("BuildingBase::IsCanUpgrade: no upgrade limit row " + std::to_string(limitId));
        return true;
    }
    const UnitUpgradeLimit& row = *found;
    const DirectorManager& managers = DirectorManager::Instance();
    managerId = row.managerId;
    // A manager the player cannot hire in this world never holds the unit back.
    if (!managers.WorksInWorld(row.managerId)) return true;
    const int d = managers.GetDiretorLevel(row.managerId);
    // The first step whose manager level is not reached decides, so the order of the steps
    // matters. With manager levels 1, 3, 5 and unit limits 10, 20, 30, a manager at level 2 stops
    // at the second step: limitLv becomes 3 and the unit may rise while it is below 20. Past the
    // last step nothing holds it back.
    for (std::size_t i = 0; i < row.managerLv.size() && i < row.limitLv.size(); ++i) {
        if (d < row.managerLv[i]) {
            limitLv = row.managerLv[i];
            return curLv < row.limitLv[i];
        }
    }
    return true;
}

void BuildingBase::UpdateBuilingValue() {
    int sMin = 0, sMax = 0;
    if (buildingDataTable) {
        for (int v : buildingDataTable->minLevel)
            sMin += v;
        for (int v : buildingDataTable->maxLevel)
            sMax += v;
    }
    // Progress is the level sum placed between the summed bounds: 15 between 0 and 20 gives 0.75.
    // Equal sums count as full, which also avoids a division by zero.
    const float p =
        m_bIsBuildingMaxLevel || sMax == sMin
            ? 1.0f
            : static_cast<float>(m_iCurAllLevel - sMin) / static_cast<float>(sMax - sMin);
    buildingViewModle.SetProgress(p);
    const World* game = Game();
    buildingViewModle.bIsEnough =
        game && game->wallet().coins() >= buildingViewModle.bNeedResources;
    const int stars = Stars();
    const int unlockStar = buildingViewModle.bNeedUnlockStar;
    // Below full progress the flag keeps its earlier value. The 5 extra stars of the developer
    // switch count for this flag only; the test after it uses the real number.
    if (p >= 1.0f)
        buildingViewModle.bIsUnlock = (GM::cancelStars ? stars + 5 : stars) >= unlockStar;
    m_bIsBuildingCanUpgrade =
        stars >= unlockStar && buildingViewModle.bIsEnough && p >= 1.0f && !m_bIsBuildingMaxLevel;
}

void BuildingBase::UpdateViewValue() {
    unitCostList.clear();
    m_bIsUnitCanUpgrade = false;
    const World* game = Game();
    // Read before the records are renewed, because uIsEnough compares each cost with this amount.
    curMoney = game ? game->wallet().money() : 0;
    if (!buildingDataTable) return;
    for (int dataID : buildingDataTable->unitDataIDList) {
        UnitViewModle* record = FindUnitRecord(dataID);
        if (!record) continue;
        UpdateUnitValue(dataID, *record);
        // Units still locked or already at their maximum stay off the list, so a low price of
        // theirs cannot make the building report an upgrade.
        if (record->uIsUnlock && !record->uIsMaxLevel)
            unitCostList.push_back(static_cast<float>(record->uUpgradeCost));
    }
}

void BuildingBase::UpdateBuildingMessage() {
    // Renews both kinds of record without sending an event; UpdateUIView does the same work and
    // then tells the panel.
    UpdateBuilingValue();
    UpdateViewValue();
}

void BuildingBase::UpdateBuildingStatus() {
    const World* game = Game();
    curMoney = game ? game->wallet().money() : 0;
    // Compares fresh money with the costs kept by the last UpdateViewValue, so a change of money
    // needs no rebuilt records. An empty list gives false.
    const bool unitReady = std::any_of(unitCostList.begin(), unitCostList.end(),
                                       [this](float cost) { return cost <= curMoney; });
    const BuildingViewModle& b = buildingViewModle;
    const bool buildingReady =
        b.bIsEnough && b.bProgress >= 1.0f && !b.bIsMaxLevel && Stars() >= b.bNeedUnlockStar;
    LogicNodeMgr::Instance().SendNow(
        GameEvents::BuildingStatus{GetBuildingID(), unitReady || buildingReady});
}

void BuildingBase::UpdateUIView(bool isShow, int selectUnitTag, bool isSelecteMangager) {
    UpdateBuilingValue();
    UpdateViewValue();
    // Has to be set before the event goes out, since the panel gets the selected tag inside the
    // record.
    buildingViewModle.bCurSelecteTag = selectUnitTag;
    if (isShow)
        LogicNodeMgr::Instance().SendNow(GameEvents::ShowUpgradePanel{
            buildingViewModle, unitViewModles, CallBack<>(), isSelecteMangager});
    else
        LogicNodeMgr::Instance().SendNow(
            GameEvents::UpdateUpgradePanel{buildingViewModle, unitViewModles});
}

// ---- camera targets ----

bool BuildingBase::TryGetBuildingUnlockDataIdByUnitId(int unitIdd, int& dataID) {
    // Prefers the first available record of the unit whose saved level is 0, else takes the last
    // available one. With 101 at level 2 and 102 and 103 at 0 it gives 102; with all three bought,
    // 103. With no available record dataID stays 0 and the result is false.
    dataID = 0;
    bool considered = false;
    for (const UnitViewModle& record : unitViewModles) {
        if (record.uUnitID != unitIdd || !record.uIsUnlock) continue;
        considered = true;
        dataID = record.uID;
        if (BuildingLevelData::GetLevelByDataID(record.uID) == 0) return true;
    }
    return considered;
}

bool BuildingBase::TryGetBuildingMaxLevelDataIdByUnitId(int unitIdd, int& dataID) {
    dataID = 0;
    int best = 0, bestLevel = 0, last = 0;
    for (const UnitViewModle& record : unitViewModles) {
        if (record.uUnitID != unitIdd || !record.uIsUnlock) continue;
        last = record.uID;
        const int level = BuildingLevelData::GetLevelByDataID(record.uID);
        // The strict comparison keeps the first of equal levels: 3, 5, 5 picks the second record.
        // If every level is 0, best stays 0 and the last available record is used.
        if (level > bestLevel) {
            best = record.uID;
            bestLevel = level;
        }
    }
    dataID = best ? best : last;
    return dataID != 0;
}
