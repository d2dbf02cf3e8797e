#pragma once

#include <gtest/gtest.h>

#include "app/start_up.hpp"
#include "app/wallet_fixture.hpp"
#include "buildings/building_level_data.hpp"
#include "data/data_center.hpp"
#include "data/data_test_support.hpp"
#include "engine/builtin_components.hpp"
#include "engine/resources.hpp"
#include "engine/scene_loader.hpp"
#include "game/game_scene_manager.hpp"
#include "progression/direcot_effect_data.hpp"
#include "venues/arrival/vault.hpp"

// World 1 as shipped, its configuration loaded, with a registry holding the vault, for the venue
// pickups the scene carries.
struct WorldScenePickups : WalletScene {
    GameSceneManager& registry =
        engine::GameObject::Create("GameSceneManager").AddComponent<GameSceneManager>();

    WorldScenePickups() {
        engine::RegisterEngineComponents();
        StartUpGame();
        engine::Resources::SetRoot(data_test::ShippedResources());
        DataCenter::Instance().Reset();
        EXPECT_TRUE(DataCenter::Instance().Load(1));
        DirecotEffectData::Init({});
        game.context().newbieGuide = false;
        const auto scene = engine::Resources::LoadText("Scenes/PlayScene");
        EXPECT_TRUE(scene && engine::LoadSceneContent(*scene, "Scenes/PlayScene"));
        registry.vault = &engine::GameObject::Create("Vault").AddComponent<Vault>();
        engine::Logger::ClearConsole();
    }
    ~WorldScenePickups() {
        UnitCoefficients();
        BuildingLevelData::idLevelDict.clear();
        DirecotEffectData::directorEffect.clear();
        DataCenter::Instance().Reset();
    }

    // Lets the scene start (the registry prepares the pickups it holds) and sets a base tip of 11:
    // 100 units and the vault coefficients 1 and 1 in place of the world's.
    void Start() {
        engine.StepFrame(0.02f);
        game.wallet().SetSumOfAllUnits(100);
        UnitCoefficients();
        engine::Logger::ClearConsole();
    }

    static void UnitCoefficients() {
        Vault::gratuityCoefficient_A = 1;
        Vault::gratuityCoefficient_B = 1;
    }

    template <class T>
    T* Find(const char* path) {
        engine::GameObject* object = engine::GameObject::Find(path);
        return object ? object->GetComponent<T>() : nullptr;
    }
};
