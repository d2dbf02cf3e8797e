/*
 * Times the event and timer layer on a live Engine: one synchronous dispatch to a varying number
 * of listeners, and whole frames that advance a varying number of looping timers. Both report
 * items as iterations times that number, so throughput compares across sizes.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/engine.hpp"
#include "framework/logic_node_mgr.hpp"
#include "framework/timer.hpp"

namespace {

class CountingListener : public IEventListener {
  public:
    bool HandleEvent(std::uint32_t, const EventPayload&) override {
        ++count;
        return true;
    }
    long long count = 0;
};

// One synchronous delivery to a key with many listeners.
void BM_DispatchEvent(benchmark::State& state) {
    engine::Engine e;
    LogicNodeMgr& root = LogicNodeMgr::Instance();
    // Sized once and not resized after, because the root is handed pointers into this vector.
    std::vector<CountingListener> listeners(static_cast<std::size_t>(state.range(0)));
    for (CountingListener& l : listeners)
        root.AttachListener(101, &l);
    for (auto _ : state)
        benchmark::DoNotOptimize(root.DispatchEvent(101));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DispatchEvent)->Arg(1)->Arg(16)->Arg(256);

// Frames of a scene with many running timers.
void BM_FrameWithTimers(benchmark::State& state) {
    engine::Engine e;
    LogicNodeMgr::Instance();
    long long fired = 0;
    std::vector<std::shared_ptr<Timer>> timers;
    // Made together with one delay, the timers come due together, about every 30 frames (0.5 s at
    // 60 fps); the frames between only advance them.
    for (int i = 0; i < state.range(0); ++i)
        timers.push_back(Timer::DelayTimer(
            0.5f, [&fired] { ++fired; }, Timer::TimerMode::Loop, true));
    for (auto _ : state)
        e.StepFrame(1.0f / 60.0f);
    benchmark::DoNotOptimize(fired);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithTimers)->Arg(10)->Arg(1000);

}  // namespace
