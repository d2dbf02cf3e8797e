#pragma once

#include "actors/actor.hpp"
#include "buildings/scene_build_base.hpp"
#include "engine/object.hpp"

class Actor;

// The reception hall with its desks and flower stand. So far only its place among the venues of a
// world scene, its share of one visitor's price as its building model last set it, its day
// counters, the switches of its desk staff, which only record their state, and a stand-in for
// the VIP desk.
class Reception : public engine::Cloneable<Reception, SceneBuildBase> {
  public:
    int receptionCharge = 0;

    int GetReceptionCharge() const { return receptionCharge; }

    int receptionActorCount_Day = 0;  // customers served today
    int angryCount_Customer_Day = 0;  // customers who left in anger today
    bool npcWorkHard = false;
    float npcAnimationSpeed = 1;

    void NpcWorkHard() { npcWorkHard = true; }
    void NpcWorkNormal() { npcWorkHard = false; }
    void SetNpcAniamtionSpeed(float value) { npcAnimationSpeed = value; }

    // So far only accepts the visitor whose car is parked in `seat`; the desks, queues and the
    // way on to the church come with the reception itself.
    bool ApplyIntoReception(engine::Transform& /*seat*/, Actor& /*actor*/) { return true; }
    // So far only the VIP the arrival road handed over last.
    engine::Ref<Actor> vipReceived;
    void VipIntoRception(Actor& actor) { vipReceived = &actor; }
};
