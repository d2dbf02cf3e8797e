#pragma once

#include "buildings/scene_build_base.hpp"

class Actor;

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

    // So far only accepts a hearse; the drive to the morgue door comes with the morgue itself.
    bool ApplyIntoMorgue(Actor& /*corpse*/) { return true; }
};
