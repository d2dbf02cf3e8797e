#pragma once

#include <vector>

#include "engine/component.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/particle_system.hpp"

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
