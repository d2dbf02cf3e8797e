/*
 * Plays an effect by moving one long-lived copy of its template and emitting from there, rather
 * than creating an object for each play. Emit gets the copy from Warm, which keeps a static map by
 * template instance id, and EmitAt does the rest. The copy's systems are collected once, on the
 * first emission.
 */
#include "framework/particle_template.hpp"

#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/log.hpp"
#include "framework/com_util.hpp"

namespace {
// The cap holds per system and is shared by overlapping plays of an effect, since they use the
// same copy: with bursts of 30, 33 plays make 990 particles.
constexpr int kMaxParticles = 1000;
}

std::map<std::int64_t, engine::Ref<ParticleTemplate>>& ParticleTemplate::PrefabToParticleTempDir() {
    static std::map<std::int64_t, engine::Ref<ParticleTemplate>> copies;
    return copies;
}

ParticleTemplate* ParticleTemplate::Warm(const engine::GameObject& effect) {
    if (!ParticleTemplateRoot)
        ParticleTemplateRoot = &engine::GameObject::Create("ParticleTemplateRoot");
    auto& copies = PrefabToParticleTempDir();
    const std::int64_t id = effect.GetInstanceID();
    // An entry can outlast its copy. Such an entry is logged and erased, and control falls through
    // to build a replacement.
    if (auto it = copies.find(id); it != copies.end()) {
        if (ParticleTemplate* live = it->second.get()) return live;
        engine::LogError("null particle template.");
        copies.erase(it);
    }
    engine::GameObject& copy = engine::Instantiate(effect, &ParticleTemplateRoot->transform());
    copy.SetActive(true);
    ParticleTemplate* live = &ComUtil::GetOrAddComponent<ParticleTemplate>(copy);
    live->templateId_ = id;
    copies[id] = live;
    return live;
}

void ParticleTemplate::Emit(const engine::GameObject& effect, engine::Vector3 pos,
                            engine::Quaternion rot, engine::Vector3 scale) {
    Warm(effect)->EmitAt(pos, rot, scale);
}

void ParticleTemplate::Emit(const engine::GameObject& effect, const engine::Transform& at) {
    Emit(effect, at.position(), at.rotation(), at.lossyScale());
}

void ParticleTemplate::Clear() {
    // Only the map is emptied; the copies stay in the scene, and the next Warm for a template
    // builds another.
    PrefabToParticleTempDir().clear();
}

void ParticleTemplate::OnDestroy() {
    auto& copies = PrefabToParticleTempDir();
    // The identity test protects a successor: after Clear and a new Warm, the same id maps to a
    // newer copy, which the old one's destruction must not unregister.
    if (auto it = copies.find(templateId_); it != copies.end() && it->second.get() == this)
        copies.erase(it);
}

// First emission: every system of the copy emits in world space, capped, and only when told to;
// each emits the count of its first burst (one without bursts emits one particle).
void ParticleTemplate::Prepare() {
    // Running this twice would append every system again and double the particles of each play.
    prepared_ = true;
    for (engine::ParticleSystem* system :
         gameObject().GetComponentsInChildren<engine::ParticleSystem>(true)) {
        system->simulationSpace = engine::ParticleSystemSimulationSpace::World;
        system->maxParticles = kMaxParticles;
        emitCount.push_back(system->bursts.empty() ? 1 : system->bursts.front().count);
        system->emissionEnabled = false;
        tempPars.emplace_back(system);
    }
}

void ParticleTemplate::EmitAt(engine::Vector3 pos, engine::Quaternion rot, engine::Vector3 scale) {
    if (!prepared_) Prepare();
    transform().set_position(pos);
    transform().set_rotation(rot);
    transform().set_localScale(scale);
    // tempPars and emitCount pair up by index, so a system that is gone is skipped in place, not
    // removed.
    for (std::size_t i = 0; i < tempPars.size(); ++i)
        if (tempPars[i]) tempPars[i]->Emit(emitCount[i]);
}
