/*
 * Turns two kinds of game event into short strings, so that a test can compare everything sent
 * with one expected list. Listen attaches the object to the LogicNodeMgr under both keys,
 * HandleEvent appends a line for each payload it recognises, and StopListening detaches it from
 * the same two keys.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math.hpp"
#include "framework/event_payload.hpp"
#include "framework/game_event_key.hpp"
#include "framework/game_events.hpp"
#include "framework/logic_interfaces.hpp"
#include "framework/logic_node_mgr.hpp"

// Records what the camera views' finish steps send: "look x,z" for a guide target, "select
// building,unit" for a forced selection.
class EventProbe : public IEventListener {
  public:
    // Kept in order of arrival, so a comparison checks the order as well.
    std::vector<std::string> seen;
    // Listens to both events the finish steps send.
    void Listen() {
        LogicNodeMgr& events = LogicNodeMgr::Instance();
        events.AttachListener(GameEventKey::TaskGoGuide, this);
        events.AttachListener(GameEventKey::SetForceSelecteUnitUI, this);
    }
    void StopListening() {
        LogicNodeMgr& events = LogicNodeMgr::Instance();
        events.DetachListener(GameEventKey::TaskGoGuide, this);
        events.DetachListener(GameEventKey::SetForceSelecteUnitUI, this);
    }
    bool HandleEvent(std::uint32_t key, const EventPayload& payload) override {
        // Coordinates are cut toward zero: a target at (1.9, 0, -1.9) is recorded as "look 1,-1".
        if (key == GameEventKey::TaskGoGuide) {
            if (const auto* guide = payload.As<GameEvents::TaskGoGuide>())
                seen.push_back("look " + std::to_string(static_cast<int>(guide->lookAt.x)) + "," +
                               std::to_string(static_cast<int>(guide->lookAt.z)));
        } else if (const auto* select = payload.As<GameEvents::SetForceSelecteUnitUI>()) {
            seen.push_back("select " + std::to_string(select->buildingId) + "," +
                           std::to_string(select->guideId));
        }
        return true;
    }
};
