#pragma once

#include <vector>

#include "actors/actor.hpp"
#include "buildings/scene_build_base.hpp"

// The morgue, where bodies are made up. So far only its place among the venues of a world scene and
// its share of one visitor's price as its building model last set it, and the switches of its
// staff, which only record their state.
class Morgue : public engine::Cloneable<Morgue, SceneBuildBase> {
  public:
    int morgueCharge = 0;

    int GetMorgueCharge() const { return morgueCharge; }

    bool npcWorkHard = false;
    float npcAnimationSpeed = 1;

    void NpcWorkHard() { npcWorkHard = true; }
    void NpcWorkNormal() { npcWorkHard = false; }
    void SetNpcAniamtionSpeed(float value) { npcAnimationSpeed = value; }

    // So far only a stand-in for the doorway queue (a VIP body goes to its front) and the out
    // routes, each the child positions of one transform.
    std::vector<engine::Ref<Actor>> doorwayQueue;
    std::vector<engine::Ref<engine::Transform>> outPath;

    bool MorgueDoorwayQueue(Actor& corpse, bool insert) {
        if (insert)
            doorwayQueue.insert(doorwayQueue.begin(), engine::Ref<Actor>(corpse));
        else
            doorwayQueue.emplace_back(corpse);
        return true;
    }
    std::vector<engine::Vector3> GetOutMorguePath(int index) const {
        std::vector<engine::Vector3> points;
        if (index < 0 || index >= static_cast<int>(outPath.size()) || !outPath[index])
            return points;
        const engine::Transform& route = *outPath[static_cast<std::size_t>(index)];
        for (int i = 0; i < route.childCount(); ++i)
            points.push_back(route.GetChild(i)->position());
        return points;
    }
};
