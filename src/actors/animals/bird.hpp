#pragma once

#include <vector>

#include "engine/animator.hpp"
#include "engine/component.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/routine.hpp"
#include "engine/transform.hpp"

enum class BirdStatus { Idle = 0, Fly = 1, KeepFlying = 2 };

// On a bird's model: a perched bird fidgets now and then and flies between perches along a cubic
// curve. The model's parent (`self`) is what moves and carries the heading.
class Bird : public engine::Cloneable<Bird> {
  public:
    BirdStatus birdStatus = BirdStatus::KeepFlying;
    float flySpeed = 10;  // at most this far per frame towards the next curve point
    engine::Ref<engine::Transform> self;
    std::vector<engine::Ref<engine::Transform>> path;  // the perches
    engine::Ref<engine::Animator> animator;
    engine::Vector3 start, startTop, endTopPoint, endPoint, targetPos;
    float flyRatio = 0;
    float flyHeight = 0;

    template <class V>
    void Fields(V& v) {
        v("flySpeed", flySpeed);
    }

    // Takes its parent and its animator.
    void Awake() override;
    void Update() override;
    // Stopped routines leave nothing pending.
    void OnDisable() override;

    // Perched: idle, with the idle animation.
    void SetIdle();
    // Called by the idle clip as it ends: schedules a fidget and the next change of perch.
    void OnIdleEnd();
    // A hop to a point near the perch.
    void Fidget();
    // Off to another perch.
    void ChangePerch();

    static void RegisterType();

  private:
    engine::Routine FidgetLater(float seconds);
    engine::Routine ChangePerchLater(float seconds);
    engine::Transform& Mover();
    // A perch further than the minimum from the bird; the last one drawn when none is found.
    engine::Transform* DrawPerch();
    void Play(const char* state);
    void KillTweens();

    engine::RoutineHandle pendingFidget_;
    bool changePending_ = false;
};
