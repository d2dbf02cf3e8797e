// World 3 as shipped with every area open through its saved flag (crematorium, second cemetery,
// port), every building and unit at its maximum saved level, run until about 200 actors are live,
// then timed frame by frame. A second benchmark plays one hour of game time of that world through
// the headless run and reads the process's peak resident set.
// Counters: the median frame cost, the game time simulated per wall second, the actors live, the
// open areas, and the peak resident set in MB.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "actors/actor.hpp"
#include "app/game_manager.hpp"
#include "app/run_game.hpp"
#include "app/start_up.hpp"
#include "buildings/building_base.hpp"
#include "buildings/building_level_data.hpp"
#include "data/data_center.hpp"
#include "data/game_data.hpp"
#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/log.hpp"
#include "engine/preference_store.hpp"
#include "engine/random.hpp"
#include "engine/resources.hpp"
#include "engine/scene_loader.hpp"
#include "frame_timing.hpp"
#include "framework/pref_keys.hpp"
#include "game/game_scene_manager.hpp"
#include "progression/direcot_effect_data.hpp"
#include "venues/arrival/factory.hpp"
#include "venues/classes/building_models.hpp"
#include "venues/disposal/crematorium.hpp"
#include "venues/disposal/port.hpp"
#include "venues/disposal/subsidiary_cemetery.hpp"
#include "venues/scene_registry.hpp"

namespace {

constexpr int kWorld = 3;

// Every building of the world's configuration and every unit of it at the maximum level of the
// building's top row.
void SaveAllAtMaximum() {
    using L = BuildingLevelData;
    const GameData* gd = DataCenter::Instance().gd.get();
    for (int id = 10; id <= 27; ++id) {
        if (!gd || !gd->idBuilingDict.count(id)) continue;
        for (int guard = 0; guard < 100; ++guard) {
            std::unique_ptr<BuildingBase> model = CreateBuildingModel(id);
            if (!model) break;
            model->InitValue(id);
            for (const auto& [dataID, max] : model->unitDataIDMaxLevelDic)
                while (L::GetLevelByDataID(dataID) >= 0 && L::GetLevelByDataID(dataID) < max)
                    if (!L::AddLevelByDataID(dataID)) break;
            if (model->GetLevelMax() || !L::AddLevelByID(id, 1)) break;
        }
    }
}

// The saved game of a player in world 3 past the guide, with every area open and everything at
// its maximum level, written into `prefs`. Needs the world's configuration loaded.
void SaveOpenedWorld3(engine::PreferenceStore& prefs) {
    prefs.SetInt(PrefKeys::World, kWorld);
    prefs.SetInt(PrefKeys::NewbieGuide(kWorld), 1);
    prefs.SetInt(PrefKeys::CrematoriumUnlock(kWorld), 1);
    prefs.SetInt(PrefKeys::SubsidiaryCemeteryUnlock, 1);
    prefs.SetInt(PrefKeys::PortUnlock, 1);
    DirecotEffectData::Init({});
    BuildingLevelData::InitUnitLevel(kWorld);
    SaveAllAtMaximum();
}

// Peak resident set of this process in MB (VmHWM), or -1 when it cannot be read.
double PeakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            double kilobytes = 0;
            status >> kilobytes;
            return kilobytes / 1024.0;
        }
        status.ignore(1 << 12, '\n');
    }
    return -1;
}

// The world of one run on the shared engine, saved game and clock: the scene, its registry
// and controller.
struct World3 : frame_timing::BenchWorld {
    GameSceneManager* registry = nullptr;
    Factory* factory = nullptr;
    bool ready = false;

    World3() {
        DataCenter::Instance().Reset();
        if (!DataCenter::Instance().Load(kWorld)) return;
        SaveOpenedWorld3(*prefs);
        engine::Random::Current().Seed(7);
        const auto scene = engine::Resources::LoadText("Scenes/PlayScene_3");
        if (!scene || !engine::LoadSceneContent(*scene, "Scenes/PlayScene_3")) return;
        registry = engine::FindObjectOfType<GameSceneManager>();
        factory = engine::FindObjectOfType<Factory>();
        if (!registry || !factory) return;
        // Loaded without a scene switch, the controller does not start the world's areas: the
        // port area reads its saved flag and lays out its venues here, as the world 1 benchmark
        // does for its crematorium area. The second cemetery starts itself.
        SceneRegistry::InitPortBuild(*registry, true);
        // The venues start, then the controller, whose start builds the models.
        engine.StepFrame(0.02f);
        ready = StartCustomers(*factory);
    }

    // One frame, with customers at the spawner's top rate (the shortest draw of its star row's
    // passenger-flow time).
    void Frame(float step, int& live) {
        crowd.Frame(engine, *factory, step, live,
                    [this] { return static_cast<int>(factory->minspawntime); });
    }
    // 1 for an open area, 0 for a closed one, -1 when the scene has none.
    template <class Area>
    static int Open(const engine::Ref<Area>& area) {
        if (!area) return -1;
        return area->state == UnlockState::Unlock ? 1 : 0;
    }
};

void BM_World3Frame(benchmark::State& state, float step) {
    engine::Logger::ClearConsole();
    World3 world;
    if (!world.ready) {
        state.SkipWithError("world 3 did not load");
        return;
    }
    frame_timing::TimeFrames(state, world, step);
    state.counters["crematorium"] = World3::Open(world.registry->crematorium);
    state.counters["second_cemetery"] = World3::Open(world.registry->subsidiaryCemetery);
    state.counters["port"] = World3::Open(world.registry->port);
    state.counters["log_lines"] = static_cast<double>(engine::Logger::Console().size());
}

// The headless run's frame step, and a fast-forward's step of 0.1 s; each times 100 s of game.
BENCHMARK_CAPTURE(BM_World3Frame, headless_60fps, 1.0f / 60.0f)
    ->Iterations(6000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_World3Frame, fast_forward_0_1s, 0.1f)
    ->Iterations(1000)
    ->Unit(benchmark::kMicrosecond);

// One hour of game time of the opened world through the headless run, from a saved game written
// to a temporary folder. The peak resident set is the whole process's: run this benchmark alone
// (--benchmark_filter=BM_World3HeadlessHour) for the figure of the run.
void BM_World3HeadlessHour(benchmark::State& state) {
    const std::filesystem::path dataDir =
        std::filesystem::temp_directory_path() / "funeral_bench_world3_hour";
    RunReport report;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        engine::Resources::SetRoot(FUNERAL_RESOURCES_DIR);
        {
            ResetGameStatics();
            engine::Engine setup;  // the building models read the engine's services
            auto prefs = engine::PreferenceStore::OpenFile(dataDir / "prefs.db");
            if (!prefs) {
                state.SkipWithError("the saved game could not be opened");
                return;
            }
            engine::PreferenceStore::SetCurrent(prefs.get());
            StartUpGame();
            DataCenter::Instance().Reset();
            if (!DataCenter::Instance().Load(kWorld)) {
                state.SkipWithError("world 3's configuration did not load");
                return;
            }
            SaveOpenedWorld3(*prefs);
            prefs->Commit();
            engine::PreferenceStore::SetCurrent(nullptr);
            DataCenter::Instance().Reset();
            ResetGameStatics();
        }
        game::RunOptions options;
        options.seconds = 3600;
        options.fps = static_cast<int>(state.range(0));
        options.dataDir = dataDir;
        options.startTimeMs = 1'750'000'000'000;
        state.ResumeTiming();
        const game::RunOutcome outcome = game::RunGame(options);
        if (!outcome.error.empty()) {
            state.SkipWithError(outcome.error.c_str());
            return;
        }
        report = outcome.report;
    }
    std::filesystem::remove_all(dataDir);
    state.counters["peak_rss_mb"] = PeakResidentMegabytes();
    state.counters["x_realtime"] = report.gameSeconds / report.wallSeconds;
    state.counters["world"] = report.world;
    state.counters["peak_actors"] = static_cast<double>(report.peakActors);
    ResetGameStatics();
}

// At 10 frames per second of game time: the hour's memory without six times the frames.
BENCHMARK(BM_World3HeadlessHour)->Arg(10)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
