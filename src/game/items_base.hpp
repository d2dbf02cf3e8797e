#pragma once

#include "engine/component.hpp"
#include "framework/callback.hpp"

// A reward pickup lying in the scene. The spawner that grew it adds the return of its spawn point
// to `finishCallback`; the kind of pickup adds its own removal and opens its offer on a tap.
class ItemsBase : public engine::Cloneable<ItemsBase> {
  public:
    // Runs once the pickup's reward has been paid.
    CallBack<> finishCallback;

    // The tap routing's call for a tap on the pickup.
    virtual void OnClick() {}
};
