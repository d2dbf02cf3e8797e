#pragma once

#include "buildings/upgrade_ctrl.hpp"
#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/preference_store.hpp"
#include "game/game_manager.hpp"
#include "progression/mission_mgr.hpp"
#include "rewards/chest_ctrl.hpp"
#include "rewards/roulette_manager.hpp"
#include "sdk/game_ga_event.hpp"
#include "shop/ads_ctrl.hpp"
#include "ui/play_ui.hpp"

// A world scene with what the wallet touches: the game controller with its HUD (and the HUD's ad
// controller), the building registry and the roulette, on an empty preference store and with no
// analytics sent yet.
struct WalletScene {
    engine::Engine engine;
    GameManager& game = engine::GameObject::Create("GameManager").AddComponent<GameManager>();
    PlayUI& hud = engine::GameObject::Create("PlayUI").AddComponent<PlayUI>();
    AdsCtrl& ads = hud.gameObject().AddComponent<AdsCtrl>();
    UpgradeCtrl& upgrades = engine::GameObject::Create("UpgradeCtrl").AddComponent<UpgradeCtrl>();
    RouletteManager& roulette =
        engine::GameObject::Create("Roulette").AddComponent<RouletteManager>();

    WalletScene() {
        Forget();
        game.playUI = &hud;
        hud.adsCtrl = &ads;
        game.m_upgradeCtrl = &upgrades;
    }
    ~WalletScene() { Forget(); }

    static void Forget() {
        engine::PreferenceStore::Current().DeleteAll();
        GameGAEvent::Clear();
        ChestCtrl::instance().openings.clear();
    }
    static engine::PreferenceStore& Prefs() { return engine::PreferenceStore::Current(); }
    static std::vector<MissionMgr::Report>& Reports() { return MissionMgr::Instance().reports; }
};
