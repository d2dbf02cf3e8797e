#include "app/start_up.hpp"
#include "game/process_state.hpp"

#include "actors/all_actor_types.hpp"
#include "app/app_types.hpp"
#include "buildings/building_component_types.hpp"
#include "buildings/lock/unlock_manager.hpp"
#include "data/ab_test.hpp"
#include "data/game_data.hpp"
#include "devtools/gm.hpp"
#include "framework/effect_manager.hpp"
#include "framework/media_types.hpp"
#include "game/offline_revenue.hpp"
#include "game/service_types.hpp"
#include "game/speed_manager.hpp"
#include "game/time_manager.hpp"
#include "progression/progression_types.hpp"
#include "rewards/direcot_effect_data.hpp"
#include "sdk/sdk_manager.hpp"
#include "shop/shop_panel.hpp"
#include "ui/income_popup.hpp"
#include "ui/ui_types.hpp"
#include "venues/arrival/church.hpp"
#include "venues/arrival/vault.hpp"
#include "venues/disposal/cemetery.hpp"
#include "venues/disposal/cemetery_list.hpp"
#include "venues/disposal/salute_stand.hpp"
#include "venues/disposal/shipyard.hpp"
#include "venues/venue_types.hpp"

void StartUpGame() {
    RegisterMediaTypes();
    RegisterServiceTypes();
    RegisterProgressionTypes();
    RegisterAllActorTypes();
    RegisterBuildingComponentTypes();
    RegisterVenueTypes();
    RegisterUiTypes();
    RegisterAppTypes();

    EffectManager::showIncomeOnHud = ShowIncomeOnHud;
    GameDataHooks::initUnlockInformation = UnlockManager::InitUnlockInformation;
    GameDataHooks::setVaultCoefficients = Vault::SetGratuityCoefficients;
    GameDataHooks::vipNumber = [] { return Cemetery::VIPnumber; };
    AbTest::analytics = {SDKManager::GAInit, SDKManager::GASetCustom, SDKManager::SetAbTestCustom};
}

void ResetGameStatics() {
    ProcessState::Reset();
    ShipSeat::isInterchange = false;
    ShipSeat::makeTime = 0;
    PortSeat::mournTime = 0;
    TimeManager::isFirstLogin = false;
    OfflineRevenue::lastQuitTime = 0;
    OfflineRevenue::focusStatus = false;
    SpeedManager::ActorSpeed = 1;
    SpeedManager::serviceSpeed = 1;
    SpeedManager::SpeedCoefficient = 1;
    ShopPanel::refreshShop = false;
    GM::GmDay = 0;
    GM::developerKeys = false;
    Church::full = false;
    DirecotEffectData::directorEffect.clear();
    Vault::gratuityCoefficient_A = 1;
    Vault::gratuityCoefficient_B = 1;
    Cemetery::VIPnumber = 0;
    CemeteryList::ResetSettings();
}
