/*
 * Replays the level behind the tap sound; each step is skipped when its object is missing, so a
 * missing audio manager does not stop the reload.
 */
#include "ui/result_ui.hpp"

#include "engine/game_object.hpp"
#include "engine/scene_loader.hpp"
#include "framework/audio_manager.hpp"
#include "framework/world_controller.hpp"

void ResultUI::Retry() {
    if (AudioManager* audio = AudioManager::instance.get()) audio->Tap();
    if (WorldController* controller = WorldController::Find()) controller->ReloadLevel();
}

void ResultUI::RegisterType() {
    engine::ComponentRegistry::Register<ResultUI>("ResultUI");
}
