#pragma once

#include "engine/component.hpp"
#include "framework/process_static.hpp"

// How long the player was away from the world, and the stamps of the moment of leaving.
class OfflineRevenue : public engine::Cloneable<OfflineRevenue> {
  public:
    // Seconds since the world's stored quit stamp when this world scene started; never negative,
    // so a stamp ahead of the clock (the device clock set back) shortens no timer.
    static inline ProcessStatic<float> lastQuitTime = 0;
    static inline ProcessStatic<bool> focusStatus = false;

    static void RegisterType();

    void Start() override;
    // Losing focus stamps the moment of leaving.
    void OnApplicationFocus(bool hasFocus) override;
};
