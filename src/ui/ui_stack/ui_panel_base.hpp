#pragma once

#include <string>

#include "engine/object.hpp"
#include "engine/ui/canvas_group.hpp"
#include "ui/ui_stack/ui_base.hpp"

// A panel of the UI manager that takes touches while it is entered or resumed and lets them
// through while paused or exited; it stays active throughout. A concrete panel names itself.
class UIPanelBase : public engine::Cloneable<UIPanelBase, UIBase> {
  public:
    engine::Ref<engine::CanvasGroup> canvasGroup;

    void Awake() override;

    // Logs that the panel does not name itself; the empty name.
    std::string GetName() const override;
    UIShowType GetShowType() const override { return UIShowType::Normal; }
    bool IsIntoStack() const override { return true; }
    void OnEnter(const UIArgs& args) override;
    void OnPause() override;
    void OnResume() override;
    void OnExit() override;
    void OnUpdate(const UIArgs& /*args*/) override {}

    // The panel takes touches exactly when enabled.
    void PanelEnable(bool enable);
};
