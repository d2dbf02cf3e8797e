/*
 * Registers the component types of the venues and their helpers with the engine, and last the
 * GameSceneManager that refers to them. Each venue class brings its own static RegisterType, so
 * this code only has to call them all in one place. It keeps no state of its own.
 */
#include "venues/venue_types.hpp"

#include "engine/scene_loader.hpp"
#include "game/game_scene_manager.hpp"
#include "game/world_canvas.hpp"
#include "venues/arrival/church.hpp"
#include "venues/arrival/factory.hpp"
#include "venues/arrival/high_way.hpp"
#include "venues/arrival/jewel.hpp"
#include "venues/arrival/memorial.hpp"
#include "venues/arrival/morgue.hpp"
#include "venues/arrival/objects_show_or_hide.hpp"
#include "venues/arrival/parking_lot.hpp"
#include "venues/arrival/pianoplayer.hpp"
#include "venues/arrival/prop.hpp"
#include "venues/arrival/reception.hpp"
#include "venues/arrival/reception_door.hpp"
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
#include "venues/disposal/electric_vehicle.hpp"
#include "venues/disposal/port.hpp"
#include "venues/disposal/salute_stand.hpp"
#include "venues/disposal/shipyard.hpp"
#include "venues/disposal/subsidiary_cemetery.hpp"
#include "venues/listener_building_status.hpp"

// A type is registered only if it is called here, so a new venue class needs both its header above
// and a line in this function. Run it before loading scene content that uses these types.
void RegisterVenueTypes() {
    ListenerBuildingStatus::RegisterType();
    Factory::RegisterType();
    Church::RegisterType();
    Morgue::RegisterType();
    Cemetery::RegisterType();
    StaffLounge::RegisterType();
    ParkingLot::RegisterType();
    HighWay::RegisterType();
    Reception::RegisterType();
    ReceptionDoor::RegisterType();
    Memorial::RegisterType();
    CremationIdle::RegisterType();
    BoneAsh::RegisterType();
    Bartizan::RegisterType();
    Cremation::RegisterType();
    Shipyard::RegisterType();
    SaluteStand::RegisterType();
    Vault::RegisterType();
    WhiteCar::RegisterType();
    ObjectsShowOrHide::RegisterType();
    Jewel::RegisterType();
    Pianoplayer::RegisterType();
    Prop::RegisterType();
    SubsidiaryCemetery::RegisterType();
    Crematorium::RegisterType();
    Port::RegisterType();
    Carriage::RegisterType();
    // This vehicle is reached through the cemetery's electricVehicle reference, as the visitor
    // charge does, but it still needs a registration of its own.
    ElectricVehicle::RegisterType();
    // The registry's fields name the venues and the world canvas, all known here.
    engine::ComponentRegistry::Register<GameSceneManager>("GameSceneManager");
}
