// World 3 as shipped with every area open through its saved flag (crematorium, second cemetery,
// port), every building and unit at its maximum saved level and the star level at its top, run
// until about 200 actors are live, then timed frame by frame (bench/headless_hour.cpp plays an
// hour of the same saved game through the headless run).
// Counters: the median frame cost, the game time simulated per wall second, the actors live (at
// the end, and the fewest and most while timed) and the open areas.
#include <benchmark/benchmark.h>

#include "app/opened_world.hpp"
#include "data/data_center.hpp"
#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/log.hpp"
#include "engine/random.hpp"
#include "engine/resources.hpp"
#include "engine/scene_loader.hpp"
#include "frame_timing.hpp"
#include "game/game_scene_manager.hpp"
#include "venues/arrival/factory.hpp"
#include "venues/disposal/crematorium.hpp"
#include "venues/disposal/port.hpp"
#include "venues/disposal/subsidiary_cemetery.hpp"
#include "venues/scene_registry.hpp"

namespace {

// The world of one run on the shared engine, saved game and clock: the scene, its registry
// and controller.
struct World3 : frame_timing::BenchWorld {
    GameSceneManager* registry = nullptr;
    Factory* factory = nullptr;
    bool ready = false;

    World3() {
        DataCenter::Instance().Reset();
        if (!DataCenter::Instance().Load(bench::kOpenedWorld)) return;
        bench::SaveOpenedWorld3(*prefs);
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

}  // namespace
