#pragma once

#include <vector>

#include "actors/actor.hpp"
#include "actors/electric_vehicle.hpp"
#include "buildings/scene_build_base.hpp"
#include "engine/object.hpp"

// The first cemetery. So far only its place among the venues of a world scene, its share of one
// visitor's price as its building model last set it, its bus line, the switches of its staff,
// which only record their state, the counts of its VIP graves and the worshippers sent to them.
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

    int vipUsedCount = 0;  // VIP graves in use
    int vipSeatCount = 0;  // VIP graves
    std::vector<engine::Ref<Actor>> vipWorshippers;

    int GetVipUsedCount() const { return vipUsedCount; }
    int GetVipSeatCount() const { return vipSeatCount; }
    // Sends a VIP worshipper to the VIP graves.
    void ApplyIntoVipWorship(Actor& worshipper) { vipWorshippers.emplace_back(worshipper); }

    // So far only records the coffins handed over by the morgue: the leaders of ordinary
    // burials and the bodies for the VIP graves.
    std::vector<engine::Ref<Actor>> burialLeaders;
    std::vector<engine::Ref<Actor>> vipBodies;
    void GetIntoCemetery(Actor& leader) { burialLeaders.emplace_back(leader); }
    void IntoVipCemeterySeat(Actor& corpse) { vipBodies.emplace_back(corpse); }
};
