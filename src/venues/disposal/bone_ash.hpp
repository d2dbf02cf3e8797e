#pragma once

#include <map>
#include "buildings/scene_build_base.hpp"
#include "engine/math.hpp"

// The columbarium. So far only its place among the venues of a world scene and its set-up, which
// only counts its calls.
class BoneAsh : public engine::Cloneable<BoneAsh, SceneBuildBase> {
  public:
    int initCount = 0;

    void Init() { ++initCount; }

    // ---- set by the building model; so far only recorded ----
    std::map<int, int> roomCharges;  // room data id → charge
    int openedRooms = 0, roomSize = 0;
    float coolTime = 0;

    void AddBoneAshRoom(int unitId, int charge, bool /*isInit*/) {
        ++openedRooms;
        roomCharges[unitId] = charge;
    }
    void InitBoneAshRoom(int unitId, int charge) { roomCharges[unitId] = charge; }
    void InitBoneAshRoomSize(int size, bool /*isInit*/) { roomSize = size; }
    void InitBoneAshRoomCoolTime(float time) { coolTime = time; }
    bool TryGetUpgradeFxPosition(int /*dataid*/, engine::Vector3& position) const {
        position = {};
        return upgradeFxShown;
    }
    bool upgradeFxShown = false;
};
