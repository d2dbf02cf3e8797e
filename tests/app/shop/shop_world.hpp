#pragma once

#include <string>

#include "app/continued_world.hpp"
#include "app/sdk/held_bridge.hpp"
#include "engine/object.hpp"
#include "engine/transform.hpp"
#include "engine/ui/text.hpp"
#include "game/shop_state.hpp"
#include "game/world.hpp"
#include "shop/shop_panel.hpp"

// The shop of shipped world 1 on a save that played it before, with the SDK facade over a
// steered bridge; a restart loads the world again in a new process state on the same save.
class ShopWorld : public ContinuedWorld {
  protected:
    void SetUp() override {
        ContinuedWorld::SetUp();
        Start();
    }
    void TearDown() override {
        ForgetCatalogue();
        ContinuedWorld::TearDown();
    }
    // The catalogue is read again by the next shop.
    static void ForgetCatalogue() {
        ShopData::products.clear();
        ShopState::shopJsonData.reset();
    }

    void Start() {
        MyTorvikSDK::bridgeForTests = &bridge;
        ForgetCatalogue();
        game = Continue(1);
        ASSERT_TRUE(game);
        shop = ShopPanel::Instance();
        ASSERT_TRUE(shop);
        if (!facade) facade = &Add<MyTorvikSDK>("AudioManager");
        engine.StepFrame(0.1f);
    }
    // The game closed and started again on the same save.
    void Restart() {
        ResetStatics();
        StartAgain();
    }
    // The world loaded again on the same save, the process-wide values kept.
    void StartAgain() {
        prefs->Commit();
        GameGAEvent::Clear();
        bridge.finished.clear();
        Start();
    }

    Wallet& wallet() const { return game->wallet(); }
    // The store's answer of a confirmed purchase, delivered as the SDK delivers it.
    void Confirm(const std::string& productId, const std::string& orderSn) {
        facade->torvikSDKCallback(R"({"event":6,"data":{"ret":1,"msg":"","orderSn":")" + orderSn +
                                  R"(","productId":")" + productId + R"("}})");
        engine.StepFrame(0.1f);
    }
    engine::Transform* Section(const std::string& path) const {
        return shop->panel->transform().Find(std::string(ShopPanel::kContent) + "/" + path);
    }
    std::string TextOf(const std::string& path) const {
        engine::Transform* t = Section(path);
        const engine::Text* text = t ? t->gameObject().GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "<no text at " + path + ">";
    }
    bool Shown(const std::string& path) const {
        engine::Transform* t = Section(path);
        return t && t->gameObject().activeSelf();
    }

    HeldBridge bridge;
    GameManager* game = nullptr;
    engine::Ref<ShopPanel> shop;
    engine::Ref<MyTorvikSDK> facade;
};
