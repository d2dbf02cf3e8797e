/*
 * Registers a frame-start hook that empties the list before Update runs.
 */
#include "engine/debug_lines.hpp"

namespace engine {

DebugLines::DebugLines(Engine& engine) {
    engine.frameStartHooks.push_back([this] { lines_.clear(); });
}

}  // namespace engine
