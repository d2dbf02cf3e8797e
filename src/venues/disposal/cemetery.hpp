#pragma once

#include "actors/electric_vehicle.hpp"
#include "buildings/scene_build_base.hpp"
#include "engine/object.hpp"

// The first cemetery. So far only its place among the venues of a world scene, its share of one
// visitor's price as its building model last set it, its bus line, its count of used VIP graves,
// and the switches of its staff, which only record their state.
class Cemetery : public engine::Cloneable<Cemetery, SceneBuildBase> {
  public:
    int cemeteryCharge = 0;
    engine::Ref<ElectricVehicle> electricVehicle;

    int GetCemeteryCharge() const { return cemeteryCharge; }

    // So far only set by hand: the number of used VIP graves.
    static inline int VIPnumber = 0;

    bool npcWorkHard = false;
    float npcAnimationSpeed = 1;

    void NpcWorkHard() { npcWorkHard = true; }
    void NpcWorkNormal() { npcWorkHard = false; }
    void SetNpcAniamtionSpeed(float value) { npcAnimationSpeed = value; }
};
