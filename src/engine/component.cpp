/*
 * Implements what a component does through its object and the current engine: switching on and
 * off, running coroutines and pausing trigger stays. State changes are stored first and then
 * passed to the engine or physics world, if there is one.
 */
#include "engine/component.hpp"

#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/log.hpp"
#include "engine/physics/physics_world.hpp"

namespace engine {

// Only enabled_ is carried over; the owner, the lifecycle flags and the stay pause start at their
// defaults.
Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {
    ++lifeChanges_;
}

Component::~Component() {
    ++lifeChanges_;
}

void Component::PauseTriggerStays(bool paused) {
    if (triggerStaysPaused_ == paused) return;
    triggerStaysPaused_ = paused;
    if (!gameObject_ || !Engine::HasCurrent()) return;
    if (PhysicsWorld* world = Engine::Current().FindSubsystem<PhysicsWorld>())
        world->StayPausesChanged(*gameObject_);
}

Transform& Component::transform() const {
    return gameObject_->transform();
}

void Component::set_enabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    // Without an object or engine only the flag changes, and no hook is triggered from here.
    if (!gameObject_ || !Engine::HasCurrent()) return;
    if (value)
        Engine::Current().Enable(*this);
    else
        Engine::Current().Disable(*this);
}

bool Component::isActiveAndEnabled() const {
    // The null test must precede the calls on gameObject_, as an unattached component may be
    // asked.
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy() && !IsDestroying() &&
           !gameObject_->IsDestroying();
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    if (!isActiveAndEnabled()) {
        LogWarning("Coroutine couldn't be started because the component on \"" +
                   (gameObject_ ? gameObject_->name() : std::string("?")) + "\" is not active");
        return {};
    }
    return Engine::Current().routines().Start(std::move(routine), this);
}

void Component::StopCoroutine(RoutineHandle handle) {
    // Without a current engine there is nothing to stop, so the call does nothing.
    if (Engine::HasCurrent()) Engine::Current().routines().Stop(handle);
}

void Component::StopAllCoroutines() {
    if (Engine::HasCurrent()) Engine::Current().routines().StopAllOwnedBy(this);
}

}  // namespace engine
