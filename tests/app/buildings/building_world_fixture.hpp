#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "app/game_manager.hpp"
#include "buildings/building_level_data.hpp"
#include "data/data_center.hpp"
#include "engine/clock.hpp"
#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/log.hpp"
#include "engine/preference_store.hpp"
#include "engine/resources.hpp"
#include "game/process_state.hpp"
#include "game/time_manager.hpp"
#include "venues/upgrade_ctrl.hpp"

// World 1 as shipped: its tables loaded through the data layer, its levels loaded from a fresh
// in-memory preference store, a game controller to take the progress points (holding no building
// models of its own), and a fixed clock.
class BuildingWorld : public ::testing::Test {
  public:
    void SetUp() override {
        engine::PreferenceStore::SetCurrent(prefs.get());
        engine::Resources::SetRoot(FUNERAL_RESOURCES_DIR);
        DataCenter::Instance().Reset();
        ASSERT_TRUE(DataCenter::Instance().Load(1));
        TimeManager::isFirstLogin = false;
        BuildingLevelData::InitUnitLevel(1);
        game.m_upgradeCtrl = std::make_unique<UpgradeCtrl>();  // no models: each test makes its own
        engine::Logger::ClearConsole();
    }
    void TearDown() override {
        DataCenter::Instance().Reset();
        BuildingLevelData::InitUnitLevel(1);  // empties the maps: no configuration is loaded
        TimeManager::isFirstLogin = false;
        ProcessState::Current().perSecondUpdataAction = nullptr;
        engine::PreferenceStore::SetCurrent(nullptr);
    }

    engine::PreferenceStore& Prefs() { return *prefs; }
    GameData& Config() { return *DataCenter::Instance().gd; }

    std::unique_ptr<engine::PreferenceStore> prefs = engine::PreferenceStore::OpenInMemory();
    engine::ManualClock clock{1'750'000'000'000, "Europe/Berlin"};
    engine::ScopedClock installedClock{clock};
    engine::Engine engine;
    GameManager& game = engine::GameObject::Create("GameManager").AddComponent<GameManager>();
};
