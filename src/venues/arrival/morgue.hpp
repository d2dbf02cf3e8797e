#pragma once

#include <string>
#include <vector>

#include "actors/actor.hpp"
#include "buildings/scene_build_base.hpp"
#include "buildings/seats/seat_actor.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/transform.hpp"
#include "framework/log.hpp"

class Actor;

// The morgue, where bodies are made up. So far only its place among the venues of a world scene and
// its share of one visitor's price as its building model last set it, and the switches of its
// staff, which only record their state, and its out-paths.
class Morgue : public engine::Cloneable<Morgue, SceneBuildBase> {
  public:
    int morgueCharge = 0;

    int GetMorgueCharge() const { return morgueCharge; }

    bool npcWorkHard = false;
    float npcAnimationSpeed = 1;

    void NpcWorkHard() { npcWorkHard = true; }
    void NpcWorkNormal() { npcWorkHard = false; }
    void SetNpcAniamtionSpeed(float value) { npcAnimationSpeed = value; }

    // So far only accepts a hearse; the drive to the morgue door comes with the morgue itself.
    bool ApplyIntoMorgue(Actor& /*corpse*/) { return true; }
    // So far only the doorway queue, where a VIP body goes to the front.
    std::vector<engine::Ref<Actor>> doorwayQueue;
    bool MorgueDoorwayQueue(Actor& corpse, bool insert) {
        if (insert)
            doorwayQueue.insert(doorwayQueue.begin(), engine::Ref<Actor>(corpse));
        else
            doorwayQueue.emplace_back(corpse);
        return true;
    }
    // So far only the out-paths, whose children are waypoints (2: the hearse's way out).
    std::vector<engine::Ref<engine::Transform>> actorOutPath;
    // The world positions of the waypoints of out-path `index`; none, with an error line, for a
    // path the morgue lacks.
    std::vector<engine::Vector3> GetOutMorguePath(int index) const {
        std::vector<engine::Vector3> points;
        if (index < 0 || index >= static_cast<int>(actorOutPath.size()) || !actorOutPath[index]) {
            Log::Error("Morgue: no out-path " + std::to_string(index));
            return points;
        }
        const engine::Transform& path = *actorOutPath[index];
        for (int i = 0; i < path.childCount(); ++i)
            points.push_back(path.GetChild(i)->position());
        return points;
    }

    // ---- set by the building model; so far only recorded ----
    std::vector<SeatActor> rooms;  // in opening order
    float makeupTime = 0;

    void AddMorgueRoom(const SeatActor& sa, bool /*isInit*/) { rooms.push_back(sa); }
    void MorgueRoomUpgrade(const SeatActor& sa) {
        for (SeatActor& room : rooms)
            if (room.unitId == sa.unitId) room = sa;
    }
    void MorgueRoomUpdataCharge(float time) { makeupTime = time; }
    bool TryGetUpgradeFxPosition(int /*dataid*/, engine::Vector3& position) const {
        position = {};
        return upgradeFxShown;
    }
    bool upgradeFxShown = false;
};
