#pragma once

#include "engine/animator.hpp"
#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/object.hpp"
#include "engine/transform.hpp"

// On the model of an animal that its pool walks across the scene: it only keeps its animation
// controller and its parent.
template <class Derived>
class PooledWalker : public engine::Cloneable<Derived> {
  public:
    engine::Ref<engine::Transform> self;
    engine::Ref<engine::Animator> animator;

    void Awake() override {
        self = this->transform().parent();
        animator = this->gameObject().template GetComponentInChildren<engine::Animator>(true);
    }
};

class Camel : public PooledWalker<Camel> {};
class Penguin : public PooledWalker<Penguin> {};
