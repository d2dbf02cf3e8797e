/*
 * Turns an actor's base values into effective ones at each call, so a changed SpeedManager factor
 * shows at the next call and nothing is written back. The walk bonus is shared by all actors
 * through one cache.
 */
#include "actors/actor_data.hpp"

#include <cstdint>

#include "game/speed_manager.hpp"
#include "progression/direcot_effect_data.hpp"

namespace {

// The managers' walking bonus, read from the effect table again only once the table has changed.
float WalkSpeedBonus() {
    // While the revision is still 0 the table is not read and the bonus stays 0.
    static std::uint64_t readAt = 0;
    static float bonus = 0;
    const std::uint64_t revision = DirecotEffectData::directorEffect.revision();
    if (revision != readAt) {
        bonus = DirecotEffectData::Effect(DirecotEffectData::customerWalkSpeedAddition);
        readAt = revision;
    }
    return bonus;
}

}  // namespace

void ActorData::Awake() {
    self = &transform();
}

bool ActorData::IsBehind(engine::Vector3 point) const {
    const engine::Vector3 offset = point - transform().position();
    // Height is ignored. Walking along (0, 0, 1), an offset of (3, 5, -1) gives -1, which is
    // behind; a point exactly abreast gives 0, which is not.
    return moveDirction.x * offset.x + moveDirction.z * offset.z < 0;
}

float ActorData::Speed() const {
    // Tested before the bonus is added, or the bonus would set a standing actor moving.
    if (speed <= 0.0001f) return 0;
    const float bonus = WalkSpeedBonus();
    const float coefficient =
        IgnoresSpeedCoefficient() ? 1.0f : SpeedManager::SpeedCoefficient.value();
    return (speed + bonus) * SpeedManager::ActorSpeed * coefficient;
}

float ActorData::RotateSpeedRatio() const {
    // A time, so it is divided where speeds are multiplied: at ActorSpeed 2, 0.15 becomes 0.075.
    return rotateTime / SpeedManager::ActorSpeed;
}

float ActorData::AnimatorSpeed() const {
    return animatorSpeed * SpeedManager::ActorSpeed * SpeedManager::SpeedCoefficient;
}
