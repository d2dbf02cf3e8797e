#include "app/app_types.hpp"

#include "app/game_manager.hpp"
#include "app/prepare.hpp"
#include "app/prepare_loading.hpp"

void RegisterAppTypes() {
    GameManager::RegisterType();
    Prepare::RegisterType();
    Prepareloading::RegisterType();
}
