#pragma once

#include <algorithm>
#include <vector>

#include "actors/actor.hpp"
#include "buildings/scene_build_base.hpp"
#include "engine/object.hpp"
#include "engine/transform.hpp"
#include "venues/disposal/bone_ash.hpp"

// The waiting lounge's seat groups. So far only their seat points, whether a family sits there,
// the leader last seated in each, the door, and the group of a leader.
struct CrematoriumIdleRoom {
    std::vector<std::vector<engine::Ref<engine::Transform>>> seats;
    std::vector<bool> use;
    std::vector<engine::Ref<Actor>> actors;
    engine::Ref<engine::Transform> door;

    // The first group whose leader is `leader`; -1 for none.
    int GetSeat(const Actor& leader) const {
        for (std::size_t i = 0; i < actors.size(); ++i)
            if (actors[i].get() == &leader) return static_cast<int>(i);
        return -1;
    }
};

// The crematorium's waiting lounge. So far only its place among the venues of a world scene, its
// set-up, which only counts its calls, its waiting line, and the hand-over, which takes the leader
// out of the line and frees his group.
class CremationIdle : public engine::Cloneable<CremationIdle, SceneBuildBase> {
  public:
    int initCount = 0;
    CrematoriumIdleRoom crematoriumIdleRoom;
    std::vector<engine::Ref<Actor>> cremationIdleActorList;

    void Init() { ++initCount; }

    // ---- set by the building model; so far only recorded ----
    int seatCount = 0, charge = 0;

    void InitCrematoriumIdleRoom(int count) { seatCount = count; }
    void InitCrematoriumIdleRoomCharge(int value) { charge = value; }

    void ApplyIntoCrematoriumIdleRoom(Actor& leader) {
        cremationIdleActorList.emplace_back(&leader);
    }
    void ActorOutCremationIdleRoom(Actor& leader, BoneAshRoom& /*room*/, int indexSeat) {
        std::erase_if(cremationIdleActorList,
                      [&leader](const engine::Ref<Actor>& a) { return a.get() == &leader; });
        std::vector<bool>& use = crematoriumIdleRoom.use;
        if (indexSeat >= 0 && static_cast<std::size_t>(indexSeat) < use.size())
            use[static_cast<std::size_t>(indexSeat)] = false;
    }
};
