#pragma once

#include <string>

#include "engine/input/key_code.hpp"
#include "engine/math.hpp"

namespace engine {

// One change of an input device, as a driver or a script reports it.
struct InputEvent {
    enum class Kind {
        KeyDown,
        KeyUp,
        MouseMove,
        MouseDown,  // moves the mouse to `position` first
        MouseUp,    // moves the mouse to `position` first
        Wheel,      // scrolls by `position` (x sideways, y up)
        TouchDown,
        TouchMove,
        TouchUp,
        TouchCancel
    };

    Kind kind = Kind::MouseMove;
    KeyCode key = KeyCode::None;
    int button = 0;  // mouse button: 0 primary, 1 secondary, 2 middle
    int finger = 0;  // touch finger id
    Vector2 position;

    static InputEvent Key(KeyCode key, bool down) {
        InputEvent e;
        e.kind = down ? Kind::KeyDown : Kind::KeyUp;
        e.key = key;
        return e;
    }
    static InputEvent Mouse(Kind kind, Vector2 position, int button = 0) {
        InputEvent e;
        e.kind = kind;
        e.position = position;
        e.button = button;
        return e;
    }
    static InputEvent Finger(Kind kind, int finger, Vector2 position) {
        InputEvent e;
        e.kind = kind;
        e.finger = finger;
        e.position = position;
        return e;
    }
};

}  // namespace engine
