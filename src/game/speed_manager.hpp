#pragma once

#include "framework/process_static.hpp"

// The global speed factors, shared by every world scene of the process; each starts at 1 and
// keeps what its last writer set.
class SpeedManager {
  public:
    static inline ProcessStatic<float> ActorSpeed =
        1;  // movement and animation of actors and staff
    static inline ProcessStatic<float> serviceSpeed = 1;  // the venues' service timers
    static inline ProcessStatic<float> SpeedCoefficient =
        1;  // walking speed of the customer speed-up boost
};
