#pragma once

// The frame timing the world benchmarks share: warm a loaded world up to its crowd, then time one
// frame per iteration and report the median, the speed against real time and the crowd's range.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "actors/actor.hpp"
#include "engine/engine.hpp"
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
