#pragma once

#include <array>
#include <bitset>
#include <vector>

#include "engine/engine.hpp"
#include "engine/input/input_event.hpp"
#include "engine/input/input_script.hpp"
#include "engine/input/key_code.hpp"
#include "engine/input/touch.hpp"

namespace engine {

// The state of the keyboard, mouse and touch screen as seen by one frame. Nothing reads a device:
// a driver posts events, or a script plays them; they take effect at the start of the next frame,
// when the "this frame" flags of the previous frame are cleared.
class InputSystem final : public EngineSubsystem {
  public:
    static constexpr int kMouseButtons = 3;

    explicit InputSystem(Engine& engine);

    void Post(const InputEvent& event);
    // Plays `script` from now on, replacing a script that still runs.
    void Play(InputScript script);
    bool scriptRunning() const { return scriptNext_ < script_.steps().size(); }

    bool GetKey(KeyCode key) const { return keys_[Index(key)]; }
    bool GetKeyDown(KeyCode key) const { return keysDown_[Index(key)]; }
    bool GetKeyUp(KeyCode key) const { return keysUp_[Index(key)]; }
    bool anyKey() const { return keys_.any() || mouseHeld_ != 0; }

    bool GetMouseButton(int button) const { return Bit(mouseHeld_, button); }
    bool GetMouseButtonDown(int button) const { return Bit(mouseDown_, button); }
    bool GetMouseButtonUp(int button) const { return Bit(mouseUp_, button); }
    Vector2 mousePosition() const { return mousePosition_; }
    Vector2 mouseScrollDelta() const { return scrollDelta_; }

    const std::vector<Touch>& touches() const { return touches_; }

  private:
    static std::size_t Index(KeyCode key) { return static_cast<std::size_t>(key); }
    static bool Bit(unsigned bits, int button) {
        return button >= 0 && button < kMouseButtons && ((bits >> button) & 1u);
    }
    void BeginFrame();
    void Apply(const InputEvent& event);
    Touch* FindTouch(int finger);

    Engine& engine_;
    std::bitset<static_cast<std::size_t>(KeyCode::Count)> keys_, keysDown_, keysUp_;
    unsigned mouseHeld_ = 0, mouseDown_ = 0, mouseUp_ = 0;
    Vector2 mousePosition_;
    Vector2 scrollDelta_;
    std::vector<Touch> touches_;
    std::vector<InputEvent> posted_;
    InputScript script_;
    std::size_t scriptNext_ = 0;
    double scriptStart_ = 0;
};

// The input of the current engine, in the form game code reads it.
class Input {
  public:
    static InputSystem& System() { return Engine::Current().Subsystem<InputSystem>(); }

    static bool GetKey(KeyCode key) { return System().GetKey(key); }
    static bool GetKeyDown(KeyCode key) { return System().GetKeyDown(key); }
    static bool GetKeyUp(KeyCode key) { return System().GetKeyUp(key); }
    static bool anyKey() { return System().anyKey(); }
    static bool GetMouseButton(int button) { return System().GetMouseButton(button); }
    static bool GetMouseButtonDown(int button) { return System().GetMouseButtonDown(button); }
    static bool GetMouseButtonUp(int button) { return System().GetMouseButtonUp(button); }
    // Screen pixels, origin at the bottom left; z is always 0.
    static Vector3 mousePosition() {
        Vector2 p = System().mousePosition();
        return {p.x, p.y, 0};
    }
    static Vector2 mouseScrollDelta() { return System().mouseScrollDelta(); }
    static int touchCount() { return static_cast<int>(System().touches().size()); }
    // The touch at `index` in the order the fingers went down; a default touch (with a log line)
    // when out of range.
    static Touch GetTouch(int index);
};

}  // namespace engine
