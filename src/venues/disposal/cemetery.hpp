#pragma once

#include "buildings/scene_build_base.hpp"

// The first cemetery. So far only its place among the venues of a world scene and the switches of
// its staff, which only record their state.
class Cemetery : public engine::Cloneable<Cemetery, SceneBuildBase> {
  public:
    bool npcWorkHard = false;
    float npcAnimationSpeed = 1;

    void NpcWorkHard() { npcWorkHard = true; }
    void NpcWorkNormal() { npcWorkHard = false; }
    void SetNpcAniamtionSpeed(float value) { npcAnimationSpeed = value; }
};
