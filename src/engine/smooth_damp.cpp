#include "engine/smooth_damp.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                   float deltaTime, float maxSpeed) {
    if (deltaTime <= 0) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    // The spring's exact decay e^(-omega t), by a polynomial that stays accurate for the steps
    // a frame takes.
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    Vector3 change = current - target;
    const float maxChange = maxSpeed * smoothTime;
    const float distance = change.Magnitude();
    if (distance > maxChange) change = change * (maxChange / distance);
    const Vector3 limitedTarget = current - change;

    const Vector3 pull = (velocity + change * omega) * deltaTime;
    velocity = (velocity - pull * omega) * decay;
    Vector3 next = limitedTarget + (change + pull) * decay;

    // The polynomial is not exact: land on the target rather than pass it.
    if (Vector3::Dot(target - current, next - target) > 0) {
        next = target;
        velocity = Vector3::Zero();
    }
    return next;
}

}  // namespace engine
