#pragma once

#include <string_view>
#include <vector>

#include "actors/actor_data.hpp"
#include "actors/actor_enums.hpp"
#include "actors/actor_model.hpp"
#include "actors/contact_movers.hpp"
#include "actors/path_queue.hpp"
#include "engine/animator.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/routine.hpp"

class ActorCar;

// A customer, family member, corpse or bearer. It walks or drives the waypoints a venue gives it,
// one per frame at most, runs its arrival callbacks on the frame after the last one, gives way
// to lighter actors it touches, and shows mood bubbles. The spawner ticks it.
class Actor : public engine::Cloneable<Actor, ActorData> {
  public:
    // What each frame's step reads comes first, beside the speeds of the base: in a crowd of
    // thousands the step waits on memory, and fewer cache lines per walker make it shorter.
    ActorState actorState = ActorState::Drive;
    bool stopMove = false;
    bool isBackCar = false;  // turns its back to the next point (a car reversing)
    bool pathDebug = false;  // draws the queued path as debug lines; nothing else
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::GameObject> emoji;
    PathQueue pathNode;
    ActorModel actorModel;
    ActorBehavior actorBehavior = ActorBehavior::Nothing;
    ActorType actorType = ActorType::Visitor;
    AcotrDemand actorDemand = AcotrDemand::Burial;
    engine::Ref<Actor> leader;
    engine::Ref<ActorCar> actorCar;
    engine::Ref<Actor> relatedPerson;
    bool isNewVisitor = false;
    bool isColliderNpc = true;
    EmojiType emojiType = EmojiType::Time;
    engine::Ref<engine::BoxCollider> boxCollider;
    engine::Vector3 director{0, 0, 1};
    engine::Vector3 emojiPosition{0, 3, 0};
    engine::Vector3 actorColliderSize{0.8f, 0.8f, 0.8f};
    engine::Vector3 carColliderSize{2, 1, 4.5f};
    engine::Vector3 coffinColliderSize{1.5f, 1.5f, 3};
    float carWight = 100;
    bool isClicked = false;  // a tap boost is running
    bool IsGuide = false;
    int ModelIndex = 0;
    bool IsBus = false;
    std::vector<engine::Ref<Actor>> BusActours;
    engine::Ref<Actor> Main_Actor;
    int BusActoursNumber = 0;
    std::vector<engine::Ref<engine::GameObject>> SpeedUpTrailList;

    template <class V>
    void Fields(V& v) {
        ActorData::Fields(v);
        v("actorType", actorType);
        v("pathDebug", pathDebug);
        v("emojiPosition", emojiPosition);
        v("actorColliderSize", actorColliderSize);
        v("carColliderSize", carColliderSize);
        v("coffinColliderSize", coffinColliderSize);
    }

    void Awake() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override { GiveWay(other); }
    void OnTriggerStay(engine::Collider& other) override { GiveWay(other); }
    void OnTriggerExit(engine::Collider& other) override { contacts_.Forget(other); }

    // Queues a path: appended, or replacing the queue with isClear; driving or walking; on the
    // colliding or the non-colliding layer; at the base speed × bs.
    void SetPath(const std::vector<engine::Vector3>& points, bool isClear, bool isDrive,
                 bool isCollision, float bs = 1);
    void SetPath(engine::Vector3 point, bool isClear, bool isDrive, bool isCollision, float bs = 1);
    void ModifyPath(const std::vector<engine::Vector3>& points, bool isClear, bool isDrive,
                    bool isCollision);
    void ModifyPath(engine::Vector3 point, bool isClear, bool isDrive, bool isCollision);
    // Appends the point, or puts it in place of the last queued point and re-walks the queue.
    void SetModifyDestination(engine::Vector3 point, bool isClear, bool isDrive);
    void InitActor() { actorState = ActorState::Drive; }
    virtual void SetCorpse(const engine::Ref<Actor>& person) { relatedPerson = person; }
    bool PathZero() const { return pathNode.empty(); }
    int GetPathCount() const { return static_cast<int>(pathNode.size()); }
    // Empties the queue and kills the running turns without completing them.
    void PathClear();
    void ActionClear() { action = nullptr; }

    void Walk(bool on) { SetAnimatorBool("Walk", on); }
    void Sit(bool on) { SetAnimatorBool("Sit", on); }
    void Idle(bool on) { SetAnimatorBool("Idle", on); }
    void StandCry(bool on) { SetAnimatorBool("StandCry", on); }
    void PlayAnimation(std::string_view state);
    void DOLocalRotate(engine::Vector3 eulerAngles);
    void SetCharacterModel(engine::Transform& model, bool isCorpse);
    // A bouquet from the spawner in the model's right hand, when the model has that bone.
    void ShowFlower();
    void HideFlower();

    void OpenCollider();
    void ShowBoxCollider() { SetBoxColliderEnabled(true); }
    void HideBoxCollider() { SetBoxColliderEnabled(false); }
    void SetColliderSizeByCorpse() { actorColliderSize = coffinColliderSize; }
    bool IsVIP() const { return actorType == ActorType::VipVisitor; }
    int GetProfitRatio() const;

    // Shows the bubble of the type for 3 s; every show restarts the 3 s.
    void ShowEmoji(EmojiType type);
    void HideEmoji();
    void SetEmojiPostion(engine::Vector3 position);

    // The 3 s tap boost, for a standing or walking actor without a boost running.
    void Clicked();
    // Trails of the passenger-flow boost on the bearers, or on the actor without bearers.
    void SpeedUp();
    void OverSpeedUp();

    // Ends the actor with its model parts and its bubble; the bearers live on.
    void Disable();
    // 0.2 s later disables the related person, then this actor.
    void WaitSecondDisable();
    // Swaps character models and world positions with the other actor.
    void ExchangeModelAndPostion(Actor& other);

    void AcotrUpdate();
    void AcotrFixedUpdate();

  protected:
    bool IgnoresSpeedCoefficient() const override { return actorState == ActorState::Drive; }

  private:
    void SetAnimatorBool(std::string_view name, bool value);
    void SetBoxColliderEnabled(bool on);
    void SetColliderSize(engine::Vector3 size);
    void AimAtHead();
    void TurnTowards(engine::Vector3 target);
    void RunArrivalCallbacks();
    // Debug lines from the actor along its queued points, 1 unit above them.
    void DrawPath() const;
    // Stopped by a give-way with at least 40 % of the daze time left: gives way to nothing.
    bool Dazed() const;
    // Stays could only find it dazed: they pause while it is, and resume as it wakes.
    void PauseStaysWhileDazed();
    void GiveWay(engine::Collider& other);
    void EndClickBoost();
    engine::Routine ClickBoost();
    engine::Routine HideEmojiLater();

    ContactMovers<Actor> contacts_;
    engine::RoutineHandle clickRoutine_;
    engine::RoutineHandle emojiHideRoutine_;
    bool animatorTripled_ = false;  // the boost's tripled animation speed is in effect
};
