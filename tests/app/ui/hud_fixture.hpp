#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/game_manager.hpp"
#include "app/start_up.hpp"
#include "data/data_center.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "framework/media_fixture.hpp"
#include "game/ads_ctrl.hpp"
#include "ui/animations/x2_head_ani.hpp"
#include "ui/play_ui.hpp"
#include "ui/scene_canvas.hpp"

// A world scene with what the income pop-up touches, the game's start-up done: the game
// controller and its HUD with the ad controller and the badge pool, the scene canvas with its
// money texts, the effect manager with a money burst, and a VIP money multiple of 3.
struct HudScene : MediaScene {
    GameManager& game = engine::GameObject::Create("GameManager").AddComponent<GameManager>();
    PlayUI& hud = engine::GameObject::Create("PlayUI").AddComponent<PlayUI>();
    AdsCtrl& ads = hud.gameObject().AddComponent<AdsCtrl>();
    engine::GameObject& badgeTemplate = MakeBadgeTemplate();
    SceneCanvas& canvas = MakeCanvas();

    HudScene() {
        StartUpGame();
        game.playUI = &hud;
        hud.adsCtrl = &ads;
        hud.addX2Pool = std::make_unique<GameObjectPool>(&badgeTemplate);
        hud.x2Parent = &engine::GameObject::Create("X2").transform();
        auto data = std::make_unique<GameData>();
        data->Adsratiomsg.multipleVIPmoney = {3};
        DataCenter::Instance().gd = std::move(data);
        engine.StepFrame(0.1f);
    }
    ~HudScene() { DataCenter::Instance().gd.reset(); }

    static engine::GameObject& MakeBadgeTemplate() {
        engine::GameObject& badge = engine::GameObject::Create("Badge");
        badge.SetActive(false);
        auto& ani = badge.AddComponent<X2HeadAni>();
        ani.img =
            &engine::GameObject::Create("Img", &badge.transform()).AddComponent<engine::Image>();
        ani.text =
            &engine::GameObject::Create("Text", &badge.transform()).AddComponent<engine::Text>();
        return badge;
    }
    SceneCanvas& MakeCanvas() {
        engine::GameObject& object = engine::GameObject::Create("SceneCanvas");
        object.SetActive(false);
        auto& c = object.AddComponent<SceneCanvas>();
        engine::GameObject& text = engine::GameObject::Create("MoneyText", &object.transform());
        text.AddComponent<engine::Text>();
        text.SetActive(false);
        c.moneyTextObj = &text;
        object.SetActive(true);
        return c;
    }

    // The badges out of the pool, and the money texts shown, right now.
    std::vector<X2HeadAni*> Badges() const {
        std::vector<X2HeadAni*> out;
        for (int i = 0; i < hud.x2Parent->childCount(); ++i) {
            auto& badge = hud.x2Parent->GetChild(i)->gameObject();
            if (badge.activeSelf()) out.push_back(badge.GetComponent<X2HeadAni>());
        }
        return out;
    }
    std::vector<std::string> MoneyTexts() const {
        std::vector<std::string> out;
        for (int i = 0; i < canvas.transform().childCount(); ++i) {
            auto& text = canvas.transform().GetChild(i)->gameObject();
            if (text.activeSelf() && text.name() != "MoneyText")
                out.push_back(text.GetComponent<engine::Text>()->text());
        }
        return out;
    }
};
