#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/game_object.hpp"
#include "engine/object.hpp"
#include "engine/transform.hpp"
#include "framework/callback.hpp"

class Actor;

// The visible parts of one actor. So far only the parts themselves, the routes and carry poses
// of the coffin bearers, the family's weights and routes, and the parts that end with the actor.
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
    // Bearers 0 and 1 hold the coffin on the right, the others on the left.
    void LifterIdleWithLift() const;
    void LifterWalkWithLift() const;
    // Each bearer walks the points (appended); the callback, when given, runs once per bearer on
    // its arrival; with an animation name each bearer plays it and shows its box collider.
    void LiftersSetPath(const std::vector<engine::Vector3>& points, std::string_view animation,
                        bool isCollision, const CallBack<>& callback = nullptr) const;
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
};
