// World 1 as shipped, every building and unit at its maximum saved level and the building models
// applied by the game controller, run until about 200 actors are live, then timed frame by frame
// (bare, and with the null driver's calls around each) and drawn frame by frame offscreen.
// Counters: the median frame and draw costs, the game time simulated per wall second, and the
// actors live.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

#include "actors/actor.hpp"
#include "app/game_manager.hpp"
#include "app/opened_world.hpp"
#include "buildings/building_level_data.hpp"
#include "data/data_center.hpp"
#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/log.hpp"
#include "engine/preference_store.hpp"
#include "engine/random.hpp"
#include "engine/renderer.hpp"
#include "engine/resources.hpp"
#include "engine/scene_loader.hpp"
#include "engine/screen.hpp"
#include "engine/video/offscreen_driver.hpp"
#include "engine/video/video_driver.hpp"
#include "frame_timing.hpp"
#include "framework/pref_keys.hpp"
#include "game/game_scene_manager.hpp"
#include "progression/direcot_effect_data.hpp"
#include "venues/arrival/church.hpp"
#include "venues/arrival/factory.hpp"
#include "venues/arrival/memorial.hpp"
#include "venues/arrival/morgue.hpp"
#include "venues/arrival/parking_lot.hpp"
#include "venues/arrival/reception.hpp"
#include "venues/arrival/staff_lounge.hpp"
#include "venues/disposal/crematorium.hpp"
#include "venues/scene_registry.hpp"

namespace {

template <class T>
T* Venue(const char* name) {
    engine::GameObject* object = engine::GameObject::Find(name);
    return object ? object->GetComponent<T>() : nullptr;
}

// The world of one run on the shared engine, saved game and clock: the scene, its registry
// and controller.
struct World1 : frame_timing::BenchWorld {
    Factory* factory = nullptr;
    ParkingLot* lot = nullptr;
    Reception* hall = nullptr;
    Church* church = nullptr;
    Morgue* morgue = nullptr;
    StaffLounge* lounge = nullptr;
    Memorial* memorial = nullptr;
    bool ready = false;

    World1() {
        prefs->SetInt(PrefKeys::World, 1);
        prefs->SetInt(PrefKeys::NewbieGuide(1), 1);
        DataCenter::Instance().Reset();
        if (!DataCenter::Instance().Load(1)) return;
        DirecotEffectData::Init({});
        BuildingLevelData::InitUnitLevel(1);
        bench::SaveAllAtMaximum();
        engine::Random::Current().Seed(7);
        const auto scene = engine::Resources::LoadText("Scenes/PlayScene");
        if (!scene || !engine::LoadSceneContent(*scene, "Scenes/PlayScene")) return;

        // The scene's controller and registry; the crematorium area is added open.
        GameManager* game = engine::FindObjectOfType<GameManager>();
        GameSceneManager* registry = engine::FindObjectOfType<GameSceneManager>();
        engine::GameObject* area = engine::GameObject::Find("Crematorium");
        if (!game || !registry || !area) return;
        Crematorium& crematorium = area->AddComponent<Crematorium>();
        crematorium.state = UnlockState::Unlock;
        registry->crematorium = &crematorium;
        game->context().newbieGuide = false;  // a player past the guide
        factory = Venue<Factory>("Factory");
        lot = Venue<ParkingLot>("ParkingLot");
        hall = Venue<Reception>("Reception");
        church = Venue<Church>("Church");
        morgue = Venue<Morgue>("Morgue");
        lounge = Venue<StaffLounge>("StaffLounge");
        memorial = Venue<Memorial>("Memorial");
        if (!factory || !lot || !hall || !church || !morgue || !lounge || !memorial) return;
        SceneRegistry::InitCrematoriumBuild(*registry,
                                            true);  // the area's venues lay out their rooms
        // The venues start, then the controller, whose start builds the models (InitValue(1)).
        engine.StepFrame(0.02f);
        ready = StartCustomers(*factory);
    }

    // One frame, with customers at the intervals of the spawner's own loop (its star row's draw
    // taken from the passenger-flow time).
    void Frame(float step, int& live) {
        crowd.Frame(engine, *factory, step, live, [this] {
            return engine::Random::Current().Range(static_cast<int>(factory->minspawntime),
                                                   static_cast<int>(factory->maxspawntime));
        });
    }
    int OpenFarewellRooms() const {
        int open = 0;
        for (const MemorialRoom& room : memorial->memorialRooms)
            open += room.unlock ? 1 : 0;
        return open;
    }
};

// The same frames with the host's calls of the null driver around each (events before, drawing
// after), as the headless run makes them: their cost against the bare frames.
struct World1WithNullDriver : World1 {
    void Frame(float step, int& live) {
        engine::VideoDriver& driver = engine::Video::Driver();
        driver.PumpEvents(engine);
        World1::Frame(step, live);
        driver.Present(engine);
    }
};

template <class World>
void BM_World1Frame(benchmark::State& state, float step) {
    engine::Logger::ClearConsole();
    World world;
    if (!world.ready) {
        state.SkipWithError("world 1 did not load");
        return;
    }
    frame_timing::TimeFrames(state, world, step);
    // What the building models opened.
    state.counters["spaces"] = world.lot->parkingSeat.size();
    state.counters["desks"] = world.hall->seatActors.size();
    state.counters["pews"] = world.church->seatActors.size();
    state.counters["dressing"] = world.morgue->dressingRooms.size();
    state.counters["teams"] = world.lounge->blackMen.size();
    state.counters["farewell"] = world.OpenFarewellRooms();
}

// One frame of the world at its crowd drawn offscreen at the reference screen, 750 x 1334, on one
// core: the median cost of drawing it (the world's rasterising, the canvases and the copy out).
// With FUNERAL_BENCH_FRAME set, the last frame drawn is written there as PNG.
void BM_World1Draw(benchmark::State& state) {
    engine::Logger::ClearConsole();
    World1 world;
    if (!world.ready) {
        state.SkipWithError("world 1 did not load");
        return;
    }
    engine::Screen::SetResolution(750, 1334);
    int live = 0;
    while (world.engine.time().time < frame_timing::kMaxWarmUpSeconds &&
           live < frame_timing::kTargetActors)
        world.Frame(1.0f / 60.0f, live);
    engine::OffscreenDriver driver;
    std::vector<double> draws;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        driver.Present(world.engine);
        draws.push_back(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        world.Frame(1.0f / 60.0f, live);  // the crowd moves between the frames drawn
    }
    std::nth_element(draws.begin(), draws.begin() + draws.size() / 2, draws.end());
    state.counters["median_draw_ms"] = draws[draws.size() / 2] * 1e3;
    state.counters["actors"] = frame_timing::LiveActors();
    state.counters["renderers"] =
        static_cast<double>(engine::FindObjectsOfType<engine::Renderer>().size());
    if (const char* file = std::getenv("FUNERAL_BENCH_FRAME")) driver.WriteFrame(file);
}

// The headless run's frame step, and a fast-forward's step of 0.1 s; each times 100 s of game.
void BM_World1FrameBare(benchmark::State& state, float step) {
    BM_World1Frame<World1>(state, step);
}
void BM_World1FrameNullDriver(benchmark::State& state, float step) {
    BM_World1Frame<World1WithNullDriver>(state, step);
}

BENCHMARK_CAPTURE(BM_World1FrameBare, headless_60fps, 1.0f / 60.0f)
    ->Iterations(6000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_World1FrameBare, fast_forward_0_1s, 0.1f)
    ->Iterations(1000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_World1FrameNullDriver, headless_60fps, 1.0f / 60.0f)
    ->Iterations(6000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_World1Draw)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
