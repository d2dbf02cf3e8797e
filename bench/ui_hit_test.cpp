// Pointer hit test in a UI tree of 2,000 controls, and the per-frame snapshot it tests against.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/ui_system.hpp"

namespace {

// 40 panels of 50 buttons each (an image and a button on every one), panels overlapping.
struct Screen {
    // Declared first, so the engine exists before the constructor body creates objects and is
    // destroyed after the other member.
    engine::Engine engine;
    engine::Canvas* canvas;

    Screen() {
        canvas = &engine::GameObject::Create("Canvas").AddComponent<engine::Canvas>();
        for (int p = 0; p < 40; ++p) {
            engine::GameObject& panel = engine::GameObject::Create("panel", &canvas->transform());
            auto& rt = panel.AddComponent<engine::RectTransform>();
            rt.set_sizeDelta({1000, 1000});
            // The integer division steps a row every four panels: p = 5 gives (-20, -240). Shifts
            // this small against a 1000-unit panel make the panels overlap.
            rt.set_anchoredPosition(
                {static_cast<float>(p % 4) * 20 - 40, static_cast<float>(p / 4) * 60 - 300});
            for (int b = 0; b < 50; ++b) {
                engine::GameObject& button =
                    engine::GameObject::Create("button", &panel.transform());
                auto& brt = button.AddComponent<engine::RectTransform>();
                brt.set_sizeDelta({180, 90});
                // Five columns by ten rows, so b = 7 lands at (0, -350). A pitch of 200 x 100
                // around 180 x 90 buttons leaves gaps of 20 and 10 between neighbours.
                brt.set_anchoredPosition(
                    {static_cast<float>(b % 5) * 200 - 400, static_cast<float>(b / 5) * 100 - 450});
                button.AddComponent<engine::Image>();
                button.AddComponent<engine::Button>();
            }
        }
        // One frame runs over the finished tree before a benchmark casts into it.
        engine.StepFrame(1.0f / 60.0f);
    }
};

void BM_PointerHitTestAmongTwoThousandControls(benchmark::State& state) {
    Screen screen;
    auto& ui = engine::UiSystem::Get();
    std::vector<engine::Vector2> points;
    std::uint32_t seed = 7;
    // Points are drawn ahead so the timed loop pays only for an index. A fixed seed repeats them
    // on every run: the first x is 858.
    for (int i = 0; i < 256; ++i) {
        seed = seed * 1664525u + 1013904223u;
        const float x = static_cast<float>(seed % 1080);
        seed = seed * 1664525u + 1013904223u;
        points.emplace_back(x, static_cast<float>(seed % 1920));
    }
    std::size_t i = 0, hits = 0;
    for (auto _ : state) {
        engine::ui::UiRaycaster::Hit hit{};
        hits += ui.Raycast(points[i++ % points.size()], hit);
        benchmark::DoNotOptimize(hit);
    }
    // The fraction of casts that hit a control, which shows how the timing splits between hits and
    // misses.
    state.counters["hit share"] =
        static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PointerHitTestAmongTwoThousandControls)->Unit(benchmark::kMicrosecond);

void BM_HitTestSnapshotOfTwoThousandControls(benchmark::State& state) {
    Screen screen;
    auto& ui = engine::UiSystem::Get();
    for (auto _ : state) {
        // Marking dirty before each cast keeps the snapshot from being reused, unlike in the
        // benchmark above. The time therefore covers the rebuild plus one cast, at a fixed point
        // so that the cast's share stays the same.
        engine::UiSystem::MarkDirty();
        engine::ui::UiRaycaster::Hit hit{};
        benchmark::DoNotOptimize(ui.Raycast({540, 960}, hit));
    }
}
BENCHMARK(BM_HitTestSnapshotOfTwoThousandControls)->Unit(benchmark::kMicrosecond);

}  // namespace
