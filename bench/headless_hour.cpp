// One hour of game time at 10 frames a second through the game's own entry point, as the
// executable plays it headless: the start scene, the stored world, the quit that saves it. Timed
// in the process's CPU time, each run on a saved game of its own in a folder of its own:
//   new_world1   a new player (an empty saved game), who starts in world 1;
//   full_world3  world 3 with every area open, every building and unit at its top level and the
//                spawner at its top rate.
// Counters: game seconds per CPU second and per wall second, the run's peak resident set, the
// peak of live actors, customers spawned and the world played.
#include <benchmark/benchmark.h>

#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

#include "app/opened_world.hpp"
#include "app/run_game.hpp"
#include "app/start_up.hpp"
#include "data/data_center.hpp"
#include "engine/engine.hpp"
#include "engine/preference_store.hpp"
#include "engine/resources.hpp"
#include "peak_memory.hpp"
#include "scratch_folder.hpp"

namespace {

constexpr double kGameSeconds = 3600;
constexpr int kFramesPerSecond = 10;
constexpr std::int64_t kStartTimeMs = 1'750'000'000'000;

double ProcessCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Writes a saved game into `dataDir`; an empty text when it could, else what failed.
using SaveWriter = std::string (*)(const std::filesystem::path& dataDir);

std::string NewPlayer(const std::filesystem::path&) {
    return {};
}

std::string OpenedWorld3(const std::filesystem::path& dataDir) {
    std::string error;
    engine::Resources::SetRoot(FUNERAL_RESOURCES_DIR);
    ResetGameStatics();
    {
        engine::Engine setup;  // the building models read the engine's services
        auto prefs = engine::PreferenceStore::OpenFile(dataDir / "prefs.db");
        if (!prefs) return "the saved game could not be opened";
        engine::PreferenceStore::SetCurrent(prefs.get());
        StartUpGame();
        DataCenter::Instance().Reset();
        if (DataCenter::Instance().Load(bench::kOpenedWorld)) {
            bench::SaveOpenedWorld3(*prefs);
            prefs->Commit();
        } else {
            error = "world 3's configuration did not load";
        }
        engine::PreferenceStore::SetCurrent(nullptr);
        DataCenter::Instance().Reset();
        ResetGameStatics();
    }
    return error;
}

void BM_HeadlessHour(benchmark::State& state, SaveWriter writeSave) {
    RunReport report;
    double cpuSeconds = 0;
    double peakMegabytes = 0;
    std::optional<bench::ScratchFolder> dataDir;
    for (auto _ : state) {
        state.PauseTiming();
        dataDir.emplace("headless-hour");  // the last run's folder goes
        if (dataDir->path().empty()) {
            state.SkipWithError("no temporary data folder could be made");
            return;
        }
        if (const std::string error = writeSave(dataDir->path()); !error.empty()) {
            state.SkipWithError(error.c_str());
            return;
        }
        game::RunOptions options;
        options.seconds = kGameSeconds;
        options.secondsGiven = true;
        options.fps = kFramesPerSecond;
        options.dataDir = dataDir->path();
        options.startTimeMs = kStartTimeMs;
        const bool peakReset = bench::ResetPeakResidentSet();
        state.ResumeTiming();
        const double cpuStart = ProcessCpuSeconds();
        const game::RunOutcome outcome = game::RunGame(options);
        cpuSeconds = ProcessCpuSeconds() - cpuStart;
        state.PauseTiming();
        // Without the reset the mark could be an earlier benchmark's: unknown then.
        peakMegabytes = peakReset ? bench::PeakResidentMegabytes() : -1;
        if (!outcome.error.empty()) {
            state.SkipWithError(outcome.error.c_str());
            return;
        }
        report = outcome.report;
        state.ResumeTiming();
    }
    dataDir.reset();
    ResetGameStatics();
    state.counters["x_realtime_cpu"] = report.gameSeconds / cpuSeconds;
    state.counters["x_realtime_wall"] = report.gameSeconds / report.wallSeconds;
    state.counters["peak_rss_mb"] = peakMegabytes;
    state.counters["peak_actors"] = static_cast<double>(report.peakActors);
    state.counters["customers"] = static_cast<double>(report.customersSpawned);
    state.counters["world"] = report.world;
}

BENCHMARK_CAPTURE(BM_HeadlessHour, new_world1, &NewPlayer)
    ->Iterations(1)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_HeadlessHour, full_world3, &OpenedWorld3)
    ->Iterations(1)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kSecond);

}  // namespace
