#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "actors/actor_enums.hpp"
#include "engine/game_object.hpp"
#include "engine/object.hpp"
#include "engine/transform.hpp"
#include "framework/callback.hpp"

class Actor;

// The visible parts of one actor, and the followers it drives: the family of a visitor and the
// bearers of a corpse. Bearer operations do nothing without bearers; family operations act on
// every member in list order.
class ActorModel {
  public:
    using Lifters = std::vector<engine::Ref<Actor>>;

    engine::Ref<Actor> owner;  // the actor these parts belong to
    engine::Ref<engine::Transform> characterModel;
    engine::Ref<engine::Transform> car;
    engine::Ref<engine::Transform> barrow;
    engine::Ref<engine::Transform> coffin;
    engine::Ref<engine::Transform> boneAshBox;
    engine::Ref<engine::GameObject> flower;
    std::shared_ptr<Lifters> lifters;  // the staff lounge's list; none until a coffin is shown
    std::vector<engine::Ref<Actor>> familys;

    bool HasLifters() const { return lifters && !lifters->empty(); }
    // Shows the coffin and seats the bearers in the corpse's slots (child i of child 1), each
    // weighing the visitor's weight + 0.5 + 0.1 × i, with route and callbacks cleared. A list
    // already held stays; the given one is then ignored.
    void ShowCoffin(const std::shared_ptr<Lifters>& given);
    void HideCoffin() const;
    // Hides each bearer now, or on its next arrival.
    void HideLifter(bool now) const;
    void SetLifterAcotrDemand(AcotrDemand demand) const;
    // Each bearer re-reads the animator on its first child and plays at the speed.
    void SetAnimatorSpeed(float speed) const;
    // Bearers 0 and 1 hold the coffin on the right, the others on the left.
    void LifterIdleWithLift() const;
    void LifterWalkWithLift() const;
    // Each bearer walks the points (appended); the callback, when given, runs once per bearer on
    // its arrival; with an animation name each bearer plays it and shows its box collider.
    void LiftersSetPath(const std::vector<engine::Vector3>& points, std::string_view animation,
                        bool isCollision, const CallBack<>& callback = nullptr) const;
    // Takes `count` hidden members from the spawner, named after the leader and weighing behind
    // him, walking at his speed.
    void AddFamily(Actor& leader, int count, bool vip);
    // Shows the members; with lineUp member k stands at the leader + direction × 0.4 × (k + 1).
    void ShowFamily(const Actor& leader, bool lineUp, engine::Vector3 direction) const;
    void HideFamily() const;
    // Re-parents the members keeping their local placement, so they ride along.
    void SetParentFamily(engine::Transform& parent) const;
    void FamilyDOLocalRotate(engine::Vector3 eulerAngles) const;
    // On each member's next arrival: it turns to the angles and sits down.
    void FamilySit(engine::Vector3 eulerAngles) const;
    // On each member's next arrival: its "Sit" parameter is set.
    void FamilySit(bool isSit) const;
    // On each member's next arrival: it turns to the angles, waits and cries.
    void FamilyWorship(engine::Vector3 eulerAngles) const;
    void FaimlyPlayAnimation(std::string_view state) const;
    void FaimlyPathClear() const;
    void FaimlyActionClear() const;
    void FaimlySpeed(float speed) const;
    void FaimlyOpenCollider() const;
    void FaimlyShowFlower() const;
    void FaimlyHideFlower() const;
    // Every member walks the points behind the leader.
    void FamilyFollow(const std::vector<engine::Vector3>& points, bool isClear, bool isCollision,
                      float bs) const;
    // Member k walks alone to points[k]; members without a point stay where they are.
    void FamilyPoint(const std::vector<engine::Vector3>& points) const;
    // Member k is put at points[k]; members without a point stay where they are.
    void SetFamilyPosition(const std::vector<engine::Vector3>& points) const;
    void FaimlyClick() const;
    // Family member k weighs the leader's weight + 0.1 × (k + 1), so it walks behind him.
    void ResetFamilyWeight() const;
    // Character model, car, barrow, coffin and urn when set, then every family member.
    std::vector<engine::GameObject*> GetAllGameObject() const;

  private:
    void SeatLifters() const;
    // Adds `step` to each live family member's arrival callbacks; a member destroyed before its
    // arrival is skipped.
    void OnEachMembersNextArrival(std::function<void(Actor&)> step) const;
};
