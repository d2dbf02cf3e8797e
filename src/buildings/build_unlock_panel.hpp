#pragma once

#include <string>
#include <vector>

#include "engine/component.hpp"

// The unlock dialog of the areas that open on a timer. So far only a record of the areas it was
// asked to open for, in order.
class BuildUnlockPanel : public engine::Cloneable<BuildUnlockPanel> {
  public:
    std::vector<std::string> shown;

    void ShowCrematoriumUnlockPanel() { shown.emplace_back("crematorium"); }
    void ShowSubsidiaryCemeteryUnlockPanel() { shown.emplace_back("subsidiaryCemetery"); }
    void ShowPortUnlockPanel() { shown.emplace_back("port"); }
};
