#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_system.hpp"

namespace engine {

// A screen-space canvas over the default 1080 x 1920 screen, with helpers to add rects and to
// work the mouse.
class UiTest : public ::testing::Test {
  protected:
    UiTest() { canvas = &GameObject::Create("Canvas").AddComponent<Canvas>(); }

    // A rect of `size` whose centre is `centre` pixels from its parent's centre.
    RectTransform& Rect(const std::string& name, Transform* parent, Vector2 centre, Vector2 size) {
        GameObject& go = GameObject::Create(name, parent ? parent : &canvas->transform());
        auto& rt = go.AddComponent<RectTransform>();
        rt.set_sizeDelta(size);
        rt.set_anchoredPosition(centre);
        return rt;
    }
    Image& Panel(const std::string& name, Transform* parent, Vector2 centre, Vector2 size) {
        return Rect(name, parent, centre, size).gameObject().AddComponent<Image>();
    }
    // Screen point of a point relative to the canvas centre.
    static Vector2 At(Vector2 fromCentre) { return Vector2(540, 960) + fromCentre; }

    void Mouse(InputEvent::Kind kind, Vector2 fromCentre) {
        Input::System().Post(InputEvent::Mouse(kind, At(fromCentre)));
        engine.StepFrame(1.0f / 60.0f);
    }
    void Press(Vector2 p) { Mouse(InputEvent::Kind::MouseDown, p); }
    void MoveTo(Vector2 p) { Mouse(InputEvent::Kind::MouseMove, p); }
    void Release(Vector2 p) { Mouse(InputEvent::Kind::MouseUp, p); }
    std::vector<std::string> HitNames(Vector2 fromCentre) {
        std::vector<std::string> names;
        for (GameObject* go : EventSystem::RaycastAll(At(fromCentre)))
            names.push_back(go->name());
        return names;
    }

    Engine engine;
    Canvas* canvas = nullptr;
};

}  // namespace engine
