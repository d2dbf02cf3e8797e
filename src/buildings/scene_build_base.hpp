#pragma once

#include "engine/component.hpp"

// The scene side of a venue: every venue component derives from it. So far only the venue's share
// of one visitor's price; the level holders, waypoint paths and unlock widget come with the
// building model.
class SceneBuildBase : public engine::Component {
  public:
    // The venue's share of one visitor's price; the base has none.
    virtual int Charge() { return 0; }
};
