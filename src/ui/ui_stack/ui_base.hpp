#pragma once

#include <any>
#include <string>
#include <vector>

#include "engine/component.hpp"
#include "ui/ui_stack/ui_type.hpp"

// The values a panel is opened or refreshed with.
using UIArgs = std::vector<std::any>;

// A panel of the UI manager: it names itself, says how it shows and whether it takes part in
// back navigation, and hears when it is entered, paused, resumed, exited and refreshed.
class UIBase : public engine::Component {
  public:
    ::UIType UIType;

    UIStatus CurrentStatus() const { return m_UIStatus; }
    void set_CurrentStatus(UIStatus status) { m_UIStatus = status; }

    virtual std::string GetName() const = 0;
    virtual UIShowType GetShowType() const { return UIShowType::Normal; }
    virtual bool IsIntoStack() const { return false; }
    virtual void OnEnter(const UIArgs& args) = 0;
    virtual void OnPause() = 0;
    virtual void OnResume() = 0;
    virtual void OnExit() = 0;
    virtual void OnUpdate(const UIArgs& args) = 0;

  protected:
    UIStatus m_UIStatus = UIStatus::None;
};
