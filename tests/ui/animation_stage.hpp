#pragma once

#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/math.hpp"

namespace animation_test {

constexpr float kFrame = 0.1f;

inline engine::Vector3 All(float v) {
    return {v, v, v};
}

// An object, inactive until Start(), with an animation component of type `Anim` set up by the
// test.
template <class Anim>
struct AnimationStage {
    engine::Engine engine;
    engine::GameObject& object = Dormant();
    Anim& anim = object.AddComponent<Anim>();

    static engine::GameObject& Dormant() {
        engine::GameObject& o = engine::GameObject::Create("Animated");
        o.SetActive(false);
        return o;
    }
    void Start() { object.SetActive(true); }
    float scale() const { return object.transform().localScale().x; }
    void Run(double seconds) { engine.RunFor(seconds, kFrame); }
};

}  // namespace animation_test
