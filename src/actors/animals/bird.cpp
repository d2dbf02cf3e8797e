/*
 * Drives a perched bird through a cycle of resting, fidgeting and flying. The idle clip's event
 * reaches OnIdleEnd, which starts timed routines; the later one calls ChangePerch, which lays out
 * a curve that Update then follows frame by frame. On landing the status returns to Idle, so the
 * clip's event can start the next round. In the default status KeepFlying, neither OnIdleEnd nor
 * Update moves the bird, which leaves it to whoever else moves it.
 */
#include "actors/animals/bird.hpp"

#include <algorithm>

#include "actors/animals/bird_animation_name.hpp"
#include "engine/animation_event.hpp"
#include "engine/game_object.hpp"
#include "engine/random.hpp"
#include "engine/scene_loader.hpp"
#include "engine/time.hpp"
#include "engine/tween/tweens.hpp"
#include "framework/game_util.hpp"
#include "framework/log.hpp"

namespace {
constexpr float kMinWait = 3, kMaxWait = 20;
constexpr float kFidgetAfterLongerWaitThan = 10, kFidgetDelay = 5;
constexpr float kHopReach = 1, kHopDuration = 2;
constexpr float kBobHeight = 0.25f, kBobStep = 0.05f;
constexpr int kBobSteps = 5;
constexpr float kMinPerchDistance = 5;
constexpr int kMaxPerchDraws = 100;
constexpr float kLandingReach = 1;
constexpr float kBaseFlyHeight = 10, kFlyHeightPerUnit = 0.01f;
constexpr float kTargetReached = 0.1f;

// x and z are drawn separately, so the point lies in a square around `from`, at the same height.
engine::Vector3 Level(engine::Vector3 from, float reach) {
    engine::Random& random = engine::Random::Current();
    float x = random.Range(-reach, reach);
    float z = random.Range(-reach, reach);
    return {from.x + x, from.y, from.z + z};
}
}  // namespace

void Bird::Awake() {
    self = transform().parent() ? transform().parent() : &transform();
    animator = gameObject().GetComponentInChildren<engine::Animator>(true);
}

engine::Transform& Bird::Mover() {
    // Falls back to the model's own transform while `self` is empty, so callers can use the result
    // unchecked.
    return self ? *self : transform();
}

void Bird::Play(const char* state) {
    if (animator) animator->Play(state);
}

void Bird::KillTweens() {
    engine::tweens::Kill(Mover());
    engine::tweens::Kill(transform());
}

void Bird::SetIdle() {
    birdStatus = BirdStatus::Idle;
    start = Mover().position();
    Play(BirdAnimationName::Idle);
}

void Bird::OnIdleEnd() {
    // The idle clip may loop: one change of perch is pending at a time.
    if (birdStatus != BirdStatus::Idle || changePending_) return;
    float wait = engine::Random::Current().Range(kMinWait, kMaxWait);
    // A wait of 14 s gives a fidget at 5 s and a flight at 14 s; a wait of 8 s gives the flight
    // alone. The two-second hop is thus over before the flight begins.
    if (wait > kFidgetAfterLongerWaitThan)
        pendingFidget_ = StartCoroutine(FidgetLater(kFidgetDelay));
    changePending_ = static_cast<bool>(StartCoroutine(ChangePerchLater(wait)));
}

engine::Routine Bird::FidgetLater(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    // Cleared before the hop, so that ChangePerch does not stop a routine that has already done
    // its waiting.
    pendingFidget_ = {};
    Fidget();
}

engine::Routine Bird::ChangePerchLater(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    changePending_ = false;
    ChangePerch();
}

void Bird::OnDisable() {
    pendingFidget_ = {};
    // If this stayed true after the routine was stopped, OnIdleEnd would return early from then on
    // and the bird would never leave its perch.
    changePending_ = false;
}

void Bird::Fidget() {
    engine::Transform& mover = Mover();
    engine::Vector3 hop = Level(start, kHopReach);
    engine::tweens::Move(mover, hop, kHopDuration).SetEase(engine::EaseType::OutQuint);
    mover.LookAt(hop);
    // The next hop is measured from this goal, even if the tween has not reached it yet.
    start = hop;
    Play(BirdAnimationName::Idle2);
    // Up and back an odd number of times, so it ends raised.
    engine::tweens::LocalMoveY(transform(), kBobHeight, kBobStep)
        .SetEase(engine::EaseType::Linear)
        .SetLoops(kBobSteps, engine::LoopType::Yoyo);
}

engine::Transform* Bird::DrawPerch() {
    std::vector<engine::Transform*> perches;
    for (const auto& perch : path)
        if (perch) perches.push_back(perch.get());
    if (perches.empty()) return nullptr;
    engine::Random& random = engine::Random::Current();
    engine::Vector3 at = Mover().position();
    engine::Transform* perch = nullptr;
    // The draws are limited because all perches may be too near, for instance when there is just
    // one; the bird then flies to the last one drawn.
    for (int draw = 0; draw < kMaxPerchDraws; ++draw) {
        perch = perches[random.Range(0, static_cast<int>(perches.size()))];
        if (engine::Vector3::Distance(perch->position(), at) >= kMinPerchDistance) break;
    }
    return perch;
}

void Bird::ChangePerch() {
    // A hop still running would pull the mover away from the curve.
    KillTweens();
    if (pendingFidget_) StopCoroutine(pendingFidget_);
    pendingFidget_ = {};
    engine::Transform* perch = DrawPerch();
    if (!perch) {
        Log::Warn("Bird::ChangePerch-> " + gameObject().name() + " has no perch");
        // The status is left as it was, so a perched bird can try again at a later idle event.
        return;
    }
    engine::Transform& mover = Mover();
    start = mover.position();
    engine::Vector3 landing = perch->position();
    flyRatio = 0;
    birdStatus = BirdStatus::Fly;
    Play(BirdAnimationName::Fly);
    // A perch 50 units away gives 10 + 0.01 × 50 = 10.5. This is the height of the two middle
    // control points; between level ends the curve itself peaks at three quarters of it, about
    // 7.9.
    flyHeight = kBaseFlyHeight + kFlyHeightPerUnit * engine::Vector3::Distance(start, landing);
    startTop = start + engine::Vector3{0, flyHeight, 0};
    endTopPoint = landing + engine::Vector3{0, flyHeight, 0};
    endPoint = Level(landing, kLandingReach);
    // With the target at the bird's own position, the first Update counts it as reached and takes
    // the first curve point at once.
    targetPos = start;
    mover.LookAt(endPoint);
}

void Bird::Update() {
    // The heading belongs to the parent, so any turn the model has picked up is undone, in every
    // status.
    transform().set_localRotation(engine::Quaternion::Identity());
    if (birdStatus != BirdStatus::Fly) return;
    engine::Transform& mover = Mover();
    if (engine::Vector3::Distance(mover.position(), targetPos) < kTargetReached) {
        // The ratio grows just on frames that begin close to the target, so a bird that lags
        // behind is not left by its curve point.
        flyRatio += engine::Time::deltaTime();
        targetPos = GameUtil::Bezier(start, startTop, endTopPoint, endPoint,
                                     std::clamp(flyRatio, 0.0f, 1.0f));
    }
    mover.set_position(engine::Vector3::MoveTowards(mover.position(), targetPos, flySpeed));
    if (flyRatio >= 1) {
        start = mover.position();
        birdStatus = BirdStatus::Idle;
        Play(BirdAnimationName::Idle);
    }
}

void Bird::RegisterType() {
    engine::ComponentRegistry::Register<Bird>("Bird");
    engine::AnimationEventHandlers::Register<Bird>(
        "OnIdleEnd", [](Bird& bird, const engine::AnimationEvent&) { bird.OnIdleEnd(); });
}
