/*
 * Binds five component classes to the strings that scene content names them by, so changing a
 * string here cuts off content that still uses the old one.
 */
#include "engine/media_components.hpp"

#include "engine/animator.hpp"
#include "engine/audio.hpp"
#include "engine/particle_system.hpp"
#include "engine/renderer.hpp"
#include "engine/scene_loader.hpp"

namespace engine {

void RegisterMediaComponents() {
    ComponentRegistry::Register<Animator>("Animator");
    ComponentRegistry::Register<AudioSource>("AudioSource");
    ComponentRegistry::Register<ParticleSystem>("ParticleSystem");
    ComponentRegistry::Register<MeshRenderer>("MeshRenderer");
    ComponentRegistry::Register<TrailRenderer>("TrailRenderer");
}

}  // namespace engine
