#include "actors/actor_data.hpp"

#include "game/speed_manager.hpp"
#include "progression/direcot_effect_data.hpp"

void ActorData::Awake() {
    self = &transform();
}

float ActorData::Speed() const {
    if (speed <= 0.0001f) return 0;
    const float bonus = DirecotEffectData::Effect(DirecotEffectData::customerWalkSpeedAddition);
    const float coefficient =
        IgnoresSpeedCoefficient() ? 1.0f : SpeedManager::SpeedCoefficient.value();
    return (speed + bonus) * SpeedManager::ActorSpeed * coefficient;
}

float ActorData::RotateSpeedRatio() const {
    return rotateTime / SpeedManager::ActorSpeed;
}

float ActorData::AnimatorSpeed() const {
    return animatorSpeed * SpeedManager::ActorSpeed * SpeedManager::SpeedCoefficient;
}
