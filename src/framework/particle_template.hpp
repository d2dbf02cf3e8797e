#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/component.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/particle_system.hpp"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// Keeps one live copy per effect template and emits every burst of that template from it. The
// copy's systems emit in world space, so earlier particles stay where they were emitted when the
// copy moves on to the next position.
class ParticleTemplate : public engine::Cloneable<ParticleTemplate> {
  public:
    static inline engine::Ref<engine::GameObject> ParticleTemplateRoot;
    // Effect template (by instance id) to its live copy.
    static std::map<std::int64_t, engine::Ref<ParticleTemplate>>& PrefabToParticleTempDir();

    std::vector<engine::Ref<engine::ParticleSystem>> tempPars;
    std::vector<int> emitCount;

    // The live copy of the template, made under "ParticleTemplateRoot" on first use.
    static ParticleTemplate* Warm(const engine::GameObject& effect);
    static void Emit(const engine::GameObject& effect, engine::Vector3 pos,
                     engine::Quaternion rot = engine::Quaternion::Identity(),
                     engine::Vector3 scale = engine::Vector3::One());
    // At the transform's position and rotation, with its world scale.
    static void Emit(const engine::GameObject& effect, const engine::Transform& at);
    static void Clear();

    void OnDestroy() override;

  private:
    void Prepare();
    void EmitAt(engine::Vector3 pos, engine::Quaternion rot, engine::Vector3 scale);

    std::int64_t templateId_ = 0;
    bool prepared_ = false;
};
