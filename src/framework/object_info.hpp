#pragma once

#include <string>

#include "engine/component.hpp"

// Carried by every object an ObjectPool hands out. While its object is active with a lifetime
// above 0, the object returns itself to its pool after that many seconds of game time; the wait
// ends early when the object is deactivated (for example returned by hand).
class ObjectInfo final : public engine::Cloneable<ObjectInfo> {
  public:
    void OnEnable() override;

    float lifetime = 0;  // seconds; 0 = the caller returns the object
    std::string poolName;

  private:
    engine::Routine ReturnAfterLifetime();
};
