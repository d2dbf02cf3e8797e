#pragma once

#include <vector>

#include "buildings/scene_build_base.hpp"
#include "engine/math.hpp"

// The staff lounge of the pallbearer teams. So far only its place among the venues of a world scene
// and its share of one visitor's price, as its building model last set it.
class StaffLounge : public engine::Cloneable<StaffLounge, SceneBuildBase> {
  public:
    int staffCharge = 0;

    int GetStaffCharge() const { return staffCharge; }

    // So far only records the tapped rooms: where and which.
    struct RoomClick {
        engine::Vector3 roomPos;
        int roomId;
    };
    std::vector<RoomClick> roomClicks;
    void ClickRoom(engine::Vector3 roomPos, int roomId) { roomClicks.push_back({roomPos, roomId}); }
};
