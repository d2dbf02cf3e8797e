#include "app/start_up.hpp"
#include "engine/scene_loader.hpp"
#include "game/process_state.hpp"

#include "actors/actor_types.hpp"
#include "actors/animals/animal_types.hpp"
#include "actors/effect_event.hpp"
#include "app/game_manager.hpp"
#include "app/prepare.hpp"
#include "app/prepare_loading.hpp"
#include "buildings/build_unlock.hpp"
#include "buildings/building_tag.hpp"
#include "buildings/lock/lock_ui.hpp"
#include "buildings/lock/unlock_manager.hpp"
#include "buildings/lock/unlock_plane.hpp"
#include "buildings/restore_point.hpp"
#include "buildings/scene_build_base.hpp"
#include "buildings/seat_show_with_level.hpp"
#include "buildings/upgrade_btn.hpp"
#include "buildings/upgrade_tips.hpp"
#include "data/ab_test.hpp"
#include "data/game_data.hpp"
#include "devtools/gm.hpp"
#include "framework/effect_manager.hpp"
#include "framework/media_types.hpp"
#include "framework/process_static.hpp"
#include "game/camera_manager.hpp"
#include "game/game_scene_manager.hpp"
#include "game/offline_revenue.hpp"
#include "game/rocker_panel.hpp"
#include "game/speed_manager.hpp"
#include "game/time_manager.hpp"
#include "progression/direcot_effect_data.hpp"
#include "progression/municipal_panel.hpp"
#include "sdk/sdk_manager.hpp"
#include "shop/shop_panel.hpp"
#include "ui/animations/btn_ani.hpp"
#include "ui/animations/double_pg_ani.hpp"
#include "ui/animations/profit_ani.hpp"
#include "ui/animations/radomani.hpp"
#include "ui/animations/star_ui_ani.hpp"
#include "ui/animations/x2_head_ani.hpp"
#include "ui/build_unlock_panel.hpp"
#include "ui/capacity_text.hpp"
#include "ui/icons.hpp"
#include "ui/income_popup.hpp"
#include "ui/new_feeds_ctrl.hpp"
#include "ui/play_ui.hpp"
#include "ui/repair_panel.hpp"
#include "ui/res_item_ui.hpp"
#include "ui/resources_tips.hpp"
#include "ui/scene_canvas.hpp"
#include "ui/tasks_panel.hpp"
#include "ui/upgrade_panel.hpp"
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

void StartUpGame() {
    RegisterMediaTypes();
    EffectEvent::RegisterType();
    RegisterActorTypes();
    RegisterAnimalTypes();
    BtnAni::RegisterType();
    DoublePgAni::RegisterType();
    ProfitAni::RegisterType();
    radomani::RegisterType();
    StarUIAni::RegisterType();
    X2HeadAni::RegisterType();
    SceneCanvas::RegisterType();
    CapacityText::RegisterType();
    CameraManager::RegisterType();
    RockerPanel::RegisterType();
    ListenerBuildingStatus::RegisterType();
    LockUI::RegisterType();
    UnlockPlane::RegisterType();
    SceneBuildBase::RegisterType();
    BuildUnlock::RegisterType();
    BuildUnlockPanel::RegisterType();
    BuildingTag::RegisterType();
    SeatShowWithLevel::RegisterType();
    UpgradeBtn::RegisterType();
    UpgradeTipItem::RegisterType();
    UpgradeTips::RegisterType();
    RestorePoint::RegisterType();
    RepairPanel::RegisterType();
    ResourcesTips::RegisterType();
    Icons::RegisterType();
    ResItemUI::RegisterType();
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
    GameManager::RegisterType();
    PlayUI::RegisterType();
    NewFeedsCtrl::RegisterType();
    TasksPanel::RegisterType();
    UpgradePanel::RegisterType();
    MunicipalPanel::RegisterType();
    // The registry's fields name the venues and the canvas, all known here.
    engine::ComponentRegistry::Register<GameSceneManager>("GameSceneManager");
    Jewel::RegisterType();
    Pianoplayer::RegisterType();
    Prop::RegisterType();
    ElectricVehicle::RegisterType();
    SubsidiaryCemetery::RegisterType();
    Crematorium::RegisterType();
    Port::RegisterType();
    Carriage::RegisterType();
    Prepare::RegisterType();
    Prepareloading::RegisterType();

    EffectManager::showIncomeOnHud = ShowIncomeOnHud;
    GameDataHooks::initUnlockInformation = UnlockManager::InitUnlockInformation;
    GameDataHooks::setVaultCoefficients = Vault::SetGratuityCoefficients;
    GameDataHooks::vipNumber = []() -> int { return Cemetery::VIPnumber; };
    AbTest::analytics = {SDKManager::GAInit, SDKManager::GASetCustom, SDKManager::SetAbTestCustom};
}

void ResetGameStatics() {
    ProcessState::Reset();
    ProcessStatics::ResetAll();
}
