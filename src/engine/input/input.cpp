/*
 * Turns queued and scripted input events into the state one frame sees. Events posted between
 * frames wait in posted_; the frame start hook runs BeginFrame, which clears the one-frame flags,
 * then applies the posted events and after them the script steps that are due. Both sources go
 * through Apply, so they share the same held keys, buttons and touches.
 */
#include "engine/input/input.hpp"

#include <algorithm>

#include "engine/log.hpp"

namespace engine {

InputSystem::InputSystem(Engine& engine) : engine_(engine) {
    // The hook keeps a raw `this`, so it must not run once this object is gone.
    engine.frameStartHooks.push_back([this] { BeginFrame(); });
}

void InputSystem::Post(const InputEvent& event) {
    posted_.push_back(event);
}

// Drops the old script's remaining steps but leaves the held state alone: a key it had pressed
// stays down until a KeyUp arrives.
void InputSystem::Play(InputScript script) {
    script_ = std::move(script);
    scriptNext_ = 0;
    scriptStart_ = engine_.time().unscaledTime;
}

void InputSystem::BeginFrame() {
    keysDown_.reset();
    keysUp_.reset();
    mouseDown_ = mouseUp_ = 0;
    scrollDelta_ = {};
    // A finished touch stays listed for the frame in which it ended and goes here, at the start of
    // the next.
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }

    std::vector<InputEvent> posted;
    posted.swap(posted_);
    for (const InputEvent& e : posted)
        Apply(e);
    const double elapsed = engine_.time().unscaledTime - scriptStart_;
    const auto& steps = script_.steps();
    // One long frame may apply several steps. The small tolerance absorbs rounding: eight frames
    // of 0.1 add up to slightly less than 0.8, yet a step at 0.8 is due.
    while (scriptNext_ < steps.size() && steps[scriptNext_].time <= elapsed + 1e-9)
        Apply(steps[scriptNext_++].event);
}

Touch* InputSystem::FindTouch(int finger) {
    for (Touch& t : touches_)
        if (t.fingerId == finger) return &t;
    return nullptr;
}

void InputSystem::Apply(const InputEvent& e) {
    using Kind = InputEvent::Kind;
    // A button outside 0 to 2 gets an empty mask: the event still moves the mouse but changes no
    // button.
    const unsigned bit = e.button >= 0 && e.button < kMouseButtons ? 1u << e.button : 0u;
    switch (e.kind) {
        case Kind::KeyDown:
            // Only a change from up to down counts, so key repeat sets no new flag. A press and
            // release within one frame set both flags and leave the key up.
            if (!keys_[Index(e.key)]) keysDown_[Index(e.key)] = true;
            keys_[Index(e.key)] = true;
            break;
        case Kind::KeyUp:
            if (keys_[Index(e.key)]) keysUp_[Index(e.key)] = true;
            keys_[Index(e.key)] = false;
            break;
        case Kind::MouseMove:
            mousePosition_ = e.position;
            break;
        case Kind::MouseDown:
            mousePosition_ = e.position;
            if (!(mouseHeld_ & bit)) mouseDown_ |= bit;
            mouseHeld_ |= bit;
            break;
        case Kind::MouseUp:
            mousePosition_ = e.position;
            if (mouseHeld_ & bit) mouseUp_ |= bit;
            mouseHeld_ &= ~bit;
            break;
        case Kind::Wheel:
            scrollDelta_ += e.position;
            break;
        case Kind::TouchDown:
            // A finger already listed restarts in its own slot, so no id appears twice.
            if (Touch* t = FindTouch(e.finger)) {
                *t = Touch{e.finger, e.position, {}, TouchPhase::Began};
            } else {
                touches_.push_back(Touch{e.finger, e.position, {}, TouchPhase::Began});
            }
            break;
        case Kind::TouchMove:
        case Kind::TouchUp:
        case Kind::TouchCancel: {
            Touch* t = FindTouch(e.finger);
            if (!t) {
                LogWarning("Input: an event for finger " + std::to_string(e.finger) +
                           " that is not down is ignored");
                break;
            }
            if (e.kind != Kind::TouchCancel) {
                // Moves within a frame add up: x going from 10 to 14 to 17 gives 4 + 3 = 7.
                t->deltaPosition += e.position - t->position;
                t->position = e.position;
            }
            if (e.kind == Kind::TouchUp)
                t->phase = TouchPhase::Ended;
            else if (e.kind == Kind::TouchCancel)
                t->phase = TouchPhase::Canceled;
            else if (t->phase != TouchPhase::Began && t->deltaPosition != Vector2())
                t->phase = TouchPhase::Moved;
            break;
        }
    }
}

Touch Input::GetTouch(int index) {
    const auto& touches = System().touches();
    if (index < 0 || index >= static_cast<int>(touches.size())) {
        LogError("Input.GetTouch: index " + std::to_string(index) + " is out of range");
        return {};
    }
    return touches[static_cast<std::size_t>(index)];
}

}  // namespace engine
