#include <benchmark/benchmark.h>

#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "game/game_manager.hpp"

namespace {

// Frames of a world scene's controller at 60 fps with a fixed step of 0.02 s, while the
// one-second list holds `handlers` handlers (venues, panels and offers add theirs in a world).
// The figure is the cost per frame averaged over frames with and without a tick. Extend the scene
// set up here (a moving camera, venues) to measure more of a frame.
void BM_GameControllerFrame(benchmark::State& state) {
    engine::Engine e;
    e.time().fixedDeltaTime = 0.02f;
    GameManager::perSecondUpdataAction = nullptr;
    GameManager::dailyRefreshDataAction = nullptr;
    engine::GameObject::Create("GameManager").AddComponent<GameManager>();
    long long runs = 0;
    for (int i = 0; i < state.range(0); ++i)
        GameManager::perSecondUpdataAction += CallBack<>([&runs] { ++runs; });
    e.StepFrame(1.0f / 60.0f);
    for (auto _ : state)
        e.StepFrame(1.0f / 60.0f);
    benchmark::DoNotOptimize(runs);
    GameManager::perSecondUpdataAction = nullptr;
}
BENCHMARK(BM_GameControllerFrame)
    ->Arg(500)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
