#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/component.hpp"
#include "engine/json.hpp"
#include "engine/math.hpp"

namespace engine {

enum class ParticleSystemSimulationSpace { Local, World };
enum class ParticleSystemStopBehavior { StopEmitting, StopEmittingAndClear };

// Content gives the space as "Local" or "World".
void ReadValue(const json::Json& j, ParticleSystemSimulationSpace& out, const std::string& path,
               json::Errors& errors);

struct ParticleBurst {
    float time = 0;  // seconds into each cycle
    int count = 0;

    template <class V>
    void Fields(V& v) {
        v("time", time);
        v("count", count);
    }
};

// One live particle. Its position is where it was emitted: in world space for a world-space
// system, relative to the system otherwise.
struct Particle {
    Vector3 position;
    float age = 0;
    float lifetime = 0;
};

// Emits particles over cycles of `duration` seconds (at `rateOverTime` per second and in bursts)
// and lets each live for `startLifetime` seconds. Nothing is drawn; the particles are counted.
// Operations that take `withChildren` also apply to the systems on the objects below this one.
class ParticleSystem : public Cloneable<ParticleSystem> {
  public:
    float duration = 5;
    bool loop = true;
    float startDelay = 0;
    float startLifetime = 5;
    float simulationSpeed = 1;
    bool useUnscaledTime = false;
    int maxParticles = 1000;
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
    bool playOnAwake = true;
    bool emissionEnabled = true;
    float rateOverTime = 10;
    std::vector<ParticleBurst> bursts;

    // Runs once the system has stopped (stopped by a call, or at the end of a non-looping cycle)
    // and its last particle has died.
    std::function<void()> stopped;

    template <class V>
    void Fields(V& v) {
        v("duration", duration);
        v("loop", loop);
        v("startDelay", startDelay);
        v("startLifetime", startLifetime);
        v("simulationSpeed", simulationSpeed);
        v("useUnscaledTime", useUnscaledTime);
        v("maxParticles", maxParticles);
        v("simulationSpace", simulationSpace);
        v("playOnAwake", playOnAwake);
        v("emissionEnabled", emissionEnabled);
        v("rateOverTime", rateOverTime);
        v("bursts", bursts);
    }

    // Starts a new cycle (after the start delay), or resumes a paused system.
    void Play(bool withChildren = true);
    // Stops emitting; the particles already out live on unless cleared.
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    // Emits `count` particles at once, whether or not the system plays.
    void Emit(int count);
    // Advances the system by `seconds` at once (from a fresh start when `restart`) and leaves it
    // paused there.
    void Simulate(float seconds, bool withChildren = true, bool restart = true);

    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    bool isEmitting() const { return state_ == State::Playing && emitting_; }
    bool isStopped() const { return state_ == State::Stopped && particles_.empty(); }
    // Emitting or holding live particles.
    bool IsAlive(bool withChildren = true) const;
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }

    // Seconds into the current cycle.
    float time() const { return static_cast<float>(time_); }
    void set_time(float seconds);

    void Awake() override;
    void Update() override;

  private:
    enum class State { Stopped, Playing, Paused };

    // Handles: a stopped callback may destroy any of them.
    std::vector<Ref<ParticleSystem>> Family(bool withChildren) const;
    void Restart();
    void Advance(double seconds);
    void EmitDuring(double from, double to, double ageAfter);
    void AddParticle(float age);
    void CheckStopped();

    State state_ = State::Stopped;
    bool emitting_ = false;
    bool stopOwed_ = false;
    double time_ = 0;
    double delayLeft_ = 0;
    double rateCarry_ = 0;
    std::vector<bool> burstFired_;
    std::vector<Particle> particles_;
};

}  // namespace engine
