#pragma once

#include "engine/component.hpp"

// Makes its object's camera render depth as well, keeping the modes it had.
class DepthCamera : public engine::Cloneable<DepthCamera> {
  public:
    void Start() override;

    static void RegisterType();
};
