#pragma once

#include <functional>

#include "engine/math.hpp"
#include "engine/tween/sequence.hpp"
#include "engine/tween/tween.hpp"
#include "engine/tween/tweener.hpp"

namespace engine {

class Transform;
class Camera;

enum class RotateMode {
    Fast,          // each angle takes the shorter way round
    FastBeyond360  // the angles run as given, so (0, 0, 360) is a full turn
};

// Tweens of the current engine. Those on an object have it as their target.
namespace tweens {

Tween& Move(Transform& t, Vector3 to, float duration);
Tween& MoveX(Transform& t, float to, float duration);
Tween& MoveY(Transform& t, float to, float duration);
Tween& MoveZ(Transform& t, float to, float duration);
Tween& LocalMove(Transform& t, Vector3 to, float duration);
Tween& LocalMoveX(Transform& t, float to, float duration);
Tween& LocalMoveY(Transform& t, float to, float duration);
Tween& LocalMoveZ(Transform& t, float to, float duration);
Tween& Rotate(Transform& t, Vector3 eulerDegrees, float duration,
              RotateMode mode = RotateMode::Fast);
Tween& LocalRotate(Transform& t, Vector3 eulerDegrees, float duration,
                   RotateMode mode = RotateMode::Fast);
// Turns the transform's forward axis towards a world point.
Tween& LookAt(Transform& t, Vector3 worldPoint, float duration, Vector3 up = Vector3::Up());
Tween& Scale(Transform& t, Vector3 to, float duration);
Tween& Scale(Transform& t, float to, float duration);
// Shakes around the start value `vibrato` times with a shrinking swing and ends on it; the
// swings away from `punch` are `elasticity` (0..1) times as wide.
Tween& PunchScale(Transform& t, Vector3 punch, float duration, int vibrato = 10,
                  float elasticity = 1);
Tween& PunchPosition(Transform& t, Vector3 punch, float duration, int vibrato = 10,
                     float elasticity = 1);
Tween& OrthoSize(Camera& camera, float to, float duration);

// Any value through a getter and a setter.
Tweener<float>& To(std::function<float()> getter, std::function<void(const float&)> setter,
                   float to, float duration);
Tweener<Vector2>& To(std::function<Vector2()> getter, std::function<void(const Vector2&)> setter,
                     Vector2 to, float duration);
Tweener<Vector3>& To(std::function<Vector3()> getter, std::function<void(const Vector3&)> setter,
                     Vector3 to, float duration);
Tweener<Color>& To(std::function<Color()> getter, std::function<void(const Color&)> setter,
                   Color to, float duration);

Sequence& NewSequence();

int Kill(const Object& target, bool complete = false);
int Complete(const Object& target);
int KillAll(bool complete = false);
bool IsTweening(const Object& target);
std::size_t PlayingCount();

}  // namespace tweens
}  // namespace engine
