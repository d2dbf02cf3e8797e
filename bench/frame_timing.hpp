#pragma once

// The frame timing the world benchmarks share: warm a loaded world up to its crowd, then time one
// frame per iteration and report the median, the speed against real time and the crowd's range.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "actors/actor.hpp"
#include "engine/engine.hpp"

namespace frame_timing {

constexpr int kTargetActors = 200;
constexpr double kMaxWarmUpSeconds = 1800;  // game time allowed to reach the target

inline int LiveActors() {
    return static_cast<int>(engine::FindObjectsOfType<Actor>().size());
}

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
