#pragma once

#include <vector>
#include "buildings/scene_build_base.hpp"
#include "engine/math.hpp"

// The farewell rooms. So far only its place among the venues of a world scene and its set-up, which
// only counts its calls.
class Memorial : public engine::Cloneable<Memorial, SceneBuildBase> {
  public:
    int initCount = 0;

    void Init() { ++initCount; }

    // ---- set by the building model; so far only recorded ----
    struct Room {
        int unitId;
        int charge;
    };
    std::vector<Room> rooms;  // in opening order
    float roomTime = 0;

    void AddMemorialRoom(int unitId, int charge, bool /*isInit*/) {
        rooms.push_back({unitId, charge});
    }
    void InitMemorialRoomCharge(int unitId, int charge) {
        for (Room& room : rooms)
            if (room.unitId == unitId) room.charge = charge;
    }
    void InitMemorialRoomTime(float time) { roomTime = time; }
    bool TryGetUpgradeFxPosition(int /*dataid*/, engine::Vector3& position) const {
        position = {};
        return upgradeFxShown;
    }
    bool upgradeFxShown = false;
};
