#pragma once

#include <string>
#include <vector>

#include "data/enums.hpp"
#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/object.hpp"

// The toast object of the HUD canvas as the facade reaches it; the UI's toast implements it.
class ToastView : public engine::Component {
  public:
    // Shows `text` for `duration` seconds with the icon of `resourcesType`; dropped while a toast
    // shows.
    virtual void ShowToast(const std::string& text, float duration,
                           ResourcesType resourcesType) = 0;
};

// The toasts that code of any folder asks for: each goes to the toast of the live world's HUD
// canvas, drawn above the canvas's other parts.
class ToastManager {
  public:
    static void Show(const std::string& text, float duration, ResourcesType resourcesType);
    // Finds the HUD canvas, its child "Toast" and the toast on it, once per world scene.
    static void Prepare();

    // ---- inspection ----
    // Every toast asked for, in order, whether it showed or was dropped.
    struct Shown {
        std::string text;
        float duration = 0;
        ResourcesType resourcesType = ResourcesType::None;
    };
    static const std::vector<Shown>& ShownToasts();
    static void Clear();

  private:
    static inline engine::Ref<engine::GameObject> canvas;
    static inline engine::Ref<engine::GameObject> theToast;
    static inline engine::Ref<ToastView> curToast;
};
