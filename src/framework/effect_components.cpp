/*
 * Drives two particle effects from engine callbacks. The snow component hooks the stop callback of
 * its particle system, and that callback schedules the next play through the world controller, so
 * the cycle keeps itself going. The rewinding component collects its systems when enabled, then in
 * each update simulates them at an ever earlier time until none has time left.
 */
#include "framework/effect_components.hpp"

#include "engine/game_object.hpp"
#include "engine/log.hpp"
#include "engine/scene_loader.hpp"
#include "engine/time.hpp"
#include "framework/world_controller.hpp"

namespace {
constexpr float kSnowPause = 12;
}  // namespace

void SnowParticleSystem::Start() {
    auto* snow = GetComponent<engine::ParticleSystem>();
    if (!snow) return;
    // A Ref instead of a bare this: the component may be destroyed before the stop or during the
    // delay, so both callbacks test it.
    engine::Ref<SnowParticleSystem> self(this);
    snow->stopped = [self] {
        WorldController* world = WorldController::Find();
        if (!self || !world) return;
        world->DelayAction(kSnowPause, [self] {
            if (self) self->SnowShow();
        });
    };
}

void SnowParticleSystem::SnowShow() {
    if (auto* snow = GetComponent<engine::ParticleSystem>()) snow->Play();
}

void SnowParticleSystem::RegisterType() {
    engine::ComponentRegistry::Register<SnowParticleSystem>("SnowParticleSystem");
}

void RewindParticlesSystem::OnEnable() {
    systems_.clear();
    for (engine::ParticleSystem* system :
         gameObject().GetComponentsInChildren<engine::ParticleSystem>(true))
        systems_.emplace_back(system);
    elapsed_.assign(systems_.size(), 0);
    // With no systems this stays false, which keeps Update from calling front() on an empty list.
    rewinding_ = !systems_.empty();
    if (rewinding_) systems_.front()->Simulate(startTime, true, true);
}

void RewindParticlesSystem::Update() {
    // A destroyed first system halts the rewind for all of them, while a later one is merely
    // skipped in the loop.
    if (!rewinding_ || !systems_.front()) return;
    systems_.front()->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    bool anyLeft = false;
    for (std::size_t i = systems_.size(); i-- > 0;) {
        engine::ParticleSystem* system = systems_[i].get();
        if (!system) continue;
        system->Play(false);
        float dt =
            system->useUnscaledTime ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
        // Runs negative. With startTime 2, both speeds 1 and frames of 0.5 s, `at` goes 1.5, 1,
        // 0.5, 0, -0.5, and the fifth frame ends the system.
        elapsed_[i] -= dt * system->simulationSpeed * simulationSpeedScale;
        float at = startTime + elapsed_[i];
        system->Simulate(at, false, true);
        if (at < 0) {
            system->Play(false);
            system->Stop(false);
        } else {
            anyLeft = true;
        }
    }
    rewinding_ = anyLeft;
}

void RewindParticlesSystem::RegisterType() {
    engine::ComponentRegistry::Register<RewindParticlesSystem>("RewindParticlesSystem");
}
