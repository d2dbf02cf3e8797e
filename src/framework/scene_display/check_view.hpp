#pragma once

#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"

// Watches for an object entering its view cone: once the object is near enough, inside the
// cone and the first thing a ray towards it hits is tagged "Player", the watch ends.
class CheckView : public engine::Cloneable<CheckView> {
  public:
    engine::Ref<engine::GameObject> checkObj;
    float angle = 70;  // full width of the cone, degrees
    float distance = 5;
    bool isCheck = false;

    template <class V>
    void Fields(V& v) {
        v("checkObj", checkObj);
        v("angle", angle);
        v("distance", distance);
    }

    void Start() override { isCheck = true; }
    void Update() override;

    // The angle in degrees between two directions of the ground plane; 0 for a degenerate one.
    static float PointToAngle(engine::Vector2 p1, engine::Vector2 p2);

    static void RegisterType();
};
