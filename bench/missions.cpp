#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "data/data_center.hpp"
#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/json.hpp"
#include "engine/preference_store.hpp"
#include "engine/resources.hpp"
#include "progression/mission_mgr.hpp"

namespace {

constexpr int kWorlds = 3;
constexpr int kBatchesPerWorld = 12;
constexpr int kReportsPerFrame = 10000;
constexpr const char* kKinds[] = {"EarnMoney",     "UseMoney",   "UpgradeParking",
                                  "CompletedBury", "UpgradeAny", "UnlockReceptionist"};

// A table of the size of a shipped one: three worlds of twelve batches of six missions, one of
// each kind above, with a municipal track of ten burial steps per world. Targets are out of reach,
// so every report of the run counts.
std::string MissionTable() {
    using engine::json::OrderedJson;
    OrderedJson worlds = OrderedJson::array(), batches = OrderedJson::array(),
                missions = OrderedJson::array(), tracks = OrderedJson::array();
    int missionId = 1;
    for (int w = 1; w <= kWorlds; ++w) {
        OrderedJson world{
            {"id", w}, {"municipalMissionId", w}, {"batchMissionIds", OrderedJson::array()}};
        for (int b = 0; b < kBatchesPerWorld; ++b) {
            const int batchId = w * 100 + b;
            OrderedJson batch{{"id", batchId},
                              {"missionIds", OrderedJson::array()},
                              {"rewardTypeStr", "Diamond"},
                              {"rewardValue", 10}};
            for (const char* kind : kKinds) {
                missions.push_back({{"id", missionId},
                                    {"desc", "mission"},
                                    {"conditionTypeStr", kind},
                                    {"conditionValue", 2000000000},
                                    {"rewardTypeStr", "Money"},
                                    {"rewardValue", 100}});
                batch["missionIds"].push_back(missionId++);
            }
            world["batchMissionIds"].push_back(batchId);
            batches.push_back(std::move(batch));
        }
        OrderedJson track{{"id", w}, {"missions", OrderedJson::array()}};
        for (int step = 0; step < 10; ++step)
            track["missions"].push_back({{"id", 10000 * w + step},
                                         {"conditionTypeStr", "CompletedBury"},
                                         {"conditionValue", 10 * (step + 1)},
                                         {"rewardTypeStr", "Coin"},
                                         {"rewardValue", 5}});
        tracks.push_back(std::move(track));
        worlds.push_back(std::move(world));
    }
    OrderedJson table{
        {"worldMissions", worlds},
        {"batchMissionGroup", {{"desc", "batch"}, {"tips", "tips"}, {"batchMissions", batches}}},
        {"missions", missions},
        {"municipalMissionGroup", tracks}};
    return table.dump();
}

// World 1 started on that table, its resources in a folder of their own.
MissionMgr& StartWorld() {
    const std::filesystem::path root = std::filesystem::temp_directory_path() /
                                       ("funeral_bench_missions_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "GameData");
    std::ofstream(root / "GameData" / "MissionData.json") << MissionTable();
    engine::Resources::SetRoot(root);
    MissionMgr& missions = engine::GameObject::Create("MissionMgr").AddComponent<MissionMgr>();
    missions.InitMissions(1);
    engine::Resources::SetRoot(FUNERAL_RESOURCES_DIR);
    std::filesystem::remove_all(root);
    return missions;
}

// One frame in which every venue payment of a busy world reports money earned: 10,000 reports,
// then the end of the frame with its save write and preference commit. The figures are the time
// per report (the frame's cost shared out) and the save texts written per frame.
void BM_MoneyReportsInOneFrame(benchmark::State& state) {
    auto store = engine::PreferenceStore::OpenInMemory();
    engine::PreferenceStore::SetCurrent(store.get());
    {
        engine::Engine e;
        e.SetPreferenceStore(store.get());
        DataCenter::Instance().gd = std::make_unique<GameData>();
        MissionMgr& missions = StartWorld();
        e.StepFrame(1.0f / 60.0f);
        const std::uint64_t writesBefore = missions.SaveWrites();
        for (auto _ : state) {
            for (int i = 0; i < kReportsPerFrame; ++i)
                missions.UpdateMissionProgress(MissionConditionType::EarnMoney, 1);
            e.StepFrame(1.0f / 60.0f);
        }
        const double frames = static_cast<double>(state.iterations());
        state.counters["per_report"] = benchmark::Counter(
            frames * kReportsPerFrame, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
        state.counters["save_writes_per_frame"] =
            static_cast<double>(missions.SaveWrites() - writesBefore) / frames;
        DataCenter::Instance().gd.reset();
    }
    engine::PreferenceStore::SetCurrent(nullptr);
}
BENCHMARK(BM_MoneyReportsInOneFrame)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
