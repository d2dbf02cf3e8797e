#pragma once

#include <vector>

#include "buildings/scene_build_base.hpp"
#include "engine/object.hpp"

class Actor;

// The arrival road. Cars drive in and queue, oldest first, for the parking lot; once a second
// only the head of the queue asks for a space, and a car that has stood still too long leaves in
// anger. The VIP car stops at a place of its own, where the player decides whether to receive the
// VIP. Routes, by index of the venue's `actorPath`: 0 car in to the end of the queue, 1 hearse in
// towards the morgue, 2 angry car out, 3 VIP car in, 4 VIP hearse in, 5 VIP car away after the VIP
// got off (driven by the car's own driver), 6 VIP car out after the burial, 7 VIP car out when
// refused, 8 VIP hearse out when refused.
class HighWay : public engine::Cloneable<HighWay, SceneBuildBase> {
  public:
    // One car in the queue with the seconds it has stood still.
    struct QueuedCar {
        engine::Ref<Actor> actor;
        float waitTime = 0;
    };

    // The route on which the VIP car's own driver takes it away once the VIP has got off.
    static constexpr int kVipCarAwayRoute = 5;

    std::vector<QueuedCar> visitorList;  // oldest first
    engine::Ref<Actor> vipActor;         // the VIP visitor on the road, or none
    float willingWatiTime = 10;          // seconds a car stands before it leaves; set at start
    std::vector<engine::Ref<Actor>> speakerActor;  // cars that have sounded their horn
    int angryCount_Car_Day = 0;                    // cars that left in anger today
    int angryCount_Car_Total = 0;

    template <class V>
    void Fields(V& v) {
        SceneBuildBase::Fields(v);
    }
    void RemapReferences(const engine::CloneMap& map) override;

    // Reads the wait limit and the counters and joins the one-second list.
    void Start() override;
    void OnDestroy() override;

    // Puts a new visitor and its hearse on the road: an ordinary car joins the queue, a VIP car
    // drives to the VIP place. Always true.
    bool ApplyHightWay(Actor& actor, bool vip);

    // The VIP car has reached its place: a VIP already received in an earlier run gets off at
    // once, otherwise the player is offered the VIP.
    void VipArrive();
    // The VIP stands beside the car and goes to the reception; nothing without a VIP car.
    void VipGetOffCar();
    // The refused VIP car and its hearse drive away and are removed; nothing without a VIP car.
    void VipLeave();
    // After the VIP burial the VIP's car drives away and is removed.
    void VipLevelfromCemetery(Actor& actor);
    // The VIP sits at the reception's VIP desk: the VIP offer ends.
    void VIPLookAdsVIPCarLeave();
    // Sounds the horn of a car, once per car.
    void CarAudioPlay(Actor& actor);

    // One-second handlers, in this order.
    void ActorAngryTime();
    void ApplyIntoParkingLotQueue();

    static void RegisterType();

  private:
    void LeaveInAnger(Actor& car);
};
