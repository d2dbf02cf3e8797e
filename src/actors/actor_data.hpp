#pragma once

#include "engine/component.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/transform.hpp"
#include "framework/callback.hpp"

// The movement record shared by customers and staff: base speeds, the give-way rank and stop,
// the arrival callbacks, and the effective speeds derived from the global speed factors.
class ActorData : public engine::Cloneable<ActorData> {
  public:
    // What each frame's step reads comes first (see the movers' own first members).
    float speed = 5;  // base speed, units per second; 0 means standing
    float rotateTime = 0.15f;
    float animatorSpeed = 1;
    float meetWeight = 0;  // of two touching actors the heavier stops; negative takes no part
    engine::Vector3 moveDirction;
    float moveDistance = 0;
    engine::Ref<engine::Transform> self;
    CallBack<> action;      // runs at the next arrival; callers add to it
    CallBack<> nowAction;   // the batch being run at an arrival
    float originSpeed = 0;  // resumed after a give-way stop
    float dazeTime = 0.2f;
    float cueDazeTime = 0.2f;
    float driveSpeed = 10;
    float walkSpeed = 2;
    float runSpeed = 5;
    float clickSpeed = 6;
    bool IsHearse = false;

    template <class V>
    void Fields(V& v) {
        v("speed", speed);
        v("rotateTime", rotateTime);
        v("animatorSpeed", animatorSpeed);
        v("meetWeight", meetWeight);
        v("dazeTime", dazeTime);
        v("driveSpeed", driveSpeed);
        v("walkSpeed", walkSpeed);
        v("runSpeed", runSpeed);
        v("clickSpeed", clickSpeed);
    }

    void Awake() override;

    // (speed + manager walk bonus) × ActorSpeed × coefficient; 0 for a speed of 0.0001 or less.
    float Speed() const;
    float RotateSpeedRatio() const;
    float AnimatorSpeed() const;
    void set_AnimatorSpeed(float value) { animatorSpeed = value; }

  protected:
    // Whether `point` lies behind the mover on the ground, against its walking direction. A mover
    // gives way to nothing behind it: its path leads away from the contact, so stopping could
    // never end it, and the two would wait on each other for good.
    bool IsBehind(engine::Vector3 point) const;
    // Whether the walking-speed coefficient leaves this mover's speed alone (a driving customer).
    virtual bool IgnoresSpeedCoefficient() const { return false; }
};
