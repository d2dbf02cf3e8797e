/*
 * Walks a staff character through a queue of points and runs its arrival callbacks once the queue
 * is empty. SetPath and its variants fill pathNode and choose a speed; Update takes the steps and
 * drops reached points. Delays, give-way stops and click boosts all change the shared speed and
 * put it back later, so OnDisable has to restore it when one is under way. Update also starts idle
 * strolls and keeps the emoji bubble in place.
 */
#include "actors/npc.hpp"

#include <algorithm>
#include <string>

#include "actors/actor_car.hpp"
#include "actors/animation_name.hpp"
#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/log.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/random.hpp"
#include "engine/time.hpp"
#include "engine/tween/tweens.hpp"
#include "framework/effect_manager.hpp"
#include "game/camera_manager.hpp"
#include "game/layer.hpp"
#include "game/speed_manager.hpp"
#include "game/world_canvas.hpp"

namespace {

constexpr float kEmojiSeconds = 3;
constexpr float kBoostRampSeconds = 0.2f;
constexpr float kBoostHoldSeconds = 2;
constexpr float kBoostTrailSeconds = 3;

engine::Vector3 DirectionTo(engine::Vector3 from, engine::Vector3 to) {
    const engine::Vector3 d = to - from;
    // Points closer than 0.00001 give a zero direction instead of a division by almost nothing.
    return d.Magnitude() < 0.00001f ? engine::Vector3::Zero() : d.Normalized();
}

bool Strolls(NPCType type) {
    return type == NPCType::Doctor || type == NPCType::Director || type == NPCType::Cremator;
}

}  // namespace

void NPC::Awake() {
    ActorData::Awake();
    pathNode.clear();
    npcModel = NPCModel{};
    npcModel.npc = this;
    if (!animator) {
        engine::Transform& me = transform();
        // An animator already assigned is kept; otherwise the first direct child that has one
        // supplies it, and deeper levels are not searched.
        for (int i = 0; i < me.childCount() && !animator; ++i)
            animator = me.GetChild(i)->gameObject().GetComponent<engine::Animator>();
    }
    if (ActorCar* car = GetComponent<ActorCar>()) actorCar = car;
}

void NPC::Start() {
    // Replaces any earlier runSpeed; SetPath picks runSpeed for doctors alone.
    if (npcType == NPCType::Doctor) runSpeed = 5;
}

// Without clear the new points join the end of the current route. Speed is overwritten at each
// call, even for an empty list, so a caller that wants another speed must set it afterwards, as
// WalkPath and Stroll do.
void NPC::SetPath(const std::vector<engine::Vector3>& points, bool clear) {
    if (clear) pathNode.clear();
    pathNode.append(points);
    if (!pathNode.empty()) AimAtHead();
    speed = npcType == NPCType::Doctor ? runSpeed : walkSpeed;
}

void NPC::SetPath(engine::Vector3 point) {
    SetPath(std::vector<engine::Vector3>{point}, false);
}

void NPC::WalkPath(int index, bool reverse) {
    if (index < 0 || index >= static_cast<int>(path.size())) {
        engine::LogWarning("执行路径失败--->超过路径索引:" + std::to_string(index));
        return;
    }
    const std::vector<engine::Ref<engine::Transform>>& list = path[index].pathList;
    if (list.empty()) {
        engine::LogWarning("执行路径失败--->当前没有节点:" + std::to_string(index));
        return;
    }
    std::vector<engine::Vector3> points;
    points.reserve(list.size());
    for (const auto& point : list) {
        if (engine::Transform* t = point.get()) {
            points.push_back(t->position());
        } else {
            engine::LogWarning("NPC '" + gameObject().name() + "': path " + std::to_string(index) +
                               " has a destroyed point, skipped");
        }
    }
    if (reverse) std::reverse(points.begin(), points.end());
    SetPath(points, false);
    // Must follow SetPath, which has just set walkSpeed for everyone but doctors.
    speed = runSpeed;
}

void NPC::DelaySetPath(std::vector<engine::Vector3> points, float delay) {
    // The path comes first, so that HoldStill saves the speed chosen for it and not an older one.
    SetPath(points, false);
    if (delay > 0) StartCoroutine(HoldStill(delay));
}

engine::Routine NPC::HoldStill(float delay) {
    // A value in heldSpeed_ also marks the hold as running, which is how OnDisable knows to
    // restore it.
    heldSpeed_ = speed;
    speed = 0;
    co_await engine::WaitForSeconds{delay};
    speed = *heldSpeed_;
    heldSpeed_.reset();
}

void NPC::Wait(float seconds, std::function<void()> callback) {
    StartCoroutine(CallLater(seconds, std::move(callback)));
}

engine::Routine NPC::CallLater(float seconds, std::function<void()> callback) {
    co_await engine::WaitForSeconds{seconds};
    if (callback) callback();
}

void NPC::PlayAnimation(std::string_view state) {
    engine::Animator* a = animator.get();
    if (!a || !a->enabled() || !a->gameObject().activeInHierarchy()) return;
    a->Play(state);
}

void NPC::IdleAnimation() {
    PlayAnimation(AnimationName::Idle);
}

void NPC::WorkAnimation() {
    PlayAnimation(AnimationName::Work);
}

void NPC::DOLocalRotate(engine::Vector3 eulerAngles) {
    engine::tweens::LocalRotate(transform(), eulerAngles, rotateTime);
}

void NPC::Update() {
    if (pathNode.empty()) {
        // The last point is removed in one Update and the callbacks run in the next, provided no
        // new points were added in between.
        RunArrivalCallbacks();
        StopDrivingCar();
    } else {
        engine::Transform& me = transform();
        const float currentSpeed = Speed();
        const float step = currentSpeed * engine::Time::deltaTime();
        const float d = engine::Vector3::Distance(me.position(), pathNode.front());
        moveDistance = d;
        // Snapping avoids overshoot. At speed 2 and a 0.02 s frame the step is 0.04: a point 0.03
        // away is reached at once, one 0.1 away is approached by 0.04. At most one point is used
        // up per frame.
        if (d <= step) {
            me.set_position(pathNode.front());
            pathNode.pop_front();
            if (!pathNode.empty()) AimAtHead();
        } else {
            me.Translate(moveDirction * step);
            // At speed 0 the car is not set driving, though a flag already set stays until the
            // path ends.
            if (currentSpeed > 0) DriveCar();
        }
        if (engine::Animator* a = animator.get()) a->speed = AnimatorSpeed();
    }
    StrollWhenIdle();
    KeepBubbleOver();
}

void NPC::DriveCar() {
    ActorCar* car = actorCar.get();
    if (!car) return;
    car->isDrive = true;
    drivesCar_ = true;
}

void NPC::StopDrivingCar() {
    ActorCar* car = actorCar.get();
    // Clears the flag only if this NPC set it, leaving a car driven by something else alone.
    if (!car || !drivesCar_) return;
    car->isDrive = false;
    drivesCar_ = false;
}

// Puts back whatever speed a hold, boost or give-way stop had replaced. If several are active the
// last assignment wins, so a stopped NPC ends with the larger of originSpeed and walkSpeed.
void NPC::OnDisable() {
    if (heldSpeed_) speed = *heldSpeed_;
    heldSpeed_.reset();
    if (isClicked) speed = boostStartSpeed_;
    isClicked = false;
    if (stopMove) speed = std::max(originSpeed, walkSpeed);
    stopMove = false;
    resumeRoutine_ = {};
    emojiHidePending_ = false;
}

// Needs a non-empty pathNode. The direction is fixed once per point and applies at once, while the
// visible turn takes rotateTime.
void NPC::AimAtHead() {
    const engine::Vector3 head = pathNode.front();
    moveDirction = DirectionTo(transform().position(), head);
    if (RotateSpeedRatio() > 0) engine::tweens::LookAt(transform(), head, rotateTime);
}

void NPC::RunArrivalCallbacks() {
    if (!action) return;
    nowAction = action;
    // Emptied before the call, so each callback runs once and one added during the call is kept
    // for the next arrival.
    action = nullptr;
    nowAction();
    nowAction = nullptr;
}

void NPC::StrollWhenIdle() {
    if (!Strolls(npcType) || npcState != NPCState::Idle || strollPath.empty()) return;
    idleTime += engine::Time::deltaTime();
    if (idleTime >= strollNeedTime) Stroll();
}

void NPC::Stroll() {
    engine::Random& random = engine::Random::Current();
    strollNeedTime = static_cast<float>(random.Range(5, 8));
    idleTime = 0;
    npcState = NPCState::Stroll;
    PlayAnimation(AnimationName::Walk);
    // The upper bound has to be exclusive, since size() itself would lie past the last path.
    const NPCPath& chosen = strollPath[random.Range(0, static_cast<int>(strollPath.size()))];
    std::vector<engine::Vector3> points;
    for (const auto& point : chosen.pathList)
        if (engine::Transform* t = point.get()) points.push_back(t->position());
    SetPath(points, false);
    PlayAnimation(npcType == NPCType::Cremator ? AnimationName::Stroll : AnimationName::Walk);
    // Set after SetPath, which would leave a doctor at runSpeed: with walkSpeed 2 a stroll goes at
    // 1.
    speed = walkSpeed * 0.5f;
    engine::Ref<NPC> me(*this);
    action += CallBack<>([me] {
        if (NPC* npc = me.get()) {
            // Back in Idle, the idle time can build up again towards the next stroll.
            npc->npcState = NPCState::Idle;
            npc->IdleAnimation();
        }
    });
}

void NPC::KeepBubbleOver() {
    engine::GameObject* bubble = emoji.get();
    if (!bubble || !bubble->activeSelf()) return;
    if (!CameraManager::InstanceNull()) {
        if (engine::Camera* camera = CameraManager::Instance().camera.get())
            bubble->transform().set_rotation(
                engine::Quaternion::LookRotation(camera->transform().forward()));
    }
    bubble->transform().set_position(transform().position() + emojiPosition);
}

void NPC::GiveWay(engine::Collider& other) {
    if (!other.gameObject().CompareTag(Tag::NPC)) return;
    const NPC* o = contacts_.Of(other);
    // The heavier one stops: weight 5 meeting weight 3 halts, and the 3 walks on. Equal weights,
    // or a weight of zero or less on either side, stop nobody.
    if (!o || o->meetWeight <= 0 || meetWeight <= 0 || !(o->meetWeight < meetWeight)) return;
    if (!pathNode.empty() && IsBehind(o->transform().position())) return;
    // A new contact during a stop only restarts the wait. Saving speed again would store the 0 set
    // by the first contact and lose the real one.
    if (resumeRoutine_) {
        StopCoroutine(resumeRoutine_);
    } else {
        originSpeed = speed;
        speed = 0;
        stopMove = true;
    }
    resumeRoutine_ = StartCoroutine(ResumeAfterDaze());
}

engine::Routine NPC::ResumeAfterDaze() {
    co_await engine::WaitForSeconds{dazeTime};
    // Cleared so that the next contact counts as a new stop and saves the speed afresh.
    resumeRoutine_ = {};
    if (!pathNode.empty()) moveDirction = DirectionTo(transform().position(), pathNode.front());
    stopMove = false;
    // At least walkSpeed, so an NPC that was halted at speed 0 still moves on.
    speed = std::max(originSpeed, walkSpeed);
}

void NPC::Clicked() {
    if (npcType != NPCType::Driver || !gameObject().activeInHierarchy() || Speed() == 0 ||
        isClicked)
        return;
    StartCoroutine(ClickBoost());
}

// Raises the speed over 0.2 s, holds it for 2 s and lowers it again: with walkSpeed 2 the peak is
// 5. isClicked stays set throughout, so further clicks are ignored.
engine::Routine NPC::ClickBoost() {
    isClicked = true;
    EffectManager::Instance().GetCharacterTrailExp(transform(), kBoostTrailSeconds);
    const float start = speed;
    // Kept in a member because OnDisable cannot reach the coroutine's local copy.
    boostStartSpeed_ = start;
    const float end = walkSpeed * 2.5f;
    co_await Ramp(start, end);
    co_await engine::WaitForSeconds{kBoostHoldSeconds};
    co_await Ramp(end, start);
    speed = start;
    co_await engine::NextFrame{};
    isClicked = false;
}

engine::Routine NPC::Ramp(float from, float to) {
    for (float remaining = kBoostRampSeconds; remaining > 0;) {
        remaining -= engine::Time::deltaTime();
        // The 5 is 1 / kBoostRampSeconds, so the two must change together. With 0.05 s left f is
        // 0.75, and the clamp makes the last frame end at the target even when remaining falls
        // below zero.
        const float f = std::clamp(1 - remaining * 5, 0.0f, 1.0f);
        speed = from + f * (to - from);
        co_await engine::NextFrame{};
    }
}

void NPC::ShowEmoji(EmojiType type) {
    if (!emoji) {
        WorldCanvas* canvas = engine::FindObjectOfType<WorldCanvas>();
        if (!canvas) {
            engine::LogWarning("NPC '" + gameObject().name() + "': no scene canvas for a bubble");
            return;
        }
        emoji = &canvas->CreateEmojiFrame(transform().position(), type);
        // Recorded at once, so the comparison further down does not set the same picture again.
        emojiType = type;
    }
    engine::GameObject& bubble = *emoji;
    // A Work bubble does not replace another kind that is still showing; it only makes sure that
    // one will be hidden.
    if (bubble.activeSelf() && type == EmojiType::Work && emojiType != EmojiType::Work) {
        if (!emojiHidePending_) emojiHideRoutine_ = StartCoroutine(HideEmojiLater());
        return;
    }
    if (type != emojiType)
        if (WorldCanvas* canvas = engine::FindObjectOfType<WorldCanvas>())
            canvas->SetEmojiPicture(bubble, type);
    emojiType = type;
    bubble.SetActive(true);
    // Stops the earlier countdown, so the bubble gets a full three seconds from the latest
    // request.
    StopCoroutine(emojiHideRoutine_);
    emojiHideRoutine_ = StartCoroutine(HideEmojiLater());
}

engine::Routine NPC::HideEmojiLater() {
    emojiHidePending_ = true;
    co_await engine::WaitForSeconds{kEmojiSeconds};
    emojiHidePending_ = false;
    HideEmoji();
}

void NPC::HideEmoji() {
    if (engine::GameObject* bubble = emoji.get()) bubble->SetActive(false);
}

void NPC::SetBoxColliderEnabled(bool on) {
    if (engine::BoxCollider* box = GetComponent<engine::BoxCollider>()) box->set_enabled(on);
}
