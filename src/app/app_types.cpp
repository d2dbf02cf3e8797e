/*
 * Makes the classes available one RegisterType call at a time; another scene component of this
 * layer needs its own call here.
 */
#include "app/app_types.hpp"

#include "app/game_manager.hpp"
#include "app/gm_panel.hpp"
#include "app/prepare.hpp"
#include "app/prepare_loading.hpp"
#include "shop/shop_panel.hpp"

void RegisterAppTypes() {
    GameManager::RegisterType();
    GMPanel::RegisterType();
    Prepare::RegisterType();
    Prepareloading::RegisterType();
    ShopPanel::RegisterType();
}
