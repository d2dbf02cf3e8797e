#pragma once

// Where the bridge's deferred actions go: into the engine's main-thread queue once the bridge's
// behaviour has connected it, and until then into a list of their own, handed over in order when
// it connects. Also keeps the id of the main thread from the behaviour's start. Any thread may
// post; connecting, starting and closing happen on the main thread.

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {
class ActionQueue;
}

class MainThreadGate {
  public:
    static MainThreadGate& Instance();

    void Post(std::function<void()> action);
    // True on the thread recorded by MarkMainThread.
    bool OnMainThread() const;

    // Hands the actions posted so far to `queue`, and sends later ones there.
    void Connect(engine::ActionQueue& queue);
    void MarkMainThread();
    // Forgets the queue and the main thread; later actions wait for the next Connect.
    void Close();
    // Close, and drops the actions that wait for a queue.
    void Reset();

  private:
    mutable std::mutex mutex_;
    engine::ActionQueue* queue_ = nullptr;        // guarded by mutex_
    std::vector<std::function<void()>> waiting_;  // guarded by mutex_
    std::atomic<std::thread::id> mainThread_{};
};
