/*
 * Sets up an engine with an EffectManager whose money field points to an inactive child object
 * holding a burst of 5 particles.
 */
#pragma once

#include "engine/engine.hpp"
#include "engine/particle_system.hpp"
#include "framework/effect_manager.hpp"
#include "framework/particle_template.hpp"

// A scene with the effect manager and its money burst.
struct MediaScene {
    engine::Engine engine;
    // Declared after engine because members are initialised in this order and MakeEffects creates
    // game objects.
    EffectManager& effects = MakeEffects();

    MediaScene() {
        ParticleTemplate::Clear();
        engine.StepFrame(0.1f);
    }

    static EffectManager& MakeEffects() {
        engine::GameObject& object = engine::GameObject::Create("EffectManager");
        auto& e = object.AddComponent<EffectManager>();
        engine::GameObject& burst = engine::GameObject::Create("MoneyBurst", &object.transform());
        burst.SetActive(false);
        burst.AddComponent<engine::ParticleSystem>().bursts = {{0, 5}};
        e.money = &burst;
        return e;
    }
};
