#pragma once

#include "engine/component.hpp"
#include "engine/math.hpp"
#include "framework/callback.hpp"

// The scene side of a venue: every venue component derives from it. So far only the venue's share
// of one visitor's price and its camera views; the level holders, waypoint paths and unlock widget
// come with the building model.
class SceneBuildBase : public engine::Component {
  public:
    // The venue's share of one visitor's price; the base has none.
    virtual int Charge() { return 0; }

    // Where the camera should look, and at what size, to show the unit `unitKey` in the view
    // `dataid`; the venue may add steps to `finish`, run when the camera arrives. False when the
    // venue has no such view (the base has none).
    virtual bool TryGetCameraPosition(int /*unitKey*/, int /*dataid*/, engine::Vector3& /*target*/,
                                      float& /*size*/, CallBack<>& /*finish*/) {
        return false;
    }
};
