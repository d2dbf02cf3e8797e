#include <benchmark/benchmark.h>

#include <memory>

#include "app/game_manager.hpp"
#include "data/data_center.hpp"
#include "engine/camera.hpp"
#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "framework/g.hpp"
#include "game/camera_manager.hpp"
#include "game/process_state.hpp"

namespace {

// The camera rig of a world scene: a root, and under it the camera with its controller.
CameraManager& AddCameraRig() {
    CameraBoundary& world = G::dc.gd->cameraBoundary;
    world.minSize = 10;
    world.maxSize = 30;
    world.startSize = 20;
    world.minBoundary = world.maxBoundary = {-1000, 1000, -1000, 1000};
    engine::GameObject& root = engine::GameObject::Create("CameraRoot");
    engine::GameObject& eye = engine::GameObject::Create("Main Camera", &root.transform());
    eye.AddComponent<engine::Camera>().orthographic = true;
    return eye.AddComponent<CameraManager>();
}

// Frames of a world scene's controller at 60 fps with a fixed step of 0.02 s, while the
// one-second list holds `handlers` handlers (venues, panels and offers add theirs in a world)
// and the camera glides between two venues, half a second each way. The figure is the cost per
// frame averaged over frames with and without a tick.
void BM_GameControllerFrame(benchmark::State& state) {
    engine::Engine e;
    e.time().fixedDeltaTime = 0.02f;
    DataCenter::Instance().Reset();
    G::dc.gd = std::make_unique<GameData>();
    ProcessState::Current().perSecondUpdataAction = nullptr;
    ProcessState::Current().dailyRefreshDataAction = nullptr;
    engine::GameObject::Create("GameManager").AddComponent<GameManager>();
    CameraManager& camera = AddCameraRig();
    long long runs = 0;
    for (int i = 0; i < state.range(0); ++i)
        ProcessState::Current().perSecondUpdataAction += CallBack<>([&runs] { ++runs; });
    e.StepFrame(1.0f / 60.0f);
    bool there = false;
    for (auto _ : state) {
        if (!camera.m_bIsMove) {
            camera.MoveToLookatPointByTime(
                there ? engine::Vector3{-20, 20, 5} : engine::Vector3{20, 20, -5}, 0.5f,
                CallBack<>());
            there = !there;
        }
        e.StepFrame(1.0f / 60.0f);
    }
    benchmark::DoNotOptimize(runs);
    ProcessState::Current().perSecondUpdataAction = nullptr;
    DataCenter::Instance().Reset();
}
BENCHMARK(BM_GameControllerFrame)
    ->Arg(500)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
