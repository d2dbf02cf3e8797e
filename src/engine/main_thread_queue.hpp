#pragma once

#include <functional>

#include "engine/action_queue.hpp"
#include "engine/engine.hpp"
#include "engine/object.hpp"

namespace engine {

// Hands work from other threads (service and network answers) to the main thread: any thread may
// Post; the actions run on the main thread at the start of the next frame, in the order they were
// posted. An action posted while the queue drains runs the frame after. An action that throws is
// logged, and the actions after it still run.
//
// Make the queue on the main thread (Current()) and give the other threads a reference; they must
// be done with it before the engine goes.
class MainThreadQueue final : public EngineSubsystem {
  public:
    explicit MainThreadQueue(Engine& engine);

    static MainThreadQueue& Current() { return Engine::Current().Subsystem<MainThreadQueue>(); }

    void Post(std::function<void()> action) { actions_.Post(std::move(action)); }
    // Skipped when `owner` is destroyed, or marked for it, by the time it would run. Make the Ref
    // on the main thread.
    void Post(Ref<Object> owner, std::function<void()> action) {
        actions_.Post(std::move(owner), std::move(action));
    }

    // Runs the actions posted so far; the engine calls it at the start of each frame.
    void Drain() { actions_.Run(); }

    // The queue itself, for code that posts without reaching the engine.
    ActionQueue& actions() { return actions_; }

    void OnEngineShutdown() override { actions_.Clear(); }

  private:
    ActionQueue actions_;
};

}  // namespace engine
