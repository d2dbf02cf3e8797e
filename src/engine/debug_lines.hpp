#pragma once

#include <vector>

#include "engine/engine.hpp"
#include "engine/math.hpp"

namespace engine {

// A straight line in the world, drawn for the developers.
struct DebugLine {
    Vector3 from, to;
    Color color;
};

// The debug lines of the current frame: asked for by code during the frame, shown over the world
// by a driver that draws pixels, and gone at the start of the next frame. They change nothing in
// the game.
class DebugLines final : public EngineSubsystem {
  public:
    explicit DebugLines(Engine& engine);

    void Add(const DebugLine& line) { lines_.push_back(line); }
    const std::vector<DebugLine>& lines() const { return lines_; }

  private:
    std::vector<DebugLine> lines_;
};

// The debug lines of the current engine, in the form game code draws them.
class Debug {
  public:
    static void DrawLine(Vector3 from, Vector3 to, Color color = Color::White()) {
        Engine::Current().Subsystem<DebugLines>().Add({from, to, color});
    }
    static const std::vector<DebugLine>& Lines() {
        return Engine::Current().Subsystem<DebugLines>().lines();
    }
};

}  // namespace engine
