#pragma once

#include <string>
#include <vector>

#include "data/enums.hpp"

// The toasts that the game asks the HUD to show, one at a time. So far only their record, in
// order; it holds no screen object, so code of any folder may ask for one.
class ToastManager {
  public:
    struct Shown {
        std::string text;
        float duration = 0;
        ResourcesType resourcesType = ResourcesType::None;
    };

    static void Show(const std::string& text, float duration, ResourcesType resourcesType);

    // ---- inspection ----
    static const std::vector<Shown>& ShownToasts();
    static void Clear();
};
