#include "game/game_scene_manager.hpp"

#include <string_view>
#include <type_traits>

#include "app/game_manager.hpp"
#include "buildings/venue_table.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene_loader.hpp"
#include "game/layer.hpp"
#include "game/speed_manager.hpp"
#include "game/world_canvas.hpp"
#include "venues/arrival/church.hpp"
#include "venues/arrival/factory.hpp"
#include "venues/arrival/high_way.hpp"
#include "venues/arrival/jewel.hpp"
#include "venues/arrival/memorial.hpp"
#include "venues/arrival/morgue.hpp"
#include "venues/arrival/parking_lot.hpp"
#include "venues/arrival/pianoplayer.hpp"
#include "venues/arrival/reception.hpp"
#include "venues/arrival/staff_lounge.hpp"
#include "venues/arrival/vault.hpp"
#include "venues/arrival/white_car.hpp"
#include "venues/disposal/bartizan.hpp"
#include "venues/disposal/bone_ash.hpp"
#include "venues/disposal/carriage.hpp"
#include "venues/disposal/cemetery.hpp"
#include "venues/disposal/cremation.hpp"
#include "venues/disposal/cremation_idle.hpp"
#include "venues/disposal/crematorium.hpp"
#include "venues/disposal/port.hpp"
#include "venues/disposal/salute_stand.hpp"
#include "venues/disposal/shipyard.hpp"
#include "venues/disposal/subsidiary_cemetery.hpp"
#include "venues/listener_building_status.hpp"
#include "venues/upgrade_ctrl.hpp"

namespace {

// Picks out the venue held by the registry member named `field`.
struct VenueField {
    std::string_view field;
    SceneBuildBase* venue = nullptr;

    template <class T>
    void operator()(const char* name, engine::Ref<T>& member) {
        if constexpr (std::is_base_of_v<SceneBuildBase, T>)
            if (name == field) venue = member.get();
    }
    template <class T>
    void operator()(const char*, T&) {}
};

// The building models of the world's controller, when both exist yet.
UpgradeCtrl* BuildingModels() {
    GameManager* game = engine::FindObjectOfType<GameManager>();
    return game ? game->m_upgradeCtrl.get() : nullptr;
}

}  // namespace

void GameSceneManager::RegisterType() {
    engine::ComponentRegistry::Register<GameSceneManager>("GameSceneManager");
}

SceneBuildBase* GameSceneManager::VenueByBuildingId(int buildingId) const {
    const Venue* row = FindVenue(buildingId);
    if (!row) return nullptr;
    VenueField finder{row->registryField};
    const_cast<GameSceneManager*>(this)->Fields(finder);  // the visit only reads the members
    return finder.venue;
}

void GameSceneManager::InitCrematoriumBuild(bool init) {
    Crematorium* area = crematorium.get();
    if (!area) return;
    if (init) area->Init();
    if (area->state != UnlockState::Unlock) return;
    if (Memorial* m = memorial.get()) m->Init();
    if (Cremation* c = cremation.get()) c->Init();
    if (CremationIdle* c = cremationIdle.get()) c->Init();
    if (BoneAsh* b = boneAsh.get()) b->Init();
    if (WhiteCar* w = whiteCar.get()) w->Init();
    if (!init)
        if (UpgradeCtrl* models = BuildingModels()) models->InitCrematorium();
}

void GameSceneManager::InitPortBuild(bool init) {
    Port* area = port.get();
    if (!area) return;
    if (init) area->Init();
    if (!Port::IsUnlock()) return;
    if (Shipyard* s = shipyard.get()) s->Init();
    if (SaluteStand* s = saluteStand.get()) s->Init();
    if (Bartizan* b = bartizan.get()) b->Init();
    if (Carriage* c = carriage.get()) c->Init();
    if (!init)
        if (UpgradeCtrl* models = BuildingModels()) models->InitPort();
}

void GameSceneManager::InitSubsidiaryCemeteryBuild(bool init) {
    SubsidiaryCemetery* area = subsidiaryCemetery.get();
    if (!area) return;
    if (init) {
        area->Init();
    } else if (SubsidiaryCemetery::IsUnlock()) {
        if (UpgradeCtrl* models = BuildingModels()) models->InitSubsidiaryCemetery();
    }
}

void GameSceneManager::CloseBuildCollider(int index) {
    const int open = index == 0 ? Layer::BUILD : 0;
    for (const BuildingColliders& group : collidersList)
        for (const auto& ref : group.colliders)
            if (engine::Collider* collider = ref.get()) collider->gameObject().set_layer(open);
    if (index <= 0 || index > static_cast<int>(collidersList.size())) return;
    const GameManager* game = engine::FindObjectOfType<GameManager>();
    const bool guideKeepsFirstShut = index == 2 && game && game->context().newbieGuide;
    const auto& group = collidersList[index - 1].colliders;
    for (std::size_t k = guideKeepsFirstShut ? 1 : 0; k < group.size(); ++k)
        if (engine::Collider* collider = group[k].get())
            collider->gameObject().set_layer(Layer::BUILD);
}

void GameSceneManager::ShowProp() {
    if (engine::GameObject* root = prop.get()) root->SetActive(true);
}

void GameSceneManager::SetServiceSpeed(float value) {
    SpeedManager::serviceSpeed = value;
    if (Cemetery* c = cemetery.get()) c->SetNpcAniamtionSpeed(value);
    if (Reception* r = reception.get()) r->SetNpcAniamtionSpeed(value);
    if (Morgue* m = morgue.get()) m->SetNpcAniamtionSpeed(value);
}

void GameSceneManager::Start() {
    if (Pianoplayer* p = pianoplayer.get()) p->InitPianoCs();
    if (Jewel* j = jewel.get()) j->InitJewelCs();
    if (engine::GameObject* f = fog.get()) f->SetActive(true);
}
