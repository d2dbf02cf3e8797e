/*
 * The shared list is touched only under the mutex, while actions run from a batch private to Run,
 * so an action may itself call Post or Clear without a deadlock.
 */
#include "engine/action_queue.hpp"

#include <exception>
#include <string>

#include "engine/log.hpp"

namespace engine {

void ActionQueue::Post(std::function<void()> action) {
    std::lock_guard lock(mutex_);
    pending_.push_back({std::move(action), nullptr, false});
}

void ActionQueue::Post(Ref<Object> owner, std::function<void()> action) {
    std::lock_guard lock(mutex_);
    pending_.push_back({std::move(action), std::move(owner), true});
}

void ActionQueue::Run() {
    std::vector<Action> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(pending_);
    }
    for (Action& action : batch) {
        // The flag tells an action posted without an owner, which runs, from one whose owner is
        // gone. Checking right before each run lets an earlier action cancel a later one by
        // destroying its owner.
        if (action.owned && (!action.owner || action.owner->IsDestroying())) continue;
        try {
            action.run();
        } catch (const std::exception& e) {
            LogError(std::string("ActionQueue: an action failed: ") + e.what());
        } catch (...) {
            LogError("ActionQueue: an action failed");
        }
    }
}

void ActionQueue::Clear() {
    // Declared before the lock, so it is destroyed after the unlock and the destructors of
    // captured objects run outside the mutex.
    std::vector<Action> dropped;
    std::lock_guard lock(mutex_);
    dropped.swap(pending_);
}

}  // namespace engine
