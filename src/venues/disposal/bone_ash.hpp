#pragma once

#include <map>
#include <vector>

#include "buildings/scene_build_base.hpp"
#include "engine/math.hpp"

// One columbarium room. So far only its place count and its reservations.
struct BoneAshRoom {
    int unitId = 0;
    int count = 0;           // urns stored
    int readyLoadCount = 0;  // places reserved for urns on their way
    bool unlock = false;
    static inline int size = 0;  // urn places per room

    bool Full() const { return count + readyLoadCount >= size; }
};

// The columbarium. So far only its place among the venues of a world scene, its set-up, which
// only counts its calls, and the reservation of a place in the first open room with one free.
class BoneAsh : public engine::Cloneable<BoneAsh, SceneBuildBase> {
  public:
    int initCount = 0;
    std::vector<BoneAshRoom> boneAshRooms;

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

    // Reserves a place in the first open room that is not full; nullptr when there is none.
    BoneAshRoom* ApplyIntoBoneAshRoom() {
        for (BoneAshRoom& room : boneAshRooms)
            if (room.unlock && !room.Full()) {
                ++room.readyLoadCount;
                return &room;
            }
        return nullptr;
    }
};
