#pragma once

#include "engine/component.hpp"

// A debugging aid: writes its object's name to the debug log when the object is disabled.
class LogOnDisable final : public engine::Cloneable<LogOnDisable> {
  public:
    void OnDisable() override;
};
