/*
 * Moves the game to another scene: progress is saved first, then the map-switching screen takes
 * over, or the scene is loaded directly if there is none.
 */
#include "app/game_manager.hpp"
#include "app/switchmaploading.hpp"
#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "framework/audio_manager.hpp"
#include "rewards/chest_ctrl.hpp"
#include "shop/shop_panel.hpp"

void GameManager::LoadScene(const std::string& name) {
    SaveGameState();
    ChestCtrl::instance().SceneClosed();
    // Brings the panel back under its ShopPanel with its local placement.
    if (ShopPanel* shop = ShopPanel::Instance())
        if (engine::GameObject* panel = shop->panel.get())
            panel->transform().SetParent(&shop->transform(), false);
    if (AudioManager* audio = AudioManager::instance.get()) audio->PlayBgm();
    if (Switchmaploading* screen = engine::FindObjectOfType<Switchmaploading>())
        screen->SwitchMap(name);
    else
        engine::Engine::Current().scenes().LoadScene(name);
}
