/*
 * Times three engine costs without game code: a frame over many components, a frame over many
 * sleeping coroutines, and a preference commit to a file. The frame cases fill a local Engine,
 * then run one untimed zero-length frame so that first-frame work stays out of the figure.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "engine/engine.hpp"
#include "engine/preference_store.hpp"

namespace {

using namespace engine;

struct Ticker : Component {
    float value = 0;
    void FixedUpdate() override { value += Time::deltaTime(); }
    // Gaining 0.02 a frame, value levels off near 20 under this decay instead of growing with the
    // run.
    void Update() override { value *= 0.999f; }
};

// One frame of 1/50 s (one fixed step) with 1,000 components that each have both callbacks.
void BM_FrameWith1000Components(benchmark::State& state) {
    Engine e;
    for (int i = 0; i < 1000; ++i)
        GameObject::Create("t").AddComponent<Ticker>();
    e.StepFrame(0.0f);
    for (auto _ : state)
        e.StepFrame(0.02f);
}
BENCHMARK(BM_FrameWith1000Components)->Unit(benchmark::kMicrosecond);

struct Host : Component {};

Routine Sleeper(float period) {
    for (;;)
        co_await WaitForSeconds{period};
}

// 10,000 routines that each wake once a second, staggered over the second.
void BM_Frame10000WaitingRoutines(benchmark::State& state) {
    Engine e;
    Host& host = GameObject::Create("host").AddComponent<Host>();
    // Periods run from 1 s (i = 0) to 1 + 59/60 s (i = 59), one frame apart, which spreads the
    // wake-ups over the frames.
    for (int i = 0; i < 10000; ++i)
        host.StartCoroutine(Sleeper(1.0f + static_cast<float>(i % 60) / 60.0f));
    e.StepFrame(0.0f);
    for (auto _ : state)
        e.StepFrame(1.0f / 60.0f);
}
BENCHMARK(BM_Frame10000WaitingRoutines)->Unit(benchmark::kMicrosecond);

// The end-of-frame commit of 50 changed keys to a store file.
void BM_PreferenceCommit50Keys(benchmark::State& state) {
    auto dir = std::filesystem::temp_directory_path() / ("prefs-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    {
        auto store = PreferenceStore::OpenFile(dir / "prefs.db");
        int round = 0;
        for (auto _ : state) {
            ++round;
            // A key's value moves with the round (key_3 holds 4, then 5), so each commit has 50
            // real changes.
            for (int k = 0; k < 50; ++k)
                store->SetInt("key_" + std::to_string(k), round + k);
            store->Commit();
        }
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PreferenceCommit50Keys)->Unit(benchmark::kMicrosecond);

}  // namespace
