#pragma once

#include <string>
#include <vector>

#include "data/enums.hpp"

// The HUD's single toast. So far only a record of the toasts asked for, in order.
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
