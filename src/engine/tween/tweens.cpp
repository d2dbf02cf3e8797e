/*
 * Builds the ready-made tweens for transforms and cameras and hands them to the current engine's
 * TweenManager, which owns them and steps them. Each factory wraps an object's accessors in a
 * getter and a setter, and most go through Make, which also binds the target. The start value is
 * read when the tween starts up, not when the factory is called. The returned references point
 * into the manager's storage, so they are good only while it keeps the tween.
 */
#include "engine/tween/tweens.hpp"

#include <cmath>

#include "engine/camera.hpp"
#include "engine/transform.hpp"
#include "engine/tween/tween_manager.hpp"

namespace engine::tweens {
namespace {

// Looked up on each call, so a tween goes to whichever engine is current at that moment.
TweenManager& Manager() {
    return Engine::Current().Subsystem<TweenManager>();
}

// With a null target the tween stays unbound, and a caller can still bind one through the returned
// reference.
template <class T>
Tweener<T>& Make(std::function<T()> getter, std::function<void(const T&)> setter, T to,
                 float duration, Object* target, typename Tweener<T>::EndAdjust adjust = nullptr) {
    auto& t = Manager().Add(
        std::make_unique<Tweener<T>>(std::move(getter), std::move(setter), to, duration, adjust));
    if (target) t.SetTarget(target);
    return t;
}

// Brings an angle into the range from -180 up to 180. For 270, fmod(450, 360) is 90 and the result
// is -90. For -270, fmod gives -90, which is raised to 270, and the result is 90. The raise is
// needed because fmod keeps the sign of its first argument.
float WrapAngle(float degrees) {
    float a = std::fmod(degrees + 180.0f, 360.0f);
    if (a < 0) a += 360.0f;
    return a - 180.0f;
}

// Moves each end angle by whole turns until it is at most half a turn from the start. From 350 to
// 10 the difference of -340 wraps to 20, so the end becomes 370 and the value climbs by 20 instead
// of falling by 340. The end may therefore lie outside 0 to 360.
Vector3 ShortestTurn(const Vector3& start, const Vector3& end) {
    return {start.x + WrapAngle(end.x - start.x), start.y + WrapAngle(end.y - start.y),
            start.z + WrapAngle(end.z - start.z)};
}

// A shake about the start value that ends on it.
class PunchTweener final : public Tween {
  public:
    // At least one swing is kept whatever vibrato is given, and elasticity is held between 0 and
    // 1.
    PunchTweener(std::function<Vector3()> getter, std::function<void(const Vector3&)> setter,
                 Vector3 punch, float duration, int vibrato, float elasticity)
        : Tween(duration),
          getter_(std::move(getter)),
          setter_(std::move(setter)),
          punch_(punch),
          vibrato_(std::max(vibrato, 1)),
          elasticity_(mathf::Clamp01(elasticity)) {
        // Linear easing spaces the swings evenly in time; an ease set later by the caller shifts
        // their phase but not the fade-out.
        SetEase(EaseType::Linear);
    }

  protected:
    void Startup() override { start_ = getter_(); }
    void Apply(float progress) override {
        // Writes the stored start at both ends, so no rounding error of the sine is left on the
        // object.
        if (progress <= 0 || progress >= 1) {
            setter_(start_);
            return;
        }
        // Each unit of vibrato is half a sine wave, and the factor (1 - progress) shrinks it over
        // time. With vibrato 2 and linear easing, progress 0.25 gives 1 * 0.75 = 0.75 and progress
        // 0.75 gives -1 * 0.25 = -0.25.
        float swing =
            std::sin(mathf::kPi * static_cast<float>(vibrato_) * Eased(progress)) * (1 - progress);
        // Only swings away from the punch are narrowed: at elasticity 0.5 a swing of -0.25 becomes
        // -0.125, and at 0 the value never goes behind the start.
        if (swing < 0) swing *= elasticity_;
        setter_(start_ + punch_ * swing);
    }

  private:
    std::function<Vector3()> getter_;
    std::function<void(const Vector3&)> setter_;
    Vector3 start_;
    Vector3 punch_;
    int vibrato_;
    float elasticity_;
};

// Tweens a single coordinate: axis 0 is x, 1 is y and any other number is z.
Tween& Axis(Transform& t, bool local, int axis, float to, float duration) {
    Transform* tr = &t;
    auto get = [tr, local, axis]() {
        Vector3 p = local ? tr->localPosition() : tr->position();
        return axis == 0 ? p.x : axis == 1 ? p.y : p.z;
    };
    auto set = [tr, local, axis](const float& v) {
        // Reads the position afresh on each write, so the other two coordinates keep what other
        // tweens or game code gave them. This lets MoveX and MoveY run on one transform together.
        Vector3 p = local ? tr->localPosition() : tr->position();
        (axis == 0 ? p.x : axis == 1 ? p.y : p.z) = v;
        if (local)
            tr->set_localPosition(p);
        else
            tr->set_position(p);
    };
    return Make<float>(get, set, to, duration, tr);
}

}  // namespace

// The lambdas hold a plain pointer to the transform. Passing it as the target as well is what
// makes the manager drop the tween once the transform is gone.
Tween& Move(Transform& t, Vector3 to, float duration) {
    Transform* tr = &t;
    return Make<Vector3>([tr] { return tr->position(); },
                         [tr](const Vector3& v) { tr->set_position(v); }, to, duration, tr);
}
Tween& MoveX(Transform& t, float to, float duration) {
    return Axis(t, false, 0, to, duration);
}
Tween& MoveY(Transform& t, float to, float duration) {
    return Axis(t, false, 1, to, duration);
}
Tween& MoveZ(Transform& t, float to, float duration) {
    return Axis(t, false, 2, to, duration);
}

Tween& LocalMove(Transform& t, Vector3 to, float duration) {
    Transform* tr = &t;
    return Make<Vector3>([tr] { return tr->localPosition(); },
                         [tr](const Vector3& v) { tr->set_localPosition(v); }, to, duration, tr);
}
Tween& LocalMoveX(Transform& t, float to, float duration) {
    return Axis(t, true, 0, to, duration);
}
Tween& LocalMoveY(Transform& t, float to, float duration) {
    return Axis(t, true, 1, to, duration);
}
Tween& LocalMoveZ(Transform& t, float to, float duration) {
    return Axis(t, true, 2, to, duration);
}

// In Fast mode ShortestTurn runs at startup, after a relative end has been added to the start. A
// relative turn of 270 from 0 thus ends at -90; FastBeyond360 keeps the 270.
Tween& Rotate(Transform& t, Vector3 eulerDegrees, float duration, RotateMode mode) {
    Transform* tr = &t;
    return Make<Vector3>([tr] { return tr->eulerAngles(); },
                         [tr](const Vector3& v) { tr->set_eulerAngles(v); }, eulerDegrees, duration,
                         tr, mode == RotateMode::Fast ? &ShortestTurn : nullptr);
}

Tween& LocalRotate(Transform& t, Vector3 eulerDegrees, float duration, RotateMode mode) {
    Transform* tr = &t;
    return Make<Vector3>([tr] { return tr->localEulerAngles(); },
                         [tr](const Vector3& v) { tr->set_localEulerAngles(v); }, eulerDegrees,
                         duration, tr, mode == RotateMode::Fast ? &ShortestTurn : nullptr);
}

Tween& LookAt(Transform& t, Vector3 worldPoint, float duration, Vector3 up) {
    Transform* tr = &t;
    // The end rotation is fixed here from the present position, so later moves of the transform or
    // the point do not change it.
    Quaternion end = Quaternion::LookRotation(worldPoint - t.position(), up);
    return Make<Quaternion>([tr] { return tr->rotation(); },
                            [tr](const Quaternion& q) { tr->set_rotation(q); }, end, duration, tr);
}

Tween& Scale(Transform& t, Vector3 to, float duration) {
    Transform* tr = &t;
    return Make<Vector3>([tr] { return tr->localScale(); },
                         [tr](const Vector3& v) { tr->set_localScale(v); }, to, duration, tr);
}

Tween& Scale(Transform& t, float to, float duration) {
    return Scale(t, Vector3(to, to, to), duration);
}

// Make builds only Tweener objects, so the punches add themselves to the manager and set their
// target by hand.
Tween& PunchScale(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity) {
    Transform* tr = &t;
    auto& tw = Manager().Add(std::make_unique<PunchTweener>(
        [tr] { return tr->localScale(); }, [tr](const Vector3& v) { tr->set_localScale(v); }, punch,
        duration, vibrato, elasticity));
    tw.SetTarget(tr);
    return tw;
}

// Each step writes the whole local position from the stored start, so moves made by others during
// the punch are overwritten.
Tween& PunchPosition(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity) {
    Transform* tr = &t;
    auto& tw = Manager().Add(std::make_unique<PunchTweener>(
        [tr] { return tr->localPosition(); }, [tr](const Vector3& v) { tr->set_localPosition(v); },
        punch, duration, vibrato, elasticity));
    tw.SetTarget(tr);
    return tw;
}

Tween& OrthoSize(Camera& camera, float to, float duration) {
    Camera* c = &camera;
    return Make<float>([c] { return c->orthographicSize; },
                       [c](const float& v) { c->orthographicSize = v; }, to, duration, c);
}

// These tweens have no target, so Kill and IsTweening do not find them by object until the caller
// sets one. Whatever the two functions capture must outlive the tween.
Tweener<float>& To(std::function<float()> getter, std::function<void(const float&)> setter,
                   float to, float duration) {
    return Make<float>(std::move(getter), std::move(setter), to, duration, nullptr);
}
Tweener<Vector2>& To(std::function<Vector2()> getter, std::function<void(const Vector2&)> setter,
                     Vector2 to, float duration) {
    return Make<Vector2>(std::move(getter), std::move(setter), to, duration, nullptr);
}
Tweener<Vector3>& To(std::function<Vector3()> getter, std::function<void(const Vector3&)> setter,
                     Vector3 to, float duration) {
    return Make<Vector3>(std::move(getter), std::move(setter), to, duration, nullptr);
}
Tweener<Color>& To(std::function<Color()> getter, std::function<void(const Color&)> setter,
                   Color to, float duration) {
    return Make<Color>(std::move(getter), std::move(setter), to, duration, nullptr);
}

// The manager treats the sequence as one tween, so it too is first stepped in a frame after the
// one it was made in.
Sequence& NewSequence() {
    return Manager().Add(std::make_unique<Sequence>());
}

int Kill(const Object& target, bool complete) {
    return Manager().Kill(&target, complete);
}
// Same as Kill with complete set, so the tweens are finished and also removed.
int Complete(const Object& target) {
    return Manager().Kill(&target, true);
}
int KillAll(bool complete) {
    return Manager().KillAll(complete);
}
bool IsTweening(const Object& target) {
    return Manager().IsTweening(&target);
}
std::size_t PlayingCount() {
    return Manager().playingCount();
}

}  // namespace engine::tweens
