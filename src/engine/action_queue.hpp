#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "engine/object.hpp"

namespace engine {

// Actions handed from any thread to the one thread that runs them: Post appends under a lock;
// Run takes the actions posted so far in one swap under the lock and runs them outside it, in the
// order they were posted, so an action posted meanwhile waits for the next Run. An action that
// throws is logged, and the actions after it still run.
class ActionQueue {
  public:
    void Post(std::function<void()> action);
    // Skipped when `owner` is destroyed, or marked for it, by the time it would run. Make the Ref
    // on the thread that runs the queue.
    void Post(Ref<Object> owner, std::function<void()> action);

    void Run();
    // Drops the actions not yet run.
    void Clear();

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
