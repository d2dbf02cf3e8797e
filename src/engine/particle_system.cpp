/*
 * Moves a particle system through time and keeps its live particles. Update and Simulate feed
 * Advance, which ages the particles, uses up the start delay, then emits cycle by cycle through
 * EmitDuring and AddParticle. stopOwed_ notes a stop not yet reported; CheckStopped reports it
 * once emission is off and no particle is left. That callback can run inside Advance, Stop or
 * Clear and may destroy systems, so loops that reach it check each handle again.
 */
#include "engine/particle_system.hpp"

#include <algorithm>
#include <cmath>

#include "engine/game_object.hpp"
#include "engine/time.hpp"

namespace engine {
namespace {
constexpr double kEpsilon = 1e-9;
}

void ReadValue(const json::Json& j, ParticleSystemSimulationSpace& out, const std::string& path,
               json::Errors& errors) {
    // `out` keeps its earlier value when the text matches neither name.
    if (j == "Local")
        out = ParticleSystemSimulationSpace::Local;
    else if (j == "World")
        out = ParticleSystemSimulationSpace::World;
    else
        json::TypeError(j, "\"Local\" or \"World\"", path, errors);
}

std::vector<Ref<ParticleSystem>> ParticleSystem::Family(bool withChildren) const {
    // The cast lets const queries such as IsAlive share this list with the calls that change the
    // systems.
    auto* self = const_cast<ParticleSystem*>(this);
    if (!withChildren) return {self};
    std::vector<Ref<ParticleSystem>> family;
    for (ParticleSystem* system : gameObject().GetComponentsInChildren<ParticleSystem>(true))
        family.emplace_back(system);
    return family;
}

void ParticleSystem::Awake() {
    // Without children, because each system below starts, or not, by its own playOnAwake.
    if (playOnAwake) Play(false);
}

void ParticleSystem::Update() {
    // A stopped system still advances: its remaining particles have to age out before the stop is
    // reported.
    if (state_ == State::Paused) return;
    float dt = useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    Advance(static_cast<double>(dt) * simulationSpeed);
}

void ParticleSystem::Play(bool withChildren) {
    for (const Ref<ParticleSystem>& system : Family(withChildren)) {
        // Resuming keeps the cycle time, remaining delay and fired bursts; a stopped system starts
        // over, and one already playing is left as it is.
        if (system->state_ == State::Paused)
            system->state_ = State::Playing;
        else if (system->state_ == State::Stopped)
            system->Restart();
    }
}

// Particles from an earlier run live on, and a stop still owed from it is dropped unreported.
void ParticleSystem::Restart() {
    state_ = State::Playing;
    emitting_ = true;
    stopOwed_ = false;
    time_ = 0;
    delayLeft_ = startDelay;
    rateCarry_ = 0;
    burstFired_.assign(bursts.size(), false);
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    for (const Ref<ParticleSystem>& system : Family(withChildren)) {
        if (!system) continue;  // the stopped callback of one before destroyed it
        // Just the change to Stopped owes a report, so stopping twice does not run the callback
        // twice.
        if (system->state_ != State::Stopped) {
            system->state_ = State::Stopped;
            system->stopOwed_ = true;
        }
        system->emitting_ = false;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear)
            system->particles_.clear();
        system->CheckStopped();
    }
}

void ParticleSystem::Clear(bool withChildren) {
    for (const Ref<ParticleSystem>& system : Family(withChildren)) {
        if (!system) continue;
        system->particles_.clear();
        system->CheckStopped();
    }
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i)
        AddParticle(0);
}

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart) {
    for (const Ref<ParticleSystem>& system : Family(withChildren)) {
        if (!system) continue;
        if (restart) {
            system->particles_.clear();
            system->Restart();
        } else if (system->state_ != State::Playing) {
            // Resumed without a restart, a stopped system only ages its particles, since emitting_
            // is still false.
            system->state_ = State::Playing;
        }
        // simulationSpeed is applied in Update alone, so these seconds are not scaled by it.
        system->Advance(std::max(0.0f, seconds));
        if (system) system->state_ = State::Paused;
    }
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    for (const Ref<ParticleSystem>& system : Family(withChildren))
        if (system->isEmitting() || !system->particles_.empty()) return true;
    return false;
}

void ParticleSystem::set_time(float seconds) {
    time_ = std::max(0.0f, seconds);
    burstFired_.resize(bursts.size());
    // A burst exactly at the new time still fires: after set_time(2), one at 1 counts as fired and
    // one at 2 does not.
    for (std::size_t i = 0; i < bursts.size(); ++i)
        burstFired_[i] = bursts[i].time < time_;
}

void ParticleSystem::Advance(double seconds) {
    // Ageing comes before emission because new particles are added with their age at the end of
    // this advance; the other order would age them twice.
    for (Particle& p : particles_)
        p.age += static_cast<float>(seconds);
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    double left = seconds;
    if (isEmitting() && delayLeft_ > 0) {
        double waited = std::min(left, delayLeft_);
        delayLeft_ -= waited;
        left -= waited;
    }
    // Each turn covers at most the rest of one cycle. With duration 5, time_ 4.5 and 1 second
    // left, the first turn emits for 4.5 to 5 with 0.5 still to come, and the second for 0 to 0.5
    // of the next cycle.
    while (isEmitting() && delayLeft_ <= 0 && left > kEpsilon) {
        double step = std::min(left, static_cast<double>(duration) - time_);
        // time_ can lie beyond the duration after set_time; the step is then zero and the cycle
        // ends at once.
        step = std::max(step, 0.0);
        left -= step;
        EmitDuring(time_, time_ + step, left);
        time_ += step;
        if (time_ + kEpsilon < duration) break;
        // A duration of zero would never use up `left`, so it ends the cycle even when looping.
        if (!loop || duration <= 0) {
            time_ = duration;
            emitting_ = false;
            stopOwed_ = true;
            break;
        }
        time_ = 0;
        burstFired_.assign(bursts.size(), false);
    }
    CheckStopped();
}

// Emits what falls into [from, to] of the cycle; a particle emitted at t is (to - t) + ageAfter old
// at the end of the advance.
void ParticleSystem::EmitDuring(double from, double to, double ageAfter) {
    if (!emissionEnabled) return;
    burstFired_.resize(bursts.size());
    for (std::size_t i = 0; i < bursts.size(); ++i) {
        if (burstFired_[i] || bursts[i].time > to + kEpsilon) continue;
        burstFired_[i] = true;
        // A burst that was due before `from`, for example while emission was disabled, counts as
        // emitted at `from`.
        float age = static_cast<float>(to - std::max<double>(bursts[i].time, from) + ageAfter);
        for (int n = 0; n < bursts[i].count; ++n)
            AddParticle(age);
    }
    if (rateOverTime <= 0) return;
    // The carry holds the fraction of a particle left over from the last call. With carry 0.4,
    // rate 10 and 0.25 seconds the total is 2.9: two particles, at 0.06 and 0.16 seconds, and 0.9
    // carried on.
    double total = rateCarry_ + (to - from) * rateOverTime;
    int count = static_cast<int>(std::floor(total + kEpsilon));
    for (int k = 1; k <= count; ++k) {
        double at = from + (k - rateCarry_) / rateOverTime;
        AddParticle(static_cast<float>(to - at + ageAfter));
    }
    // The tolerance may round the count up past the total, which would leave a tiny negative
    // carry.
    rateCarry_ = std::max(0.0, total - count);
}

void ParticleSystem::AddParticle(float age) {
    // Particles over the limit are dropped, not postponed, and one that would already have died
    // within a long step is not added.
    if (particleCount() >= maxParticles || age >= startLifetime) return;
    Vector3 at = simulationSpace == ParticleSystemSimulationSpace::World ? transform().position()
                                                                         : Vector3::Zero();
    particles_.push_back({at, std::max(age, 0.0f), startLifetime});
}

void ParticleSystem::CheckStopped() {
    if (!stopOwed_ || !particles_.empty() || emitting_) return;
    // State is settled before the callback so that it can call Play or Stop on this system. The
    // callback comes last because it may destroy the system.
    stopOwed_ = false;
    state_ = State::Stopped;
    if (stopped) stopped();
}

}  // namespace engine
