/*
 * Parses small JSON mission tables and checks the lookups, log lines and name errors that come out
 * of them, then starts a mission manager on tables chosen by A/B values. The parsing tests go
 * through one helper that empties the console first, so their log counts cover a single load. The
 * last test instead hands the manager a map from table path to text, and sets the A/B values
 * before the start because the start picks the tables by them.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/progression/mission_scene.hpp"
#include "data/data_center.hpp"

namespace {

using mission_test::MissionScene;

// A text that does not parse fails the expectation but still returns an empty table, so the
// calling test runs on. The console is cleared before parsing, not after, to keep this load's
// messages countable.
MissionData ReadTable(const std::string& text) {
    engine::Logger::ClearConsole();
    std::optional<MissionData> table = DataManager::ReadText<MissionData>(text, "MissionData");
    EXPECT_TRUE(table);
    return table.value_or(MissionData{});
}

TEST(MissionData, LookupsTakeTheGroupTextsDefaultRewardsAndSkipUnknownBatches) {
    // World 1 names batch 9 and world 2 names only batch 8, neither of which is defined. The three
    // batches differ in their texts and in how they give their reward type: left out, empty, or a
    // real name.
    MissionData table = ReadTable(
        R"({"worldMissions":[{"id":1,"municipalMissionId":3,"batchMissionIds":[2,9,1]},)"
        R"({"id":2,"batchMissionIds":[8]}],)"
        R"("batchMissionGroup":{"desc":"group_desc","tips":"group_tips","batchMissions":[)"
        R"({"id":1,"desc":"own","tips":"own","missionIds":[5]},)"
        R"({"id":2,"missionIds":[5],"rewardTypeStr":""},)"
        R"({"id":3,"missionIds":[],"rewardTypeStr":"Diamond","rewardValue":4}]},)"
        R"("missions":[{"id":5,"conditionTypeStr":"NULL","rewardTypeStr":"RareCard","rewardId":7}],)"
        R"("municipalMissionGroup":[{"id":3,"missions":[{"id":6,"conditionTypeStr":"CompletedBury","rewardTypeStr":"Money"}]}]})");
    EXPECT_TRUE(table.NameErrors().empty());
    // The unknown 9 drops out of [2,9,1] and the rest keep the order written in the world's list,
    // not id order.
    EXPECT_EQ(table.worldBatchMissionIDDic.at(1), (std::vector<int>{2, 1}));
    EXPECT_EQ(table.worldBatchMissionIDDic.count(2), 0u);  // names no batch that exists
    // The space after the number ends the id, so a message about a batch 90 would not be counted
    // here.
    EXPECT_EQ(data_test::CountConsole("批任务 9 "), 1);
    EXPECT_EQ(data_test::CountConsole("批任务 8 "), 1);
    ASSERT_EQ(table.batchMissionsList.size(), 3u);
    // The group's texts overwrite the "own" texts of batch 1 as well as filling in batches 2 and
    // 3, which have none.
    for (const auto& batch : table.batchMissionsList) {
        EXPECT_EQ(batch->desc, "group_desc");
        EXPECT_EQ(batch->tips, "group_tips");
    }
    // A reward type left out and one given as an empty string both read as None, and neither
    // counted as a name error above.
    EXPECT_EQ(table.idBatchMissionDic.at(1)->m_rewardType, ResourcesType::None);
    EXPECT_EQ(table.idBatchMissionDic.at(2)->m_rewardType, ResourcesType::None);
    EXPECT_EQ(table.idBatchMissionDic.at(3)->m_rewardType, ResourcesType::Diamond);
    const Mission& mission = *table.GetMission(5);
    EXPECT_EQ(mission.m_conditionType, MissionConditionType::Null);
    EXPECT_EQ(mission.m_rewardType, ResourcesType::RareCard);
    // Municipal missions sit inside their own group rather than in "missions", so their type names
    // have to be resolved separately.
    EXPECT_EQ(table.idMunicipalDic.at(3).missions.at(0).m_conditionType,
              MissionConditionType::CompletedBury);
}

TEST(MissionData, DuplicateMissionIdIsLoggedByIdAndTheLaterRecordWins) {
    MissionData table = ReadTable(
        R"({"missions":[{"id":41,"conditionTypeStr":"EarnMoney","conditionValue":1,"rewardTypeStr":"Money"},)"
        R"({"id":42,"conditionTypeStr":"UseMoney","conditionValue":2,"rewardTypeStr":"Money"},)"
        R"({"id":41,"conditionTypeStr":"EarnMoney","conditionValue":3,"rewardTypeStr":"Money"}]})");
    // Mission 41 appears with the values 1 and then 3; the lookup gives 3.
    EXPECT_EQ(table.GetMission(41)->conditionValue, 3);
    EXPECT_EQ(data_test::CountConsole("mission id 41 "), 1);
    EXPECT_EQ(data_test::CountConsole("mission id 42 "), 0);
}

// Names that are no member are refused, each naming its record; only a batch may omit its reward.
TEST(MissionData, MemberNamesMustNameMembers) {
    MissionData table = ReadTable(
        R"({"batchMissionGroup":{"desc":"d","batchMissions":[{"id":2,"rewardTypeStr":"Gold"}]},)"
        R"("missions":[{"id":5,"conditionTypeStr":"earnMoney","rewardTypeStr":"Money"},)"
        R"({"id":6,"conditionTypeStr":"EarnMoney"}]})");
    // The whole list is compared, so order counts: missions are reported before batches although
    // the batch group comes first in the text. 'earnMoney' differs from a member only in its first
    // letter's case, and a mission's missing reward type is reported as ''.
    EXPECT_EQ(table.NameErrors(),
              (std::vector<std::string>{"mission 5: conditionTypeStr 'earnMoney' is no member",
                                        "mission 6: rewardTypeStr '' is no member",
                                        "batch 2: rewardTypeStr 'Gold' is no member"}));
}

// Which table a world's missions and batches come from under the A/B values and the market variant.
TEST(MissionData, VariantsReplaceTheirPartsInOrder) {
    // Builds a full table from the three values that show which file won: the group text, batch
    // 1's reward and mission 101's target. The target is pasted in as a bare JSON number. Batch 1
    // also names mission 150, which this table does not define.
    auto base = [](const std::string& desc, int reward, const std::string& target) {
        return R"({"worldMissions":[{"id":1,"municipalMissionId":1,"batchMissionIds":[1]}],)"
               R"("batchMissionGroup":{"desc":")" +
               desc + R"(","batchMissions":[{"id":1,"missionIds":[101,150],"rewardValue":)" +
               std::to_string(reward) +
               R"(}]},"missions":[{"id":101,"conditionTypeStr":"EarnMoney","conditionValue":)" +
               target +
               R"(,"rewardTypeStr":"Money"}],"municipalMissionGroup":[{"id":1,"missions":[]}]})";
    };
    const std::string path = MissionMgr::missionDataPath;
    const std::string collection = base("c", 50, "7");
    // Its batches are ignored because the group text is empty: the case below expects the reward
    // to stay 5 while the target still becomes 7.
    const std::string collectionWithoutGroup = base("", 50, "7");
    // Carries batches only, and its empty group text does not stop its reward of 60 from applying.
    // It comes after the collection, so 60 replaces 50 when both are on.
    const std::string taskcoin =
        R"({"batchMissionGroup":{"desc":"","batchMissions":[{"id":1,"missionIds":[101],"rewardValue":60}]}})";
    // Has no batch group, so the base reward of 5 stays; it changes mission 101's target to 9 and
    // adds mission 150.
    const std::string market =
        R"({"missions":[{"id":101,"conditionTypeStr":"EarnMoney","conditionValue":9,"rewardTypeStr":"Money"},)"
        R"({"id":150,"conditionTypeStr":"UseMoney","conditionValue":1,"rewardTypeStr":"Money"}]})";
    const struct {
        const char* label;
        std::map<std::string, int> ab;
        std::map<std::string, std::string> variants;
        int target;
        int batchReward;
        bool marketMission;
    } cases[] = {
        {"base", {}, {}, 100, 5, false},
        {"collection",
         {{"mission_collection", 2}},
         {{"GameData/CTest/MissionData", collection}},
         7,
         50,
         false},
        {"collection and taskcoin",
         {{"mission_collection", 2}, {"taskcoin", 1}},
         {{"GameData/CTest/MissionData", collection}, {"GameData/BTest/MissionData", taskcoin}},
         7,
         60,
         false},
        {"collection without a group text",
         {{"mission_collection", 2}},
         {{"GameData/CTest/MissionData", collectionWithoutGroup}},
         7,
         5,
         false},
        {"market", {{"monetizatioin", 1}}, {{"GameData/T3Test/MissionData", market}}, 9, 5, true},
    };
    for (const auto& c : cases) {
        MissionScene s;
        for (const auto& [key, value] : c.ab)
            AbData::abDataDic[key] = value;
        std::map<std::string, std::string> files = c.variants;
        files[path] = base("b", 5, "100");
        mission_test::StartWorld(*s.missions, 1, files);
        // Stops before the next line dereferences the batch, since this gives 0 when no batch is
        // active.
        ASSERT_EQ(s.ActiveBatch(), 1) << c.label;
        EXPECT_EQ(s.missions->GetBatchMission()->rewardValue, c.batchReward) << c.label;
        ASSERT_TRUE(s.missions->keyMissionDic.count(101)) << c.label;
        EXPECT_EQ(s.missions->keyMissionDic.at(101)->conditionValue, c.target) << c.label;
        EXPECT_EQ(s.missions->keyMissionDic.count(150) == 1, c.marketMission) << c.label;
    }

    MissionScene s;  // a variant asked for but missing stops the load
    // The value 3 selects the DTest table, which the files below do not include. The base table is
    // there, yet no mission loads: there is no falling back to it.
    AbData::abDataDic["mission_collection"] = 3;
    mission_test::StartWorld(*s.missions, 1, {{path, base("b", 5, "100")}});
    EXPECT_EQ(data_test::CountConsole("GameData/DTest/MissionData"), 1);
    EXPECT_EQ(s.missions->keyMissionDic.size(), 0u);
}

}  // namespace
