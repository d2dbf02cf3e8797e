/*
 * Runs a chain of tests per frame, from cheap to costly: distance, angle on the ground plane, then
 * a ray cast. The first failure ends the frame's check, and success clears isCheck, so nothing
 * more is tested until it is set again.
 */
#include "framework/scene_display/check_view.hpp"

#include <algorithm>
#include <cmath>

#include "engine/log.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene_loader.hpp"

namespace {
constexpr float kRayHeight = 0.1f;
constexpr double kDegenerate = 1e-15;
constexpr double kRadToDeg = 180.0 / 3.14159265358979323846;
}  // namespace

float CheckView::PointToAngle(engine::Vector2 p1, engine::Vector2 p2) {
    double lengths =
        std::sqrt(static_cast<double>(p1.x) * p1.x + static_cast<double>(p1.y) * p1.y) *
        std::sqrt(static_cast<double>(p2.x) * p2.x + static_cast<double>(p2.y) * p2.y);
    // A zero-length direction has no angle, and dividing by it would give NaN.
    if (lengths < kDegenerate) return 0;
    double cosine = (static_cast<double>(p1.x) * p2.x + static_cast<double>(p1.y) * p2.y) / lengths;
    // Rounding can push the cosine just past 1, where acos returns NaN.
    return static_cast<float>(std::acos(std::clamp(cosine, -1.0, 1.0)) * kRadToDeg);
}

void CheckView::Update() {
    if (!isCheck || !checkObj) return;
    engine::Vector3 from = transform().position();
    engine::Vector3 to = checkObj->transform().position();
    engine::Vector3 direction = to - from;
    if (direction.Magnitude() > distance) return;
    engine::Vector3 forward = transform().forward();
    float sideways = PointToAngle({forward.x, forward.z}, {direction.x, direction.z});
    // The angle is the full width: 70 allows less than 35 degrees to either side.
    if (sideways >= angle / 2) return;
    engine::Vector3 origin{from.x, kRayHeight, from.z};
    engine::RaycastHit hit;
    // Four times the squared distance: a target 3 away gives a reach of 36.
    float reach = (direction * 2).SqrMagnitude();
    if (!engine::Physics::Raycast(engine::Ray(origin, to - origin), hit, reach)) return;
    if (!hit.collider || !hit.collider->gameObject().CompareTag("Player")) return;
    engine::LogDebug("追击");
    isCheck = false;
}

void CheckView::RegisterType() {
    engine::ComponentRegistry::Register<CheckView>("CheckView");
}
