/*
 * Moves an actor along its queued waypoints and keeps its speed, animation, collider, trails and
 * mood bubble in step with that. SetPath fills the queue and picks driving or walking; AcotrUpdate
 * then consumes it frame by frame and, once it is empty, runs the arrival callbacks. Trigger
 * contacts go to GiveWay, which can stop the actor, and AcotrFixedUpdate counts the stop down and
 * sets it walking again. The tap boost, the give-way stop and SetPath share speed, originSpeed and
 * stopMove, so a change to one has to respect the other two.
 */
#include "actors/actor.hpp"

#include "actors/actor_car.hpp"
#include "actors/actor_registry.hpp"
#include "actors/actor_templates.hpp"
#include "data/data_center.hpp"
#include "engine/debug_lines.hpp"
#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/time.hpp"
#include "engine/tween/tweens.hpp"
#include "framework/effect_manager.hpp"
#include "framework/world_controller.hpp"
#include "game/camera_manager.hpp"
#include "game/layer.hpp"
#include "game/world.hpp"
#include "game/world_canvas.hpp"

namespace {

constexpr float kBoostSeconds = 3;
constexpr float kEmojiSeconds = 3;

// Two points closer than 0.00001 give the zero vector, because normalizing so short a difference
// would yield no meaningful direction.
engine::Vector3 DirectionTo(engine::Vector3 from, engine::Vector3 to) {
    const engine::Vector3 d = to - from;
    return d.Magnitude() < 0.00001f ? engine::Vector3::Zero() : d.Normalized();
}

}  // namespace

void Actor::Awake() {
    ActorData::Awake();
    actorModel.owner = this;
    boxCollider = GetComponent<engine::BoxCollider>();
    // Gives originSpeed a value before the first stop, since a later wake-up restores speed from
    // it.
    originSpeed = speed;
    if (ActorRegistry* registry = engine::FindObjectOfType<ActorRegistry>()) {
        registry->actorList.emplace_back(*this);
        // An actor that appears while the passenger-flow boost is already running gets its trails
        // here.
        if (registry->IsSpeedUp) SpeedUp();
    }
}

void Actor::OnDestroy() {
    // OverSpeedUp fetches the effect manager's instance, so the check keeps teardown from asking
    // for one that is already gone.
    if (!EffectManager::InstanceNull()) OverSpeedUp();
}

void Actor::SetPath(const std::vector<engine::Vector3>& points, bool isClear, bool isDrive,
                    bool isCollision, float bs) {
    if (isClear) pathNode.clear();
    if (isDrive) {
        actorState = ActorState::Drive;
        SetColliderSize(carColliderSize);
        // A running tap boost writes speed every frame and would overwrite the drive speed set
        // below, so it has to end first.
        EndClickBoost();
        carWight = 100;
        // The factor applies to the base speed, not the current one: a driveSpeed of 10 with bs
        // 1.5 gives 15, however often a path is set.
        speed = driveSpeed * bs;
    } else {
        actorState = ActorState::Walk;
        SetColliderSize(actorColliderSize);
        carWight = 0;
        speed = walkSpeed * bs;
    }
    if (ActorCar* car = actorCar.get()) car->isDrive = isDrive;
    gameObject().set_layer(isCollision ? Layer::MOVE : Layer::LURK);
    pathNode.append(points);
    // Points appended to a waiting queue leave its head in place, so the actor aims at the old
    // head and not at the new points. With no points at all there is no head to read.
    if (!pathNode.empty()) AimAtHead();
    Walk(true);
    Sit(false);
    StandCry(false);
    // A path given during a give-way stop must not end the stop. The new speed is parked in
    // originSpeed, from which AcotrFixedUpdate takes it on waking, and the walk animation started
    // above is switched off again.
    if (stopMove) {
        originSpeed = speed;
        speed = 0;
        Walk(false);
    }
}

void Actor::SetPath(engine::Vector3 point, bool isClear, bool isDrive, bool isCollision, float bs) {
    SetPath(std::vector<engine::Vector3>{point}, isClear, isDrive, isCollision, bs);
}

void Actor::ModifyPath(const std::vector<engine::Vector3>& points, bool isClear, bool isDrive,
                       bool isCollision) {
    SetPath(points, isClear, isDrive, isCollision, 1);
}

void Actor::ModifyPath(engine::Vector3 point, bool isClear, bool isDrive, bool isCollision) {
    SetPath(point, isClear, isDrive, isCollision, 1);
}

void Actor::SetModifyDestination(engine::Vector3 point, bool isClear, bool isDrive) {
    actorState = isDrive ? ActorState::Drive : ActorState::Walk;
    if (isClear) pathNode.clear();
    if (pathNode.empty()) {
        pathNode.push_back(point);
        return;
    }
    // Works on a copy because SetPath clears the queue before it appends. With A, B, C queued and
    // a new point D, the actor walks A, B, D.
    std::vector<engine::Vector3> rebuilt(pathNode.begin(), pathNode.end());
    rebuilt.back() = point;
    SetPath(rebuilt, true, false, true, 1);
}

void Actor::PathClear() {
    pathNode.clear();
    engine::tweens::Kill(transform());
}

void Actor::PlayAnimation(std::string_view state) {
    // Looked up on first use and kept; a lookup that finds nothing is repeated on the next call.
    if (!animator) animator = gameObject().GetComponentInChildren<engine::Animator>();
    if (engine::Animator* a = animator.get()) a->Play(state);
}

void Actor::DOLocalRotate(engine::Vector3 eulerAngles) {
    engine::tweens::LocalRotate(transform(), eulerAngles, rotateTime);
}

void Actor::SetCharacterModel(engine::Transform& model, bool isCorpse) {
    model.SetParent(&transform(), false);
    // A corpse is laid on its back by tilting it almost 90 degrees, with an offset to match; other
    // models stand at the actor's origin.
    model.set_localPosition(isCorpse ? engine::Vector3{0, 1.325f, -0.916f}
                                     : engine::Vector3::Zero());
    model.set_localEulerAngles(isCorpse ? engine::Vector3{-86.9f, 180, 0}
                                        : engine::Vector3::Zero());
    actorModel.characterModel = &model;
    // The animator belongs to the model, so it has to be replaced along with it, or the Walk and
    // Sit flags would go to the previous one.
    animator = model.gameObject().GetComponentInChildren<engine::Animator>(true);
}

void Actor::ShowFlower() {
    static constexpr const char* kRightHand =
        "Bip002/Bip002 Pelvis/Bip002 Spine/Bip002 Spine1/Bip002 Spine2/Bip002 Neck/"
        "Bip002 R Clavicle/Bip002 R UpperArm/Bip002 R Forearm/Bip002 R Hand";
    engine::Transform* model = actorModel.characterModel.get();
    engine::Transform* hand = model ? model->Find(kRightHand) : nullptr;
    // Checked before a flower is requested, so a model without that bone takes none from the
    // templates.
    if (!hand) return;
    ActorTemplates* templates = engine::FindObjectOfType<ActorTemplates>();
    engine::GameObject* flower = templates ? templates->GetFlower() : nullptr;
    if (!flower) return;
    actorModel.flower = flower;
    flower->transform().SetParent(hand, false);
    flower->transform().set_localPosition({0.073f, 0, 0});
    flower->transform().set_localEulerAngles({-68.1f, -25.11f, -145});
}

void Actor::HideFlower() {
    if (engine::GameObject* flower = actorModel.flower.get()) flower->SetActive(false);
}

void Actor::OpenCollider() {
    gameObject().set_layer(Layer::MOVE);
}

int Actor::GetProfitRatio() const {
    // The ratio is a multiplier, so 1 leaves the profit unchanged; it also stands in for a VIP
    // while the game data is absent.
    if (!IsVIP()) return 1;
    const DataCenter& dc = DataCenter::Instance();
    return dc.gd ? dc.gd->GetMultipleVIPPmoney() : 1;
}

void Actor::ShowEmoji(EmojiType type) {
    // The bubble is created on the first show and reused afterwards; its picture is exchanged only
    // when the type differs from the last one shown.
    if (!emoji) {
        WorldCanvas* canvas = engine::FindObjectOfType<WorldCanvas>();
        if (!canvas) {
            engine::LogWarning("Actor '" + gameObject().name() + "': no scene canvas for a bubble");
            return;
        }
        emoji = &canvas->CreateEmojiFrame(transform().position(), type);
        emojiType = type;
    } else {
        if (!emoji->activeSelf()) emoji->SetActive(true);
        if (type != emojiType)
            if (WorldCanvas* canvas = engine::FindObjectOfType<WorldCanvas>())
                canvas->SetEmojiPicture(*emoji, type);
        emojiType = type;
    }
    if (!gameObject().activeInHierarchy()) return;
    // Without this the earlier timer would hide the bubble too soon: shown at 0 s and again at 2
    // s, it must stay until 5 s, not 3 s.
    StopCoroutine(emojiHideRoutine_);
    emojiHideRoutine_ = StartCoroutine(HideEmojiLater());
}

engine::Routine Actor::HideEmojiLater() {
    co_await engine::WaitForSeconds{kEmojiSeconds};
    HideEmoji();
}

void Actor::HideEmoji() {
    if (engine::GameObject* bubble = emoji.get()) bubble->SetActive(false);
}

// While the bubble is visible, AcotrUpdate places it above the actor again, so a position set here
// lasts until the next update.
void Actor::SetEmojiPostion(engine::Vector3 position) {
    if (engine::GameObject* bubble = emoji.get()) bubble->transform().set_position(position);
}

void Actor::Clicked() {
    // Refusing a second tap keeps the animation speed from being tripled twice.
    if (!gameObject().activeInHierarchy() || isClicked || actorState == ActorState::Drive) return;
    clickRoutine_ = StartCoroutine(ClickBoost());
}

// Runs in three stages: it holds the boosted speed for 3 s, waits out a give-way stop still in
// progress, then restores walking speed and animation. EndClickBoost can cut it off at any of its
// waits, so whatever it has changed by then must be undone there too.
engine::Routine Actor::ClickBoost() {
    isClicked = true;
    EffectManager& effects = EffectManager::Instance();
    if (actorModel.HasLifters()) {
        for (const auto& lifter : *actorModel.lifters)
            if (Actor* a = lifter.get())
                effects.GetCharacterTrailExp(a->transform(), kBoostSeconds);
    } else {
        effects.GetCharacterTrailExp(transform(), kBoostSeconds);
    }
    animatorSpeed *= 3;
    animatorTripled_ = true;
    // An actor with bearers is boosted slightly less: a clickSpeed of 5 becomes 4.5.
    const float target = actorModel.HasLifters() ? clickSpeed - 0.5f : clickSpeed;
    for (float elapsed = 0;;) {
        elapsed += engine::Time::deltaTime();
        // Set again each frame because waking from a stop writes speed as well; skipped during a
        // stop so the boost doesn't push the actor on.
        if (!stopMove) speed = target;
        if (elapsed >= kBoostSeconds) break;
        co_await engine::NextFrame{};
    }
    // Restoring walkSpeed during a stop would set the actor moving before its daze ends.
    while (stopMove)
        co_await engine::NextFrame{};
    speed = walkSpeed;
    animatorSpeed /= 3;
    animatorTripled_ = false;
    // isClicked stays set for one more frame after the speed is restored, so another tap is
    // accepted from the frame after.
    co_await engine::NextFrame{};
    isClicked = false;
}

void Actor::EndClickBoost() {
    if (!isClicked) return;
    // The routine's own end does not run, so its flag and the tripled animation go here.
    StopCoroutine(clickRoutine_);
    // In the boost's last frame isClicked is still true but the animation speed is already
    // divided; the separate flag prevents a second division.
    if (animatorTripled_) animatorSpeed /= 3;
    animatorTripled_ = false;
    isClicked = false;
}

void Actor::SpeedUp() {
    EffectManager& effects = EffectManager::Instance();
    auto keep = [&](engine::Transform& at) {
        // The trail is kept in the list because OverSpeedUp hides exactly the trails recorded
        // there.
        if (engine::GameObject* trail = effects.GetCharacterTrailExp(at))
            SpeedUpTrailList.emplace_back(*trail);
    };
    if (actorModel.HasLifters()) {
        for (const auto& lifter : *actorModel.lifters)
            if (Actor* a = lifter.get()) keep(a->transform());
    } else {
        keep(transform());
    }
}

void Actor::OverSpeedUp() {
    EffectManager& effects = EffectManager::Instance();
    for (const auto& trail : SpeedUpTrailList)
        if (engine::GameObject* t = trail.get()) effects.HideCharacterTrail(*t);
    SpeedUpTrailList.clear();
}

void Actor::Disable() {
    pathNode.clear();
    animator = nullptr;
    for (engine::GameObject* part : actorModel.GetAllGameObject())
        engine::Destroy(part);
    StopCoroutine(emojiHideRoutine_);
    if (engine::GameObject* bubble = emoji.get()) engine::Destroy(bubble);
    // Lets go of the bearer list without destroying the bearers.
    actorModel.lifters = nullptr;
    engine::Destroy(&gameObject());
}

void Actor::WaitSecondDisable() {
    // The actor may be destroyed during the 0.2 s, so the delayed call holds a reference it can
    // test rather than a bare this. The related person is read when the delay ends, so a later
    // change of it counts.
    engine::Ref<Actor> me(*this);
    World* world = World::Current();
    if (!world) {  // no world scene to wait in: at once
        if (Actor* related = relatedPerson.get()) related->Disable();
        Disable();
        return;
    }
    world->controller().DelayAction(0.2f, [me] {
        Actor* actor = me.get();
        if (!actor) return;
        if (Actor* related = actor->relatedPerson.get()) related->Disable();
        actor->Disable();
    });
}

void Actor::ExchangeModelAndPostion(Actor& other) {
    std::swap(actorModel.characterModel, other.actorModel.characterModel);
    if (engine::Transform* model = actorModel.characterModel.get())
        model->set_localPosition(engine::Vector3::Zero());
    // Saved first, because the next line overwrites this actor's position.
    const engine::Vector3 mine = transform().position();
    transform().set_position(other.transform().position());
    other.transform().set_position(mine);
}

void Actor::AcotrUpdate() {
    if (engine::Animator* a = animator.get()) a->speed = AnimatorSpeed();
    if (pathDebug) DrawPath();
    // The queue is tested before moving, so the frame that removes the last waypoint doesn't run
    // the callbacks; the next update does.
    if (pathNode.empty()) {
        Walk(false);
        if (actorState == ActorState::Sit) Sit(true);
        RunArrivalCallbacks();
    } else {
        engine::Transform& me = transform();
        const engine::Vector3 head = pathNode.front();
        const float d = engine::Vector3::Distance(me.position(), head);
        moveDistance = d;
        const float step = Speed() * engine::Time::deltaTime();
        // Snapping to the waypoint avoids overshooting it, and the rest of the step is dropped:
        // with a step of 0.3 and 0.2 left, the actor stops on the point and the remaining 0.1 is
        // not carried to the next one.
        if (d <= step) {
            me.set_position(head);
            pathNode.pop_front();
            if (!pathNode.empty()) AimAtHead();
        } else {
            moveDirction = DirectionTo(me.position(), head);
            me.Translate(moveDirction * step);
        }
        if (actorState == ActorState::Drive) {
            if (engine::Transform* car = actorModel.car.get()) {
                // The car model is moved by hand to follow the actor while it drives.
                car->set_position(me.position());
                car->set_rotation(me.rotation());
            }
        }
    }
    engine::GameObject* bubble = emoji.get();
    if (bubble && bubble->activeSelf()) {
        if (!CameraManager::InstanceNull()) {
            if (engine::Camera* camera = CameraManager::Instance().camera.get())
                bubble->transform().set_rotation(
                    engine::Quaternion::LookRotation(camera->transform().forward()));
        }
        bubble->transform().set_position(transform().position() + emojiPosition);
    }
}

void Actor::DrawPath() const {
    const engine::Vector3 up(0, 1, 0);
    engine::Vector3 from = transform().position();
    for (const engine::Vector3& point : pathNode) {
        engine::Debug::DrawLine(from + up, point + up);
        from = point;
    }
}

void Actor::RunArrivalCallbacks() {
    if (!action) return;
    nowAction = action;
    // Cleared before the call, so a callback can set a new action for the next arrival without it
    // being wiped afterwards.
    action = nullptr;
    nowAction();
    nowAction = nullptr;
}

void Actor::AimAtHead() {
    const engine::Vector3 head = pathNode.front();
    moveDirction = DirectionTo(transform().position(), head);
    if (RotateSpeedRatio() <= 0) return;
    // A reversing car looks at the head mirrored through its own position: at x = 5 with the head
    // at x = 8 it faces x = 2, while moveDirction still points to 8.
    TurnTowards(isBackCar ? transform().position() * 2 - head : head);
}

void Actor::TurnTowards(engine::Vector3 target) {
    director = target;
    engine::tweens::LookAt(transform(), target, rotateTime);
}

bool Actor::Dazed() const {
    // With a dazeTime of 1 s the actor ignores contacts until less than 0.4 s remains; from then
    // on a contact can extend the stop.
    return stopMove && cueDazeTime >= 0.4f * dazeTime;
}

void Actor::PauseStaysWhileDazed() {
    PauseTriggerStays(Dazed());
}

// Decides whether a contact stops this actor: the one with the larger meetWeight yields, so 2
// stops for 1, and equal weights stop neither. A negative weight on either side takes the pair out
// of the rule.
void Actor::GiveWay(engine::Collider& other) {
    if (Dazed()) return;
    engine::GameObject& go = other.gameObject();
    const bool isNpc = go.CompareTag(Tag::NPC);
    if (!go.CompareTag(Tag::ACTOR) && !isNpc) return;
    if (isNpc && !isColliderNpc) return;
    const Actor* o = contacts_.Of(other);
    if (!o || o->meetWeight < 0 || meetWeight < 0) return;
    // The car weight stands on both sides, so only the meeting weights decide.
    if (!(o->meetWeight + carWight < meetWeight + carWight)) return;
    // As a leader walking on to its gathering point from beside its own coffin.
    if (!pathNode.empty() && IsBehind(o->transform().position())) return;
    // Already stopped: only the timer is refilled. Going on would save a speed of 0 as originSpeed
    // and add the actor to stoppedList again.
    if (stopMove) {
        speed = 0;
        cueDazeTime = dazeTime;
        PauseStaysWhileDazed();
        return;
    }
    if (speed > 0) {
        originSpeed = speed;
    } else {
        // With no running speed to save, the base speed of the current state is used, and
        // walkSpeed if that isn't positive, so the actor can move again on waking.
        originSpeed = actorState == ActorState::Drive ? driveSpeed : walkSpeed;
        if (!(originSpeed > 0)) originSpeed = walkSpeed;
    }
    speed = 0;
    Walk(false);
    actorModel.LifterIdleWithLift();
    cueDazeTime = dazeTime;
    stopMove = true;
    if (ActorRegistry* registry = engine::FindObjectOfType<ActorRegistry>())
        registry->stoppedList.emplace_back(*this);
    PauseStaysWhileDazed();
}

void Actor::AcotrFixedUpdate() {
    if (!stopMove) return;
    // The test comes before the countdown, so the wake-up falls on the tick after the timer drops
    // below zero.
    if (cueDazeTime < 0) {
        stopMove = false;
        if (!pathNode.empty()) moveDirction = DirectionTo(transform().position(), pathNode.front());
        // walkSpeed is the floor: a saved speed of 1 with a walkSpeed of 2 resumes at 2.
        speed = std::max(originSpeed, walkSpeed);
        Walk(true);
        actorModel.LifterWalkWithLift();
    } else {
        cueDazeTime -= engine::Time::fixedDeltaTime();
    }
    PauseStaysWhileDazed();
}

void Actor::SetAnimatorBool(std::string_view name, bool value) {
    // Without an animator, as before a model is set or after Disable, the flag is dropped and not
    // applied later.
    if (engine::Animator* a = animator.get()) a->SetBool(name, value);
}

void Actor::SetBoxColliderEnabled(bool on) {
    if (engine::BoxCollider* box = boxCollider.get()) box->set_enabled(on);
}

void Actor::SetColliderSize(engine::Vector3 size) {
    if (engine::BoxCollider* box = boxCollider.get()) box->set_size(size);
}
