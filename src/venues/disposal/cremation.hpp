#pragma once

#include <map>
#include <vector>

#include "actors/actor.hpp"
#include "buildings/scene_build_base.hpp"
#include "engine/math.hpp"
#include "venues/arrival/memorial.hpp"

// The crematorium furnaces. So far only its place among the venues of a world scene, its set-up,
// which only counts its calls, and the furnace request of the farewell rooms, which records each
// request and answers `grantFurnace`.
class Cremation : public engine::Cloneable<Cremation, SceneBuildBase> {
  public:
    int initCount = 0;
    bool grantFurnace = false;
    struct FurnaceRequest {
        engine::Ref<Actor> corpse;
        int roomUnitId = 0;
    };
    std::vector<FurnaceRequest> furnaceRequests;

    void Init() { ++initCount; }

    // ---- set by the building model; so far only recorded ----
    std::map<int, int> roomCharges;  // furnace data id → charge
    int openedRooms = 0;
    float waitTime = 0, tidyCorpseTime = 0, coolTime = 0;

    void AddCremationRoom(int unitId, int charge, bool /*isInit*/) {
        ++openedRooms;
        roomCharges[unitId] = charge;
    }
    void InitCremationCharge(int unitId, int charge) { roomCharges[unitId] = charge; }
    void InitCremationRoomWaitTime(float time) { waitTime = time; }
    void InitCremationRoomTidyCorpseTime(float time) { tidyCorpseTime = time; }
    void InitCremationRoomCoolTime(float time) { coolTime = time; }
    bool TryGetUpgradeFxPosition(int /*dataid*/, engine::Vector3& position) const {
        position = {};
        return upgradeFxShown;
    }
    bool upgradeFxShown = false;
    bool ApplyIntoCremationRoom(Actor& corpse, MemorialRoom& room) {
        furnaceRequests.push_back({&corpse, room.unitId});
        return grantFurnace;
    }
};
