#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "engine/engine.hpp"
#include "engine/object.hpp"

namespace engine {

// Hands work from other threads (service and network answers) to the main thread: any thread may
// Post; the actions run on the main thread at the start of the next frame, in the order they were
// posted. An action posted while the queue drains runs the frame after.
//
// Make the queue on the main thread (Current()) and give the other threads a reference; they must
// be done with it before the engine goes.
class MainThreadQueue final : public EngineSubsystem {
  public:
    explicit MainThreadQueue(Engine& engine);

    static MainThreadQueue& Current() { return Engine::Current().Subsystem<MainThreadQueue>(); }

    void Post(std::function<void()> action);
    // Skipped when `owner` is destroyed, or marked for it, by the time it would run. Make the Ref
    // on the main thread.
    void Post(Ref<Object> owner, std::function<void()> action);

    // Runs the actions posted so far; the engine calls it at the start of each frame.
    void Drain();

    void OnEngineShutdown() override;

  private:
    struct Action {
        std::function<void()> run;
        Ref<Object> owner;
        bool owned;
    };
    std::mutex mutex_;
    std::vector<Action> pending_;  // guarded by mutex_
};

}  // namespace engine
