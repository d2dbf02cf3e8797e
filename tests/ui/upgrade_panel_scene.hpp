/*
 * Sets up the shipped upgrade panel in a running engine, so that a test drives it through events
 * and reads back what it did. The constructor puts an in-memory store, fresh game data and a world
 * with recording ad and reward gates behind the process-wide singletons, then loads the prefab.
 * Open, Refresh and Hide deliver their event before they return, while slides and delays need Run
 * to pass time. The destructor takes the globals down again, so two scenes must not be alive at
 * once.
 */
#pragma once

// The shipped upgrade panel in a scene of its own, with a world whose ads and rewards are
// recorded, on a fresh preference store.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "buildings/building_events.hpp"
#include "data/data_center.hpp"
#include "engine/builtin_components.hpp"
#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/preference_store.hpp"
#include "engine/scene_loader.hpp"
#include "framework/game_events.hpp"
#include "framework/logic_node_mgr.hpp"
#include "framework/test_world_controller.hpp"
#include "game/world.hpp"
#include "ui/panel_status.hpp"
#include "ui/ui_types.hpp"
#include "ui/upgrade/unit_item.hpp"
#include "ui/upgrade/upgrade_item.hpp"
#include "ui/upgrade_panel.hpp"

// Records the interstitials asked for and plays every rewarded ad at once.
struct RecordedAds : AdGate {
    std::vector<std::string> interstitials, rewarded;
    void PlayAd(const std::string& placement, CallBack<> action) override {
        rewarded.push_back(placement);
        // The callback runs inside the call, so the reward is already given when PlayAd returns;
        // an empty callback is skipped.
        if (action) action();
    }
    void TryShowInsertAd(const std::string& placement, InterstitialType) override {
        interstitials.push_back(placement);
    }
    void OpenInsertAd() override {}
};

struct NoRewards : RewardGate {
    void GetReward(ResourcesType, int, const std::string&, std::optional<int>) override {}
};

// Keeps the unit upgrades (104) asked for.
struct UnitUpgrades : IEventListener {
    std::vector<GameEvents::UnitUpgrade> asked;
    bool HandleEvent(std::uint32_t, const EventPayload& payload) override {
        // Payloads of another type are passed over without being recorded.
        if (const auto* e = payload.As<GameEvents::UnitUpgrade>()) asked.push_back(*e);
        return true;
    }
};

struct UpgradePanelScene {
    // Declared first and so destroyed last, after the engine and the world.
    std::unique_ptr<engine::PreferenceStore> prefs = engine::PreferenceStore::OpenInMemory();
    // Must stand before the controller, whose initializer already creates a game object.
    engine::Engine engine;
    TestWorldController& controller =
        engine::GameObject::Create("GameManager").AddComponent<TestWorldController>();
    RecordedAds ads;
    NoRewards rewards;
    UnitUpgrades upgrades;
    // Stays null when the prefab cannot be made, so a test asserts it before use.
    UpgradePanel* panel = nullptr;

    // The locator lambda captures nothing and reaches the world through this static.
    static inline World* world = nullptr;

    UpgradePanelScene() {
        engine::PreferenceStore::SetCurrent(prefs.get());
        PanelStatus::Clean();
        DataCenter::Instance().gd = std::make_unique<GameData>();
        world_ = std::make_unique<World>();
        // With the guide on, GetIndex gives tab 0 even for the tag of a later unit.
        world_->context().newbieGuide = false;
        world_->Wire(controller, ads, rewards);
        world = world_.get();
        World::SetLocator([] { return world; });
        // Component types are registered before the prefab that is built from them.
        engine::RegisterEngineComponents();
        RegisterUiTypes();
        engine::GameObject* root = engine::InstantiatePrefab("Prefabs/UI/UpgradePanel");
        panel = root ? root->GetComponent<UpgradePanel>() : nullptr;
        LogicNodeMgr::Instance().AttachListener(GameEventKey::UnitUpgrade, &upgrades);
        engine.StepFrame(0.05f);
    }
    ~UpgradePanelScene() {
        // The manager holds a plain pointer to a member of this scene, so it is detached before
        // that member dies.
        LogicNodeMgr::Instance().DetachListener(GameEventKey::UnitUpgrade, &upgrades);
        World::SetLocator(nullptr);
        world = nullptr;
        PanelStatus::Clean();
        DataCenter::Instance().gd.reset();
        engine::PreferenceStore::SetCurrent(nullptr);
    }

    void Run(float seconds) { engine.RunFor(seconds, 1.0f / 30); }

    // Units 100 * building + n (data ids 10 * unit + 1), all bought, affordable and unlockable.
    static std::vector<UnitViewModle> Units(int building, int count) {
        std::vector<UnitViewModle> units(static_cast<std::size_t>(count));
        for (int n = 0; n < count; ++n) {
            UnitViewModle& u = units[static_cast<std::size_t>(n)];
            // Numbers start at 1: the first unit of building 11 is 1101 with data id 11011, the
            // second 1102 with 11021.
            u.uUnitID = building * 100 + n + 1;
            u.uID = u.uUnitID * 10 + 1;
            u.uName = "unit " + std::to_string(u.uID);
            u.uLevel = "1/10";
            u.uUpgradeCost = 100;
            u.uIsUnlock = u.uIsBuy = u.uIsEnough = true;
        }
        return units;
    }
    static BuildingViewModle Building(int id, int tag = 0) {
        BuildingViewModle b(id, "b", "b", "1", 0.5f, false, 10, 0);
        b.bCurSelecteTag = tag;
        return b;
    }
    // The tag is the data id of the unit to select; 0 asks for none and lands on the first tab.
    void Open(int building, std::vector<UnitViewModle> units, int tag = 0) {
        LogicNodeMgr::Instance().SendNow(
            GameEvents::ShowUpgradePanel{Building(building, tag), std::move(units)});
    }
    void Refresh(int building, std::vector<UnitViewModle> units) {
        LogicNodeMgr::Instance().SendNow(
            GameEvents::UpdateUpgradePanel{Building(building), std::move(units)});
    }
    // True ends with IsUpgradePanelShow cleared; false slides the body out and leaves that flag
    // set.
    void Hide(bool closes) {
        LogicNodeMgr::Instance().SendNow(GameEvents::HideUpgradePanel{closes});
    }

    UpgradeItem& Tab(std::size_t i) const { return *panel->upgradeItems.at(i); }
    UnitItem& Detail() const { return *panel->unitItem; }
    float BodyY() const { return panel->upgageUI->transform().localPosition().y; }

  private:
    // Declared last and so destroyed first, while the controller and gates it was wired to still
    // exist.
    std::unique_ptr<World> world_;
};
