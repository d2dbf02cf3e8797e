#include "ui/layout/ui_order.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "game/shop_opener.hpp"
#include "ui/play_ui.hpp"

namespace {

// A shop that only has its panel.
struct ShopStandIn : ShopOpener {
    engine::Ref<engine::GameObject> panel;
    void ShowShopPanel(ShopProductType, bool) override {}
    engine::GameObject* PanelRoot() const override { return panel.get(); }
    OrderGrant RewardOrder(const std::string&, const std::string&) override {
        return OrderGrant::Refused;
    }
    std::string GetProductTypeName(const std::string& id) const override { return id; }
    bool IsSetUp() const override { return false; }
    void ChargeCost() override {}
    void PurchaseProduct(const std::string&, const std::string&) override {}
    const std::vector<T3DirectorData>* T3DirectorDatas() const override { return nullptr; }
};

ShopStandIn* liveShop = nullptr;
engine::Ref<PlayUI> liveHud;

// The HUD with its currency strip and manager panel among other children, the shop's panel
// beside it, and the order keeper under the HUD.
struct OrderScene {
    engine::Engine engine;
    ShopStandIn shop;
    PlayUI& hud = engine::GameObject::Create("Hud").AddComponent<PlayUI>();
    engine::Transform& first = Child("First");
    engine::Transform& money = Child("Money");
    engine::Transform& director = Child("Director");
    engine::Transform& shopPanel = engine::GameObject::Create("Shop").transform();
    UIOrder* order = nullptr;

    explicit OrderScene(bool withShop = true) {
        hud.directorPanel = &director;
        shop.panel = &shopPanel.gameObject();
        liveShop = withShop ? &shop : nullptr;
        liveHud = &hud;
        ShopOpener::SetLocator([]() -> ShopOpener* { return liveShop; });
        PlayUI::SetLocator([] { return liveHud.get(); });
        money.set_position({3, 4, 0});
        order = &Child("UIOrder").gameObject().AddComponent<UIOrder>();
        order->transform().set_position({10, 0, 0});
        engine.StepFrame(0.02f);  // it starts
    }
    ~OrderScene() {
        ShopOpener::SetLocator(nullptr);
        PlayUI::SetLocator(nullptr);
    }
    engine::Transform& Child(const std::string& name) {
        return engine::GameObject::Create(name, &hud.transform()).transform();
    }
    // The kept controls back to front, as drawn.
    std::vector<std::string> Stack() const {
        std::vector<std::string> names;
        for (int i = 0; i < order->transform().childCount(); ++i)
            names.push_back(order->transform().GetChild(i)->gameObject().name());
        return names;
    }
};

using Names = std::vector<std::string>;

}  // namespace

TEST(UIOrder, TheShopAndManagerPanelsStackWithTheCurrencyStripAsTheyOpenAndClose) {
    OrderScene s;
    EXPECT_EQ(s.Stack(), (Names{"Shop", "Director"})) << "registered when it starts";

    s.order->SetUIOrder(s.money, 0, UIName::Money);  // the shop opens
    EXPECT_EQ(s.Stack(), (Names{"Shop", "Money", "Director"}));
    EXPECT_EQ(s.money.position(), (engine::Vector3{3, 4, 0})) << "taken over where it stood";

    s.order->ShopTop();  // the shop opened from the manager panel covers it
    EXPECT_EQ(s.Stack(), (Names{"Director", "Shop", "Money"}));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(s.order->uiList[i].index, i);

    s.order->DirectorTop();  // the shop closes
    EXPECT_EQ(s.Stack(), (Names{"Shop", "Money", "Director"}));
    s.order->OutUI(s.money);
    EXPECT_EQ(s.money.parent(), &s.hud.transform()) << "back under the HUD";
    EXPECT_EQ(s.money.GetSiblingIndex(), 1) << "at its old place";
    EXPECT_EQ(s.money.position(), (engine::Vector3{3, 4, 0}));
    EXPECT_EQ(s.Stack(), (Names{"Shop", "Director"})) << "no re-sort needed";

    s.order->OutUI(s.first);  // never registered
    EXPECT_EQ(s.order->uiList.size(), 2u);
    EXPECT_EQ(s.first.parent(), &s.hud.transform());
}

// A control registered again keeps one entry, so the close puts it back under its own parent
// rather than under the order keeper.
TEST(UIOrder, ARegisteredControlRegisteredAgainKeepsOneEntry) {
    OrderScene s;
    s.order->SetUIOrder(s.money, 0, UIName::Money);
    s.order->SetUIOrder(s.money, 3, UIName::Money);
    EXPECT_EQ(s.order->uiList.size(), 3u);
    EXPECT_EQ(s.Stack(), (Names{"Money", "Shop", "Director"})) << "with the new weight";
    s.order->OutUI(s.money);
    EXPECT_EQ(s.money.parent(), &s.hud.transform());
    EXPECT_EQ(s.order->uiList.size(), 2u);
}

// Equal weights keep the order they came in through every sort.
TEST(UIOrder, EqualWeightsKeepTheirOrderAndAMissingShopOrManagerPanelIsPassedOver) {
    OrderScene s(/*withShop=*/false);
    EXPECT_EQ(s.Stack(), (Names{"Director"}));
    Names expected{"Director"};
    for (int i = 0; i < 20; ++i) {
        const std::string name = "Panel" + std::to_string(i);
        s.order->SetUIOrder(s.Child(name), -1, UIName::Money);
        expected.push_back(name);
    }
    s.order->ShopTop();
    s.order->DirectorTop();
    EXPECT_EQ(s.Stack(), expected);

    s.hud.directorPanel = nullptr;
    UIOrder& bare = s.Child("Bare").gameObject().AddComponent<UIOrder>();
    s.engine.StepFrame(0.02f);
    EXPECT_TRUE(bare.uiList.empty()) << "neither a shop nor a manager panel";
    bare.ShopTop();  // nothing to raise: only sorted
    EXPECT_TRUE(bare.uiList.empty());
}
