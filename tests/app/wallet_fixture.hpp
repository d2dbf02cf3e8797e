#pragma once

#include <cstdint>
#include <memory>

#include "app/game_manager.hpp"
#include "app/progression/mission_fixture.hpp"
#include "buildings/building_base.hpp"
#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/preference_store.hpp"
#include "engine/ui/text.hpp"
#include "framework/game_event_key.hpp"
#include "framework/logic_node_mgr.hpp"
#include "framework/pref_keys.hpp"
#include "game/ads_ctrl.hpp"
#include "progression/mission_mgr.hpp"
#include "rewards/chest_ctrl.hpp"
#include "rewards/roulette_manager.hpp"
#include "sdk/game_ga_event.hpp"
#include "ui/play_ui.hpp"
#include "venues/upgrade_ctrl.hpp"

// A selected building model that counts the refreshes of its open panel.
struct PanelModel : BuildingBase {
    int viewUpdates = 0;
    void UpdateUIView(bool, int, bool) override { ++viewUpdates; }
};

// Counts the building-status events (122) of the upgrade markers.
struct StatusCount : IEventListener {
    int count = 0;
    bool HandleEvent(std::uint32_t, const EventPayload&) override { return ++count, true; }
};

// A world scene with what the wallet touches: the game controller with its HUD (and the HUD's ad
// controller and money text), building models holding one building whose panel is open, and the
// roulette, on an empty preference store and with no analytics sent yet.
struct WalletScene {
    engine::Engine engine;
    GameManager& game = engine::GameObject::Create("GameManager").AddComponent<GameManager>();
    PlayUI& hud = engine::GameObject::Create("PlayUI").AddComponent<PlayUI>();
    AdsCtrl& ads = hud.gameObject().AddComponent<AdsCtrl>();
    PanelModel* panel = nullptr;
    StatusCount statuses;
    RouletteManager& roulette =
        engine::GameObject::Create("Roulette").AddComponent<RouletteManager>();

    WalletScene() {
        Forget();
        game.playUI = &hud;
        hud.adsCtrl = &ads;
        hud.moneyText =
            &engine::GameObject::Create("MoneyText", &hud.transform()).AddComponent<engine::Text>();
        game.m_upgradeCtrl = std::make_unique<UpgradeCtrl>();
        auto model = std::make_unique<PanelModel>();
        panel = model.get();
        game.m_upgradeCtrl->parkingBuilding = std::move(model);
        game.m_upgradeCtrl->m_curSelectBuding = panel;
        game.m_upgradeCtrl->m_bIsSelecte = true;
        LogicNodeMgr::Instance().AttachListener(GameEventKey::BuildingStatus, &statuses);
    }
    ~WalletScene() { Forget(); }

    static void Forget() {
        engine::PreferenceStore::Current().DeleteAll();
        GameGAEvent::Clear();
        ChestCtrl::instance().openings.clear();
    }
    static engine::PreferenceStore& Prefs() { return engine::PreferenceStore::Current(); }

    // Missions of world 1 counting the money earned (id 84) and spent (id 83), both running at
    // 1000 towards the top, so that their progress shows what each report said.
    static void StartMoneyMissions() {
        Prefs().SetString(
            PrefKeys::MissionsSave(1),
            R"({"batchMissionSaves":[{"missionID":1,"progressValue":0,"missionStateStr":"NotUnLock"}],)"
            R"("missionSaves":[{"missionID":84,"progressValue":1000,"missionStateStr":"HasAccepedButNoFinish"},)"
            R"({"missionID":83,"progressValue":1000,"missionStateStr":"HasAccepedButNoFinish"}]})");
        mission_test::StartWorld(
            MissionMgr::Instance(), 1,
            R"({"worldMissions":[{"id":1,"municipalMissionId":1,"batchMissionIds":[1]}],)"
            R"("batchMissionGroup":{"desc":"d","tips":"t","batchMissions":[{"id":1,"missionIds":[84,83]}]},)"
            R"("missions":[{"id":84,"conditionTypeStr":"EarnMoney","conditionValue":2147483647,"rewardTypeStr":"Money"},)"
            R"({"id":83,"conditionTypeStr":"UseMoney","conditionValue":2147483647,"rewardTypeStr":"Money"}],)"
            R"("municipalMissionGroup":[{"id":1,"missions":[]}]})");
    }
    static int MissionProgress(MissionConditionType kind) {
        return MissionMgr::Instance().GetMission(static_cast<int>(kind))->progressValue;
    }
};
