// Every shipped table loads through the game's own loader, and the cross-references hold.

#include <cstdlib>
#include <set>

#include "data/language_manager.hpp"
#include "data_test_support.hpp"

namespace {

using data_test::DataTest;

// Compared with what std::system returns, where zero means the command ran and exited with status
// 0.
constexpr int kErrorFree = 0;

// Ids 10 to 16 belong to every world; world 3 adds 23 to 27 and any other number adds 17 to 21, so
// each set holds 12 ids. The caller compares for equality, so an extra building fails just as a
// missing one does.
std::set<int> WorldBuildings(int world) {
    std::set<int> ids{10, 11, 12, 13, 14, 15, 16};
    if (world == 3)
        ids.insert({23, 24, 25, 26, 27});
    else
        ids.insert({17, 18, 19, 20, 21});
    return ids;
}

// Every record file reads without a single field error, and every member it holds is read.
template <class T>
void ExpectCleanRead(const std::string& path) {
    // Filled by the read below: it carries field errors and unknown keys separately, so each kind
    // gets its own check.
    engine::json::ReadResult result;
    auto record = DataManager::GetInstance().ReadObject<T>(path, &result);
    // A failed ASSERT returns from this helper only, so the calling test still goes on to its next
    // file.
    ASSERT_TRUE(record.has_value()) << path;
    EXPECT_TRUE(result.ok()) << result.Describe();
    for (const engine::json::UnknownKey& unknown : result.errors.unknownKeys)
        ADD_FAILURE() << path << ": " << unknown.Describe();
}

TEST_F(DataTest, EveryShippedFileReadsWithoutErrors) {
    // The global file, the per-world files and the variant folders all share one record type, so a
    // field added to GameData has to suit all nine.
    for (const char* path :
         {"GameData/game_data", "GameData/game_scene_data_1", "GameData/game_scene_data_2",
          "GameData/game_scene_data_3", "GameData/T3Test/game_data", "GameData/BTest/game_data",
          "GameData/BTest/game_scene_data_1", "GameData/BTest/game_scene_data_2",
          "GameData/BTest/game_scene_data_3"})
        ExpectCleanRead<GameData>(path);
    ExpectCleanRead<ProfitData>("GameData/profitData");
    ExpectCleanRead<ShopJsonData>("GameData/ShopData");
    ExpectCleanRead<ManagerDataFile>("GameData/managerdata");
    ExpectCleanRead<AllLanguageCorresponding>("GameData/Language_data");
    ExpectCleanRead<AllLanguagInformation>("GameData/Language_Setting");
    ExpectCleanRead<LanguageTextData>("GameData/Language_Text");
    ExpectCleanRead<NowLanguageData>("GameData/Language/English");
    ExpectCleanRead<NowLanguageData>("GameData/Language/ChineseSimplified");
    // Comes after the reads, so that it covers what any of them logged.
    EXPECT_FALSE(engine::Logger::ConsoleContains("", engine::LogLevel::Error));
}

// The number of rows a data id's upgrade table has, or -1 when the table is missing.
int TableRows(const GameData& gd, const UnitData& unit) {
    // Works for any id-to-table map: the member pointer picks which row list of the table to
    // measure. An absent id gives -1, which stays distinct from 0 for a table that is present but
    // empty.
    auto rows = [](const auto& dict, int id, auto member) -> int {
        auto it = dict.find(id);
        return it == dict.end() ? -1 : static_cast<int>((it->second.*member).size());
    };
    // The stored type is a plain int, so a number that matches no case falls through to the -1 at
    // the end.
    switch (static_cast<DataType>(unit.dataType)) {
        case DataType::Charage:
            return rows(gd.idChargeTableDict, unit.upgradeDataID,
                        &UpgradeChargeTable::chargeTables);
        case DataType::Time:
            return rows(gd.idTimeTableDict, unit.upgradeDataID, &UpgradeTimeTable::timeTables);
        case DataType::Speed:
            return rows(gd.idSpeedTableDict, unit.upgradeDataID, &UpgradeSpeedTable::speedTables);
        case DataType::UnlckCount:
            return rows(gd.idUnlockCountTableDict, unit.upgradeDataID,
                        &UpgradeUnlockCountTable::unlockCountTableMsgs);
        // This type has no table to look up. The world test asks for more than 0 rows from each
        // data id, so a data row of this type would fail there.
        case DataType::Function:
            return 0;
    }
    return -1;
}

// The parameter is the world number; each world runs as a test of its own, so a failure names the
// world it came from.
class ShippedWorld : public DataTest, public ::testing::WithParamInterface<int> {};

TEST_P(ShippedWorld, LoadsAndCrossReferences) {
    const int world = GetParam();
    prefs().SetInt("World", world);
    // Must stop the test on failure, because everything below reads through the loaded data.
    ASSERT_TRUE(dc().Load(world)) << dc().LastError();
    ASSERT_TRUE(dc().gd);
    const GameData& gd = *dc().gd;
    EXPECT_EQ(dc().gameDataId, world);
    EXPECT_EQ(data_test::CountConsole("已更改(A/B Test)"), 0);
    EXPECT_FALSE(engine::Logger::ConsoleContains("", engine::LogLevel::Error));

    // Buildings: exactly the world's buildings, each with a name row and a level table.
    std::set<int> buildings;
    for (const BuildingModle& b : gd.buildingModle)
        buildings.insert(b.buildingID);
    // The set drops repeats, so this compares which ids occur and not how often.
    EXPECT_EQ(buildings, WorldBuildings(world));
    for (int id : buildings) {
        const auto* table = gd.BuildingTable(id);
        // The level loop further down dereferences the same lookup without a check and relies on
        // this assertion having passed.
        ASSERT_NE(table, nullptr);
        // Two rows are the least that leave one upgrade to buy.
        EXPECT_GE(table->size(), 2u) << "building " << id;
    }
    // Units: each unit's building exists; each data id's unit and upgrade table exist.
    for (const UnitModle& u : gd.unitModle) {
        // A unit id is its building id times 100 plus a number: unit 1102 gives 1102 / 100 = 11,
        // so building 11 must exist.
        EXPECT_TRUE(buildings.count(u.unitID / 100)) << "unit " << u.unitID;
        // Zero or less means the unit has no upgrade limit, so there is nothing to look up.
        if (u.upgradelimitId > 0) {
            EXPECT_TRUE(gd.idUnitUpgradeLimitDict.count(u.upgradelimitId)) << u.unitID;
        }
    }
    for (const UnitData& d : gd.unitData) {
        // Data ids extend unit ids by one digit: 11021 / 10 = 1102, and 11021 / 1000 = 11 is the
        // building, which the level loop below relies on.
        EXPECT_EQ(d.id / 10, d.unitID) << "data id " << d.id;
        EXPECT_TRUE(gd.idUnitModleDict.count(d.unitID)) << "data id " << d.id;
        // Catches both a missing table (-1) and an empty one (0).
        EXPECT_GT(TableRows(gd, d), 0) << "upgrade table of " << d.id;
        if (d.predecessorDataID > 0) {
            EXPECT_TRUE(gd.idUnitDict.count(d.predecessorDataID)) << "predecessor of " << d.id;
        }
    }
    // Building levels: every listed data id exists, and its table has a row for every level
    // the building allows; ranges are consistent and every level has something to gain.
    for (int id : buildings) {
        const auto& table = *gd.BuildingTable(id);
        for (std::size_t lv = 0; lv < table.size(); ++lv) {
            const BuildingDataTable& row = table[lv];
            // Levels count from 1 without gaps, so the row at index 0 is level 1 and a row can be
            // found by level - 1.
            EXPECT_EQ(row.level, static_cast<int>(lv) + 1);
            // The three lists are parallel, with one index describing one data id, so their sizes
            // must agree before the loop indexes them together.
            ASSERT_EQ(row.unitDataIDList.size(), row.minLevel.size());
            ASSERT_EQ(row.unitDataIDList.size(), row.maxLevel.size());
            // Sums the upgrade steps this building level opens. Ranges 1 to 10 and 1 to 5 give 9 +
            // 4 = 13; if each range had equal ends the sum would be 0 and the level would offer
            // nothing.
            int span = 0;
            for (std::size_t i = 0; i < row.unitDataIDList.size(); ++i) {
                const int dataId = row.unitDataIDList[i];
                // Has to stop the test here, since at() below throws for an id that is not in the
                // map.
                ASSERT_TRUE(gd.idUnitDict.count(dataId)) << "building " << id << " " << dataId;
                EXPECT_EQ(dataId / 1000, id);
                EXPECT_LE(row.minLevel[i], row.maxLevel[i]);
                // The row count must reach the highest allowed level: a maximum of 50 needs at
                // least 50 rows.
                EXPECT_GE(TableRows(gd, gd.idUnitDict.at(dataId)), row.maxLevel[i]) << dataId;
                span += row.maxLevel[i] - row.minLevel[i];
            }
            EXPECT_GT(span, 0) << "building " << id << " level " << lv + 1;
            // The last level has no next one to pay for, so its cost is left unchecked.
            if (lv + 1 < table.size()) {
                EXPECT_GT(row.upgradeCost, 0);
            }
        }
    }
    // The data ids the game's code names.
    std::vector<int> named{10011, 10012, 10013, 10014, 11011, 11021, 11031, 11041, 11051,
                           12011, 12021, 13011, 13021, 14011, 14021, 14031, 14041, 14051,
                           14061, 14071, 14081, 15011, 15021, 15031, 15041, 16011, 16021};
    // Follows the same split as WorldBuildings: these ids start with 23 to 27 in world 3 and with
    // 17 to 21 otherwise. An id added here must go to the branch whose worlds have its building.
    if (world == 3)
        named.insert(named.end(), {23011, 23021, 23031, 23041, 23051, 23061, 24011, 24021, 25011,
                                   25021, 26011, 26021, 27011, 27021});
    else
        named.insert(named.end(), {17011, 17021, 18011, 18021, 18031, 18041, 19011, 19021, 20011,
                                   20021, 20031, 21011, 21021});
    for (int id : named)
        EXPECT_TRUE(gd.idUnitDict.count(id)) << "named data id " << id;
    // Each reception time row belongs to its receptionist.
    for (const UnitData& d : gd.unitData) {
        if (d.unitID == 1102) {
            // The lookup uses at(), so a row of unit 1102 whose predecessor is not in the map
            // throws and fails the test too.
            EXPECT_EQ(gd.idUnitDict.at(d.predecessorDataID).unitID, 1101);
        }
    }
    // Star levels 0 to 5, thresholds rising.
    ASSERT_EQ(gd.starLevelRelationConfig.size(), 6u);
    for (int s = 0; s < 6; ++s) {
        ASSERT_TRUE(gd.starLevelRelationConfigDict.count(s));
        if (s > 0) {
            // Strictly greater, so two star levels with the same threshold fail.
            EXPECT_GT(gd.starLevelRelationConfig[s].LevelUpgradeRange,
                      gd.starLevelRelationConfig[s - 1].LevelUpgradeRange);
        }
    }
    // Starts at 1 because star 0 is the starting level, and no reward row is asked of it.
    for (int s = 1; s <= 5; ++s)
        EXPECT_TRUE(gd.starRewardDic.count(s));
    // Ad offers: one per position, id = position.
    ASSERT_EQ(gd.adsmessage.size(), 11u);
    for (std::size_t i = 0; i < gd.adsmessage.size(); ++i) {
        // Index 0 holds id 1 and index 10 holds id 11, so a reordered or repeated row fails.
        EXPECT_EQ(gd.adsmessage[i].AdsID, static_cast<int>(i) + 1);
    }
    // Areas: the crematorium in worlds 1 and 2, the second cemetery and the port in world 3.
    EXPECT_TRUE(gd.sceneModuleUnlockDatasDict.count(1));
    EXPECT_EQ(gd.sceneModuleUnlockDatasDict.count(2), world == 3 ? 1u : 0u);
    // Repair points name venues of the world.
    for (const RepairPointData& p : gd.repairTable.repairPoints) {
        EXPECT_TRUE(buildings.count(p.buildingId));
        for (int e : p.repairEventsId) {
            RepairEvent event;
            EXPECT_TRUE(dc().gd->repairEventTable.TryGetRepairEvent(e, event));
        }
    }
    // Managers of the world exist, and each acts on a building of the world.
    auto managers = DataManager::GetInstance().ReadObject<ManagerDataFile>("GameData/managerdata");
    ASSERT_TRUE(managers);
    // Serves twice: its keys tell which managers exist, its values which building each one acts
    // on.
    std::map<int, int> actOn;
    for (const DirectorData& d : managers->directorDatas)
        actOn[d.id] = d.actOn;
    for (int id : gd.sceneSetting.directorIds) {
        // Checked before the subscript below, which would otherwise insert an unknown manager with
        // building 0.
        ASSERT_TRUE(actOn.count(id)) << "manager " << id;
        EXPECT_TRUE(buildings.count(actOn[id])) << "manager " << id;
    }
    // Limits are held against all managers in the file, not just those listed for this world.
    for (const auto& [id, limit] : gd.idUnitUpgradeLimitDict) {
        EXPECT_TRUE(actOn.count(limit.managerId)) << "limit " << id;
    }
}

INSTANTIATE_TEST_SUITE_P(Worlds, ShippedWorld, ::testing::Values(1, 2, 3));

// Every text key named by Language_Text and by the records has an English text, and the second
// pack is a real translation.
struct CollectKeys {
    // A reference, so the visitor fills the caller's set and nested records add to the same one.
    std::set<std::string>& keys;
    // Overload choice does the sorting: Fields calls the visitor with each member, and an exact
    // match such as this one wins over the template below.
    void operator()(const char*, std::string& value) { keys.insert(value); }
    // Takes just the text members of the message instead of walking the whole record; the TipMsg
    // overload does the same.
    void operator()(const char*, NotificationMsg& n) {
        keys.insert(n.title);
        keys.insert(n.message);
    }
    void operator()(const char*, TipMsg& t) { keys.insert(t.message); }
    // Numbers are not keys. Without this overload an int would go to the template, which would not
    // compile because int has no Fields.
    void operator()(const char*, int&) {}
    template <class R>
    void operator()(const char*, R& record) {
        // Recurses into a nested record with the same visitor, so strings at any depth are
        // collected.
        record.Fields(*this);
    }
};

TEST_F(DataTest, EveryTextKeyHasEnglish) {
    auto english =
        DataManager::GetInstance().ReadObject<NowLanguageData>("GameData/Language/English");
    auto chinese = DataManager::GetInstance().ReadObject<NowLanguageData>(
        "GameData/Language/ChineseSimplified");
    ASSERT_TRUE(english && chinese);
    // Maps from key to text; if a pack repeats a key, its last row wins.
    std::map<std::string, std::string> en, zh;
    for (const auto& row : english->datas)
        en[row.Type] = row.Language;
    for (const auto& row : chinese->datas)
        zh[row.Type] = row.Language;

    std::set<std::string> keys;
    auto text = DataManager::GetInstance().ReadObject<LanguageTextData>("GameData/Language_Text");
    ASSERT_TRUE(text);
    // Every string member of the text-key record is a key.
    CollectKeys collect{keys};
    text->Fields(collect);

    for (int world = 1; world <= 3; ++world) {
        auto gd = DataManager::GetInstance().ReadObject<GameData>("GameData/game_scene_data_" +
                                                                  std::to_string(world));
        ASSERT_TRUE(gd);
        for (const auto& b : gd->buildingModle)
            keys.insert(b.LanguageId);
        for (const auto& u : gd->unitModle) {
            keys.insert(u.LanguageId);
            keys.insert(u.describe);
            // An empty purchase text is allowed and must be kept out, as the final loop stops at
            // the first empty key. The other members are inserted unguarded, so an empty one there
            // fails the test.
            if (!u.buyDescribe.empty()) keys.insert(u.buyDescribe);
        }
        for (const auto& t : gd->guideTalls.talls)
            keys.insert(t.value);
        for (const auto& a : gd->sceneModuleUnlockDatas) {
            keys.insert(a.NameLangId);
            keys.insert(a.explainText);
        }
    }
    auto global = DataManager::GetInstance().ReadObject<GameData>("GameData/game_data");
    ASSERT_TRUE(global);
    for (const auto& w : global->worldConfigs) {
        keys.insert(w.NameLanguageType);
        keys.insert(w.DescLanguageType);
    }
    for (const auto& k : global->loadingConfig.LoadingTipTextId)
        keys.insert(k);
    for (const auto& m : global->mayors) {
        keys.insert(m.nameid);
        for (const auto& t : m.talls)
            keys.insert(t.value);
    }
    // Loops over pointers so that neither table is copied into the list.
    for (const auto* table : {&global->collectionCustomer, &global->collectionRelics})
        for (const auto& c : *table) {
            keys.insert(c.Name);
            keys.insert(c.Explain);
        }
    auto managers = DataManager::GetInstance().ReadObject<ManagerDataFile>("GameData/managerdata");
    ASSERT_TRUE(managers);
    for (const auto& d : managers->directorDatas) {
        keys.insert(d.NamdLanguageId);
        keys.insert(d.decLanguageId);
        for (const auto& r : d.directorUpgradeData)
            for (const auto& e : r.effectExplain)
                keys.insert(e);
    }
    for (const auto& t : managers->directorTextData)
        keys.insert(t.languageId);
    auto shop = DataManager::GetInstance().ReadObject<ShopJsonData>("GameData/ShopData");
    ASSERT_TRUE(shop);
    for (const auto* list : {&shop->shopData.offlineDirector, &shop->shopData.salesDirector})
        for (const auto& p : *list) {
            keys.insert(p.langueageId_Name);
            keys.insert(p.langueageId_Content);
        }

    // A floor on distinct keys: if the collecting above found little or nothing, the loop below
    // would pass without proving anything.
    EXPECT_GT(keys.size(), 400u);
    for (const std::string& key : keys) {
        ASSERT_FALSE(key.empty());
        // The count test comes first, so the subscript cannot add an empty entry for a missing
        // key.
        EXPECT_TRUE(en.count(key) && !en[key].empty()) << "no English text for " << key;
        EXPECT_TRUE(zh.count(key)) << "no Chinese text for " << key;
        // rfind with position 0 matches only at the start, so this picks keys with that prefix.
        // Only for those must the two languages differ; other texts may be equal.
        if (zh.count(key) && en.count(key) && key.rfind("Button_", 0) == 0) {
            EXPECT_NE(zh[key], en[key]) << key;
        }
    }
    // The selectable languages all have a pack.
    auto setting =
        DataManager::GetInstance().ReadObject<AllLanguagInformation>("GameData/Language_Setting");
    auto list =
        DataManager::GetInstance().ReadObject<AllLanguageCorresponding>("GameData/Language_data");
    ASSERT_TRUE(setting && list);
    for (const auto& l : setting->languageInformation) {
        // The name must also convert to a system language, not just match a row of the pack list.
        EXPECT_TRUE(SystemLanguageFromName(l.LanguageName).has_value()) << l.LanguageName;
        bool found = false;
        for (const auto& c : list->languageCorrespondings)
            if (c.Language == l.LanguageName)
                found = DataManager::GetInstance()
                            .ReadObject<NowLanguageData>(c.LanguageJson)
                            .has_value();
        // Fails both when no row carries the language's name and when the pack that row points to
        // cannot be read.
        EXPECT_TRUE(found) << l.LanguageName;
    }
}

// Every generated file under resources/ is current with its generator.
TEST(GeneratedContent, EveryGeneratorsFilesAreCurrent) {
    // A machine without Python skips the test instead of reporting each generator as failed; the
    // probe's output is discarded.
    if (std::system("python3 --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "no python3";
    // The tools folder is expected beside the resources folder.
    const std::filesystem::path tools = data_test::ShippedResources().parent_path() / "tools";
    // In the order they are run: the tables first, then what is made from them.
    for (const char* generator :
         {"gen_game_data.py", "gen_asset_registry.py", "gen_sprites.py", "gen_level_models.py",
          "gen_actor_templates.py", "gen_world_scenes.py", "gen_start_scene.py",
          "gen_demo_scene.py", "gen_ui.py", "gen_material_palette.py"}) {
        // The quotes keep a path with spaces together as one argument.
        const std::string command = "python3 \"" + (tools / generator).string() + "\" --check";
        // EXPECT rather than ASSERT, so one run lists every stale generator instead of ending at
        // the first.
        EXPECT_EQ(std::system(command.c_str()), kErrorFree) << generator;
    }
}

}  // namespace
