#include "game/user_input.hpp"

#include <utility>

#include "engine/input/input.hpp"
#include "engine/ui/ui_system.hpp"

UserInput::UserInput(Control start, Control move, Control stationary, Control end)
    : controlStart(std::move(start)),
      controlMove(std::move(move)),
      controlStationary(std::move(stationary)),
      controlEnd(std::move(end)) {}

UserInput::UserInput(Control start, Control move, Control end)
    : UserInput(std::move(start), std::move(move), nullptr, std::move(end)) {}

void UserInput::UserControl() {
    if (engine::Input::touchCount() > 0)
        ReadFirstTouch();
    else
        ReadMouse();
}

void UserInput::ReadMouse() {
    using engine::Input;
    const engine::Vector3 position = Input::mousePosition();
    const engine::Vector2 screen{position.x, position.y};
    if (Input::GetMouseButtonDown(0)) {
        if (!engine::EventSystem::IsPointerOverGameObject()) {
            moving = true;
            Call(controlStart, screen);
        }
    } else if (Input::GetMouseButton(0) && moving) {
        const bool still = engine::Vector3::Distance(position, prevPos) < threshold;
        Call(still ? controlStationary : controlMove, screen);
    } else if (Input::GetMouseButtonUp(0) && moving) {
        moving = false;
        Call(controlEnd, screen);
    }
    prevPos = position;
}

void UserInput::ReadFirstTouch() {
    const engine::Touch touch = engine::Input::GetTouch(0);
    if (engine::EventSystem::IsPointerOverGameObject(touch.fingerId)) return;
    switch (touch.phase) {
        case engine::TouchPhase::Began:
            Call(controlStart, touch.position);
            break;
        case engine::TouchPhase::Moved:
            Call(controlMove, touch.position);
            break;
        case engine::TouchPhase::Stationary:
            Call(controlStationary, touch.position);
            break;
        case engine::TouchPhase::Ended:
            Call(controlEnd, touch.position);
            break;
        case engine::TouchPhase::Canceled:
            break;
    }
}

void UserInput::Call(const Control& control, engine::Vector2 position) {
    if (control) control(position);
}
