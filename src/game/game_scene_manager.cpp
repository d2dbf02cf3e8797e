/*
 * Moves building objects between the building layer and layer 0 to choose which of them taps can
 * reach, and switches on the scene's prop and fog objects; empty references are skipped.
 */
#include "game/game_scene_manager.hpp"

#include "engine/physics/collider.hpp"
#include "game/layer.hpp"
#include "game/world.hpp"

void GameSceneManager::CloseBuildCollider(int index) {
    const int open = index == 0 ? Layer::BUILD : 0;
    for (const BuildingColliders& group : collidersList)
        for (const auto& ref : group.colliders)
            if (engine::Collider* collider = ref.get()) collider->gameObject().set_layer(open);
    // Index 0 is finished here, as the loop above has opened every group; any other index outside
    // the list leaves them all on layer 0.
    if (index <= 0 || index > static_cast<int>(collidersList.size())) return;
    const World* world = World::Current();
    const bool guideKeepsFirstShut = index == 2 && world && world->context().newbieGuide;
    const auto& group = collidersList[index - 1].colliders;
    for (std::size_t k = guideKeepsFirstShut ? 1 : 0; k < group.size(); ++k)
        if (engine::Collider* collider = group[k].get())
            collider->gameObject().set_layer(Layer::BUILD);
}

void GameSceneManager::ShowProp() {
    if (engine::GameObject* root = prop.get()) root->SetActive(true);
}

void GameSceneManager::Start() {
    if (prepareVenues) prepareVenues(*this);
    if (engine::GameObject* f = fog.get()) f->SetActive(true);
}
