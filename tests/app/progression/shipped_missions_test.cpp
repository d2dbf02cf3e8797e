// The shipped mission tables, read by the manager as each world starts, with each authored
// variant: every batch of the world and every mission it names are there, the municipal track
// runs, and the first batch is active.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/progression/mission_scene.hpp"

namespace {

using mission_test::MissionScene;

TEST(ShippedMissions, EveryWorldStartsWithItsBatchesAndTrackInEachVariant) {
    const struct {
        const char* label;
        std::map<std::string, int> ab;
    } variants[] = {
        {"base tables", {}},
        {"coin rewards", {{"taskcoin", 1}}},
        {"no-purchase market", {{"monetizatioin", 1}}},
    };
    for (const auto& v : variants) {
        for (int world = 1; world <= 3; ++world) {
            SCOPED_TRACE(std::string(v.label) + ", world " + std::to_string(world));
            MissionScene s;
            for (const auto& [key, value] : v.ab)
                AbData::abDataDic[key] = value;
            s.missions->InitMissions(world);

            EXPECT_FALSE(engine::Logger::ConsoleContains("", engine::LogLevel::Warning));
            const MissionData& table = s.missions->m_missionData;
            ASSERT_TRUE(table.worldBatchMissionIDDic.count(world));
            const std::vector<int>& batches = table.worldBatchMissionIDDic.at(world);
            ASSERT_FALSE(batches.empty());
            EXPECT_EQ(s.missions->batchMissionList.size(), batches.size());
            for (const auto& batch : s.missions->batchMissionList) {
                EXPECT_FALSE(batch->missionIds.empty()) << "batch " << batch->id;
                for (int id : batch->missionIds)
                    EXPECT_TRUE(s.missions->keyMissionDic.count(id))
                        << "batch " << batch->id << " names mission " << id;
            }
            ASSERT_NE(s.missions->GetBatchMission(), nullptr);
            EXPECT_EQ(s.missions->GetBatchMission()->id, batches.front());
            EXPECT_FALSE(s.missions->GetMunicipalMission().missions.empty());
        }
    }
}

}  // namespace
