#pragma once

#include <vector>

#include "actors/actor.hpp"
#include "buildings/scene_build_base.hpp"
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
    bool ApplyIntoCremationRoom(Actor& corpse, MemorialRoom& room) {
        furnaceRequests.push_back({&corpse, room.unitId});
        return grantFurnace;
    }
};
