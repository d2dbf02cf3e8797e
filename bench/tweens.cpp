// Cost of one frame of the tween manager with 10,000 running tweens.
#include <benchmark/benchmark.h>

#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/tween/tweens.hpp"

namespace {

void BM_TenThousandRunningTweens(benchmark::State& state) {
    engine::Engine engine;
    for (int i = 0; i < 10000; ++i) {
        engine::Transform& t = engine::GameObject::Create("t").transform();
        const float f = static_cast<float>(i);
        // Odd indices move and even ones scale, each with its own length: tween 1 takes 1.0001 s
        // and tween 9998 takes 1.4998 s, so the loop ends don't all fall together.
        auto& tween = i % 2 ? engine::tweens::Move(t, {f, 1, 2}, 1.0f + f * 1e-4f)
                            : engine::tweens::Scale(t, 2.0f, 0.5f + f * 1e-4f);
        tween.SetLoops(-1, engine::LoopType::Yoyo)
            .SetEase(i % 3 ? engine::EaseType::OutBack : engine::EaseType::InOutSine);
    }
    // Update takes no step and the timed loop never steps the engine, so this untimed frame is the
    // only one the engine runs.
    engine.StepFrame(1.0f / 60.0f);
    auto& manager = engine.Subsystem<engine::TweenManager>();
    for (auto _ : state)
        manager.Update();
    state.counters["tweens"] = static_cast<double>(manager.playingCount());
}
BENCHMARK(BM_TenThousandRunningTweens)->Unit(benchmark::kMicrosecond);

}  // namespace
