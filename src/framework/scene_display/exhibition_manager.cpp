/*
 * Shows one model at a time on a turning stand: LoadModel swaps the exhibit and Update rotates its
 * parent, idling while there is no exhibit.
 */
#include "framework/scene_display/exhibition_manager.hpp"

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/particle_system.hpp"
#include "engine/renderer.hpp"
#include "engine/scene_loader.hpp"
#include "engine/time.hpp"
#include "framework/resources_load_manager.hpp"

namespace {
constexpr int kShowcaseLayer = 8;

// Moves a whole subtree to the showcase layer. An object that keeps its layer still has its
// children visited.
void PutOnShowcaseLayer(engine::GameObject& object) {
    bool keep = object.name() == "print" || object.GetComponent<engine::ParticleSystem>() ||
                object.GetComponent<engine::TrailRenderer>();
    if (!keep) object.set_layer(kShowcaseLayer);
    engine::Transform& t = object.transform();
    for (int i = 0; i < t.childCount(); ++i)
        PutOnShowcaseLayer(t.GetChild(i)->gameObject());
}
}  // namespace

void ExhibitionManager::LoadModel(std::string_view path) {
    // The old exhibit goes before the new one is looked up, so an unknown path leaves the stand
    // active but empty.
    if (exhibit) {
        exhibit->SetActive(false);
        engine::Destroy(exhibit.get());
        exhibit.reset();
    }
    gameObject().SetActive(true);
    engine::Prefab model = ResourcesLoadManager::Instance().GetGameobject(path);
    if (!model) {
        engine::LogWarning("ExhibitionManager: no model \"" + std::string(path) + "\"");
        return;
    }
    engine::GameObject* copy = model.Instantiate(exhibition.get());
    if (!copy) return;
    copy->transform().set_position(engine::Vector3::Zero());
    PutOnShowcaseLayer(*copy);
    exhibit = copy;
}

void ExhibitionManager::Update() {
    if (!exhibit || !exhibition) return;
    // Scaled by frame time, so a speed of 90 over 0.02 s adds 1.8 degrees. The angle carries over
    // when the model changes.
    angle += rotateSpeed * engine::Time::deltaTime();
    exhibition->set_localEulerAngles({0, angle, 0});
}

void ExhibitionManager::RegisterType() {
    engine::ComponentRegistry::Register<ExhibitionManager>("ExhibitionManager");
}
