#include "engine/main_thread_queue.hpp"

namespace engine {

MainThreadQueue::MainThreadQueue(Engine& engine) {
    engine.frameStartHooks.push_back([this] { Drain(); });
}

void MainThreadQueue::Post(std::function<void()> action) {
    std::lock_guard lock(mutex_);
    pending_.push_back({std::move(action), nullptr, false});
}

void MainThreadQueue::Post(Ref<Object> owner, std::function<void()> action) {
    std::lock_guard lock(mutex_);
    pending_.push_back({std::move(action), std::move(owner), true});
}

void MainThreadQueue::Drain() {
    std::vector<Action> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(pending_);
    }
    for (Action& action : batch) {
        if (action.owned && (!action.owner || action.owner->IsDestroying())) continue;
        action.run();
    }
}

void MainThreadQueue::OnEngineShutdown() {
    std::lock_guard lock(mutex_);
    pending_.clear();
}

}  // namespace engine
