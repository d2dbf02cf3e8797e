#pragma once

#include <vector>

#include "engine/component.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/particle_system.hpp"

class Actor;
class NPC;

// On character models: plays tearing and dust effects when the model's animation calls for them.
class EffectEvent : public engine::Cloneable<EffectEvent> {
  public:
    engine::Ref<NPC> npc;
    engine::Ref<Actor> actor;

    void Start() override;
    // Tears above the actor: at standing height, or seated height when `sit` > 0.
    void ShowTearingEffect(int sit);
    // Dust in front of the staff character.
    void ShowDustEffect();

    // Also makes the two operations callable from animation events.
    static void RegisterType();
};

// Plays the snow particle system of its object, and after each stop plays it again 12 s later
// through the world scene's delayed call.
class SnowParticleSystem : public engine::Cloneable<SnowParticleSystem> {
  public:
    void Start() override;
    void SnowShow();

    static void RegisterType();
};

// Plays the particle systems of its object backwards, from `startTime` down to their start.
class RewindParticlesSystem : public engine::Cloneable<RewindParticlesSystem> {
  public:
    float startTime = 2;
    float simulationSpeedScale = 1;

    template <class V>
    void Fields(V& v) {
        v("startTime", startTime);
        v("simulationSpeedScale", simulationSpeedScale);
    }

    void OnEnable() override;
    void Update() override;

    static void RegisterType();

  private:
    std::vector<engine::Ref<engine::ParticleSystem>> systems_;
    std::vector<float> elapsed_;
    bool rewinding_ = false;
};

// The data of a flying coin.
class FlyCoin : public engine::Cloneable<FlyCoin> {
  public:
    engine::Vector3 startPos;
    float range = 100;
};
