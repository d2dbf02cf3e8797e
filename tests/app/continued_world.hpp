#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "app/game_manager.hpp"
#include "app/start_up.hpp"
#include "data/data_center.hpp"
#include "engine/builtin_components.hpp"
#include "engine/log.hpp"
#include "engine/resources.hpp"
#include "framework/pref_keys.hpp"
#include "framework/scenes.hpp"
#include "game/guide_prompt.hpp"
#include "sdk/game_ga_event.hpp"
#include "world_fixture.hpp"

// A shipped world scene loaded as a world switch loads it, on a save that played the world
// before (its newbie guide done): the controller reads the configuration and starts the world.
class ContinuedWorld : public WorldFixture {
  protected:
    bool personPlays = false;  // as in the window; a headless run has nobody

    void TearDown() override {
        DataCenter::Instance().Reset();
        GameGAEvent::Clear();
        WorldFixture::TearDown();
    }

    // World `world` on a save holding `saved` as well, one frame after its scene loaded; the
    // world's controller, or nothing when it did not start.
    GameManager* Continue(int world,
                          std::initializer_list<std::pair<std::string, int>> saved = {}) {
        engine::Resources::SetRoot(FUNERAL_RESOURCES_DIR);
        engine::RegisterEngineComponents();
        StartUpGame();
        GuidePrompt::playerFollows = personPlays;
        prefs->SetInt(PrefKeys::World, world);
        prefs->SetInt(PrefKeys::NewbieGuide(world), 1);
        prefs->SetInt(PrefKeys::DailyLoginRewardGainedDay, 0);  // the day's login is claimed
        for (const auto& [key, value] : saved)
            prefs->SetInt(key, value);
        engine::Logger::ClearConsole();
        engine.scenes().LoadScene(Scenes::GetSceneName(world));
        RunFixedSteps(2);
        return GameManager::Existing();
    }
};
