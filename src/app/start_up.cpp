/*
 * Connects the game's parts at process start and clears their process-wide state between games.
 * StartUpGame first registers the component types, then fills static hooks through which lower
 * layers call code they don't include themselves. The hooks are plain assignments, so a second
 * call puts the same functions in place again.
 */
#include "app/start_up.hpp"
#include "engine/scene_loader.hpp"
#include "game/process_state.hpp"

#include "actors/all_actor_types.hpp"
#include "app/app_types.hpp"
#include "app/game_manager.hpp"
#include "app/prepare_loading.hpp"
#include "buildings/building_component_types.hpp"
#include "buildings/lock/unlock_manager.hpp"
#include "data/ab_test.hpp"
#include "data/game_data.hpp"
#include "devtools/devtools_types.hpp"
#include "framework/effect_manager.hpp"
#include "framework/media_types.hpp"
#include "framework/process_static.hpp"
#include "game/loading_screen.hpp"
#include "game/service_types.hpp"
#include "progression/progression_types.hpp"
#include "rewards/rewards_types.hpp"
#include "sdk/my_torvik_sdk.hpp"
#include "sdk/sdk_manager.hpp"
#include "shop/shop_types.hpp"
#include "ui/income_popup.hpp"
#include "ui/play_ui.hpp"
#include "ui/ui_types.hpp"
#include "venues/arrival/vault.hpp"
#include "venues/disposal/cemetery.hpp"
#include "venues/venue_types.hpp"

void StartUpGame() {
    RegisterMediaTypes();
    RegisterServiceTypes();
    RegisterProgressionTypes();
    RegisterAllActorTypes();
    RegisterBuildingComponentTypes();
    RegisterVenueTypes();
    RegisterRewardsTypes();
    RegisterUiTypes();
    RegisterShopTypes();
    RegisterAppTypes();
    RegisterDevtoolsTypes();
    MyTorvikSDK::RegisterType();

    EffectManager::showIncomeOnHud = ShowIncomeOnHud;
    // The controller is looked up at each call, not stored, so the hook can be set before one
    // exists and follows scene changes. Without a controller the call does nothing.
    PlayUI::flyCoins = [](int amount, int count, engine::Vector3 from, const std::string& type,
                          const std::string& channel, bool canDouble) {
        if (GameManager* game = engine::FindObjectOfType<GameManager>())
            game->FlyCoins(amount, count, from, type, channel, canDouble);
    };
    LoadingScreen::SetLocator([]() -> LoadingScreen* { return Prepareloading::Instance(); });
    GameDataHooks::initUnlockInformation = UnlockManager::InitUnlockInformation;
    GameDataHooks::setVaultCoefficients = Vault::SetGratuityCoefficients;
    // The lambda reads the number when asked; copying the value here would freeze it at its
    // start-up state.
    GameDataHooks::vipNumber = []() -> int { return Cemetery::VIPnumber; };
    // The three functions are matched to the members by position, so their order matters.
    AbTest::analytics = {SDKManager::GAInit, SDKManager::GASetCustom, SDKManager::SetAbTestCustom};
}

void ResetGameStatics() {
    ProcessState::Reset();
    ProcessStatics::ResetAll();
}
