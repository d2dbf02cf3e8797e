#pragma once

// What the world benchmarks share: the world's engine, saved game and clock with their set-up
// and teardown, and the frame timing: warm a loaded world up to its crowd, then time one frame
// per iteration and report the median, the speed against real time and the crowd's range.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "actors/actor.hpp"
#include "app/start_up.hpp"
#include "buildings/building_level_data.hpp"
#include "data/data_center.hpp"
#include "engine/builtin_components.hpp"
#include "engine/clock.hpp"
#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/preference_store.hpp"
#include "engine/resources.hpp"
#include "engine/scene_loader.hpp"
#include "game/layer.hpp"
#include "venues/arrival/factory.hpp"
#include "venues/arrival/spawn_interval.hpp"

namespace frame_timing {

constexpr int kTargetActors = 200;
constexpr double kMaxWarmUpSeconds = 1800;  // game time allowed to reach the target
// Customers sent at one spawn interval while the crowd is below the target. With one at a time
// the arrivals and the visit times settle at about 120 live actors; with three the crowd reaches
// 200 and then drains to about 150 while the first visits end.
constexpr int kCustomersPerSpawn = 6;
constexpr int kActorsPerCustomer = 2;  // the visitor and the body

inline int LiveActors() {
    return static_cast<int>(engine::FindObjectsOfType<Actor>().size());
}

// The crowd's spawner of a world's benchmark. At each interval of the spawner's own loop (its
// star row's draw of the passenger-flow time, from `draw()`), customers while the live actors
// are below the target: enough to reach it, up to kCustomersPerSpawn.
class CrowdSpawner {
  public:
    template <class Draw>
    void Frame(engine::Engine& engine, Factory& factory, float step, int& live, Draw draw) {
        engine.StepFrame(step);
        if (engine.time().time < nextSpawn_) return;
        nextSpawn_ = engine.time().time + SpawnInterval(factory.reduceSpawntime, draw(), false, 0);
        live = LiveActors();
        const int wanted = (kTargetActors - live + kActorsPerCustomer - 1) / kActorsPerCustomer;
        for (int k = 0; k < std::min(wanted, kCustomersPerSpawn); ++k)
            factory.VisitorCrossTheThreshold(false);
    }

  private:
    double nextSpawn_ = 0;  // game time of the next customers
};

// The engine, saved game and clock of one world's run, set up as the game starts up: a world
// derived from it loads its tables and scene, runs their first frame and then calls
// StartCustomers. The destructor leaves no saved game, tables or game state behind.
struct BenchWorld {
    std::unique_ptr<engine::PreferenceStore> prefs = engine::PreferenceStore::OpenInMemory();
    engine::ManualClock clock{1'750'000'000'000, "Europe/Berlin"};
    engine::ScopedClock installedClock{clock};
    engine::Engine engine;
    CrowdSpawner crowd;

    BenchWorld() {
        ResetGameStatics();
        engine::PreferenceStore::SetCurrent(prefs.get());
        engine.time().fixedDeltaTime = 0.02f;
        engine::RegisterEngineComponents();
        StartUpGame();
        SetUpLayerCollisions();  // as the game's own engine
        engine::Resources::SetRoot(FUNERAL_RESOURCES_DIR);
    }
    ~BenchWorld() {
        engine::PreferenceStore::SetCurrent(nullptr);
        DataCenter::Instance().Reset();
        BuildingLevelData::InitUnitLevel(1);
        ResetGameStatics();
    }

    // Hands `factory` the three customer models it spawns from and its star row's spawn times;
    // false when a model does not load.
    static bool StartCustomers(Factory& factory) {
        std::vector<engine::Ref<engine::GameObject>> models;
        for (const char* name : {"Customer_01", "Customer_02", "Customer_03"}) {
            engine::GameObject* model = engine::InstantiatePrefab(
                std::string("Asset/Placeholders/Model/NewCustomer/") + name);
            if (!model) return false;
            model->SetActive(false);
            models.emplace_back(*model);
        }
        factory.InitVisitor(models);
        factory.LoadNowDataSpawnTime();
        return true;
    }
};

// `world` has `engine` and `Frame(step, live)`, which plays one frame and writes the live actors.
template <class World>
void TimeFrames(benchmark::State& state, World& world, float step) {
    int live = 0;
    while (world.engine.time().time < kMaxWarmUpSeconds && live < kTargetActors)
        world.Frame(step, live);
    const double warmUp = world.engine.time().time;

    std::vector<double> frames;
    frames.reserve(state.max_iterations);
    const double gameStart = world.engine.time().time;
    double wall = 0;
    int lowest = live, highest = live;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        world.Frame(step, live);
        const double took =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        frames.push_back(took);
        wall += took;
        lowest = std::min(lowest, live);
        highest = std::max(highest, live);
    }
    std::nth_element(frames.begin(), frames.begin() + frames.size() / 2, frames.end());
    state.counters["median_ms"] = frames[frames.size() / 2] * 1e3;
    state.counters["x_realtime"] = (world.engine.time().time - gameStart) / wall;
    state.counters["actors"] = LiveActors();
    state.counters["actors_min"] = lowest;
    state.counters["actors_max"] = highest;
    state.counters["warmup_s"] = warmUp;
}

}  // namespace frame_timing
