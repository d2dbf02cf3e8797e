/*
 * Works on the venues that a world scene's registry holds: it finds one by building id, sets up an
 * area with its contents, and passes a speed on to staff. A world need not contain every area, so
 * each venue reference is tested for null before it is used. The area functions set up the area
 * itself only with init, and apply the models of UpgradeCtrl only without init and once the area
 * is open.
 */
#include "venues/scene_registry.hpp"

#include <string_view>
#include <type_traits>

#include "buildings/scene_build_base.hpp"
#include "buildings/venue_table.hpp"
#include "game/game_scene_manager.hpp"
#include "game/speed_manager.hpp"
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

    // Ref<T>& is more specialised than plain T&, so reference members land here and the rest fall
    // to the empty overload below. The base class test needs T to be a complete type, which is why
    // the venue headers are included above.
    template <class T>
    void operator()(const char* name, engine::Ref<T>& member) {
        if constexpr (std::is_base_of_v<SceneBuildBase, T>)
            if (name == field) venue = member.get();
    }
    // The scene's canvas is no venue (and only declared here).
    void operator()(const char*, engine::Ref<WorldCanvas>&) {}
    template <class T>
    void operator()(const char*, T&) {}
};

}  // namespace

// Goes from the id to a table row, and from its registryField to the member of that name. The
// result stays null when no venue member has the name or when the matching reference is empty.
SceneBuildBase* SceneRegistry::VenueByBuildingId(const GameSceneManager& registry, int buildingId) {
    const Venue* row = FindVenueRow(buildingId);
    if (!row) return nullptr;
    VenueField finder{row->registryField};
    const_cast<GameSceneManager&>(registry).Fields(finder);  // the visit only reads the members
    return finder.venue;
}

// With init on a locked area only area->Init() runs; without init on a locked area nothing does.
void SceneRegistry::InitCrematoriumBuild(GameSceneManager& registry, bool init) {
    Crematorium* area = registry.crematorium.get();
    if (!area) return;
    if (init) area->Init();
    // Read after Init, so the state that Init leaves behind decides whether the venues below are
    // set up.
    if (area->state != UnlockState::Unlock) return;
    if (Memorial* m = registry.memorial.get()) m->Init();
    if (Cremation* c = registry.cremation.get()) c->Init();
    if (CremationIdle* c = registry.cremationIdle.get()) c->Init();
    if (BoneAsh* b = registry.boneAsh.get()) b->Init();
    if (WhiteCar* w = registry.whiteCar.get()) w->Init();
    // With init the models are left alone here: UpgradeCtrl::InitValue applies them itself for an
    // area that is already open.
    if (!init)
        if (UpgradeCtrl* models = UpgradeCtrl::Current()) models->InitCrematorium();
}

void SceneRegistry::InitPortBuild(GameSceneManager& registry, bool init) {
    Port* area = registry.port.get();
    if (!area) return;
    if (init) area->Init();
    if (!Port::IsUnlock()) return;
    if (Shipyard* s = registry.shipyard.get()) s->Init();
    if (SaluteStand* s = registry.saluteStand.get()) s->Init();
    if (Bartizan* b = registry.bartizan.get()) b->Init();
    if (Carriage* c = registry.carriage.get()) c->Init();
    if (!init)
        if (UpgradeCtrl* models = UpgradeCtrl::Current()) models->InitPort();
}

// This area has no further venues to set up, so the two cases exclude each other: init touches
// only the cemetery, otherwise only its model is applied.
void SceneRegistry::InitSubsidiaryCemeteryBuild(GameSceneManager& registry, bool init) {
    SubsidiaryCemetery* area = registry.subsidiaryCemetery.get();
    if (!area) return;
    if (init) {
        area->Init();
    } else if (SubsidiaryCemetery::IsUnlock()) {
        if (UpgradeCtrl* models = UpgradeCtrl::Current()) models->InitSubsidiaryCemetery();
    }
}

// The shared value is stored even when none of the three venues exists.
void SceneRegistry::SetServiceSpeed(GameSceneManager& registry, float value) {
    SpeedManager::serviceSpeed = value;
    if (Cemetery* c = registry.cemetery.get()) c->SetNpcAniamtionSpeed(value);
    if (Reception* r = registry.reception.get()) r->SetNpcAniamtionSpeed(value);
    if (Morgue* m = registry.morgue.get()) m->SetNpcAniamtionSpeed(value);
}

void SceneRegistry::PrepareVenues(GameSceneManager& registry) {
    if (Pianoplayer* p = registry.pianoplayer.get()) p->InitPianoCs();
    if (Jewel* j = registry.jewel.get()) j->InitJewelCs();
}
