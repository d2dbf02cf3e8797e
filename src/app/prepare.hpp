#pragma once

#include "engine/component.hpp"

// The first component of the start scene: stamps the launch (first login, this login, the first
// login of the day), starts the play-time clock and the SDK's log-in flow and counts the launch.
class Prepare : public engine::Component {
  public:
    static void RegisterType();
    void Start() override;
};
