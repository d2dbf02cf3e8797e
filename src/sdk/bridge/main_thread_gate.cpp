/*
 * Routes actions from any thread into one queue, holding them back while there is none; one mutex
 * covers both the choice and the handover.
 */
#include "sdk/bridge/main_thread_gate.hpp"

#include <utility>

#include "engine/action_queue.hpp"

MainThreadGate& MainThreadGate::Instance() {
    static MainThreadGate gate;
    return gate;
}

void MainThreadGate::Post(std::function<void()> action) {
    std::lock_guard lock(mutex_);
    if (queue_)
        queue_->Post(std::move(action));
    else
        waiting_.push_back(std::move(action));
}

bool MainThreadGate::OnMainThread() const {
    // A default id equals no running thread, so this is false before marking and after closing.
    return mainThread_.load() == std::this_thread::get_id();
}

void MainThreadGate::Connect(engine::ActionQueue& queue) {
    std::lock_guard lock(mutex_);
    queue_ = &queue;
    // Still under the lock, so a concurrent Post cannot overtake the waiting actions.
    for (std::function<void()>& action : waiting_)
        queue_->Post(std::move(action));
    waiting_.clear();
}

void MainThreadGate::MarkMainThread() {
    mainThread_ = std::this_thread::get_id();
}

void MainThreadGate::Close() {
    std::lock_guard lock(mutex_);
    queue_ = nullptr;
    mainThread_ = std::thread::id();
}

void MainThreadGate::Reset() {
    // Declared outside the locked block so the actions are destroyed after the mutex is released;
    // a destructor that posts would otherwise deadlock.
    std::vector<std::function<void()>> dropped;
    {
        std::lock_guard lock(mutex_);
        queue_ = nullptr;
        mainThread_ = std::thread::id();
        dropped.swap(waiting_);
    }
}
