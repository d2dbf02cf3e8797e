/*
 * Ties the queue's drain to the engine's frame start.
 */
#include "engine/main_thread_queue.hpp"

namespace engine {

MainThreadQueue::MainThreadQueue(Engine& engine) {
    engine.frameStartHooks.push_back([this] { Drain(); });
}

}  // namespace engine
