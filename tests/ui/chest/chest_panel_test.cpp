// The shipped chest panel: the grid merges equal items and grows for many, skip and the back key
// end the reveal, a price of 0 opens as free, and a price the balance does not cover is refused
// naming its currency.
#include "ui/chest/chest_panel.hpp"

#include <gtest/gtest.h>

#include "engine/builtin_components.hpp"
#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/preference_store.hpp"
#include "engine/scene_loader.hpp"
#include "framework/logic_node_mgr.hpp"
#include "framework/process_static.hpp"
#include "game/guide_prompt.hpp"
#include "game/toast_manager.hpp"
#include "game/world.hpp"
#include "ui/panel_status.hpp"
#include "ui/ui_types.hpp"

namespace {

ChestItemVeiwModle Item(ChestItemType type, int count, int manager = 0) {
    ChestItemVeiwModle item;
    item.itemType = type;
    item.count = count;
    item.itemId = manager;
    item.maxCount = 10;
    return item;
}

struct ChestPanelTest : ::testing::Test {
    engine::Engine engine;
    ChestPanel* panel = nullptr;
    int ended = 0, granted = 0;

    ChestPanelTest() {
        ProcessStatics::ResetAll();
        engine::PreferenceStore::Current().DeleteAll();
        engine::RegisterEngineComponents();
        RegisterUiTypes();
        GuidePrompt::playerFollows = true;  // a person taps through the panel
        engine::GameObject* made = engine::InstantiatePrefab("Prefabs/UI/ChestPanel");
        if (made) panel = made->GetComponent<ChestPanel>();
        engine.StepFrame(0.05f);
    }
    ~ChestPanelTest() override {
        engine::PreferenceStore::Current().DeleteAll();
        ProcessStatics::ResetAll();
    }
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 0.05f)
            engine.StepFrame(0.05f);
    }
    void Reveal(std::vector<ChestItemVeiwModle> items) {
        ChestViewModle model;
        model.chestType = ChestType::Rare;
        model.itemVeiwModles = std::move(items);
        LogicNodeMgr::Instance().SendNow(
            ShowChestPanelEvent{model, CallBack<>([this] { ++ended; })});
    }
    void Offer(ResourcesUsed price) {
        ChestViewModle model;
        model.chestType = ChestType::Epic;
        model.openCost = price;
        model.itemVeiwModles = {Item(ChestItemType::Coin, 5)};
        LogicNodeMgr::Instance().SendNow(ShowChestTipPanelEvent{
            model, CallBack<>([this] { ++granted; }), CallBack<>([this] { ++ended; })});
    }
};

// Two money items and a card share two cells; seven distinct cards fill seven cells.
TEST_F(ChestPanelTest, GridMergesEqualItemsAndShowsThemAll) {
    ASSERT_TRUE(panel);
    Reveal({Item(ChestItemType::Money, 100), Item(ChestItemType::RareCard, 2, 4),
            Item(ChestItemType::Money, 50)});
    std::vector<const ChestItemShowUI*> cells = panel->FilledCells();
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0]->curCountValue, 150);
    EXPECT_EQ(cells[1]->curCountValue, 2);
    EXPECT_TRUE(cells[1]->chestItemData->isNewUnlock);

    std::vector<ChestItemVeiwModle> many;
    for (int id = 1; id <= 7; ++id)
        many.push_back(Item(ChestItemType::EpicCard, 1, id));
    Reveal(many);
    EXPECT_EQ(panel->FilledCells().size(), 7u);
}

// Skip while the reveal waits for Next ends it: no further card, the count shows 0 and the
// close button comes a second later; the back key skips too, also before the skip button grew
// in, and then closes, running the chest's end once.
TEST_F(ChestPanelTest, SkipAndTheBackKeyEndTheReveal) {
    ASSERT_TRUE(panel);
    Reveal({Item(ChestItemType::Coin, 5), Item(ChestItemType::Money, 9),
            Item(ChestItemType::RareCard, 1, 3)});
    Run(1.5f);
    EXPECT_EQ(panel->itemCountText->text(), "2");
    panel->btnSkip->onClick.Invoke();
    Run(0.2f);
    EXPECT_EQ(panel->itemCountText->text(), "0");
    EXPECT_FALSE(panel->closeShowBtn->gameObject().activeSelf());
    Run(1.1f);
    EXPECT_TRUE(panel->closeShowBtn->gameObject().activeSelf());
    panel->closeShowBtn->onClick.Invoke();
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(panel->panelUI->activeSelf());

    Reveal({Item(ChestItemType::Coin, 5), Item(ChestItemType::Money, 9)});
    EXPECT_FALSE(panel->btnSkip->interactable);
    PanelStatus::HideCurPlane();  // the back key in the skip button's first second
    Run(1.2f);
    EXPECT_EQ(panel->itemCountText->text(), "0");
    PanelStatus::HideCurPlane();
    EXPECT_EQ(ended, 2);
    EXPECT_FALSE(panel->panelUI->activeSelf());
}

// When no person plays, a revealed chest closes at once, as its close button closes it: its end
// runs once, the pop-up flag is free again, and the next chest shows and closes the same way.
TEST_F(ChestPanelTest, UnattendedTheRevealClosesItself) {
    ASSERT_TRUE(panel);
    GuidePrompt::playerFollows = false;
    for (int chest = 1; chest <= 2; ++chest) {
        Reveal({Item(ChestItemType::Coin, 5), Item(ChestItemType::Money, 9)});
        EXPECT_EQ(ended, chest);
        EXPECT_FALSE(panel->panelUI->activeSelf());
        EXPECT_FALSE(PanelStatus::IsPopUpShow());
    }
    Run(3.0f);
    EXPECT_EQ(ended, 2) << "the stopped reveal ends nothing more";
}

// An offer at a price of 0 opens as free and grants; a price the wallet does not cover closes
// the pop-up with a toast of that currency and grants nothing; a covered price is paid.
TEST_F(ChestPanelTest, OfferPaysItsPriceOrRefuses) {
    ASSERT_TRUE(panel);
    static World* live = nullptr;
    World world;
    live = &world;
    World::SetLocator([] { return live; });
    ToastManager::Clear();

    Offer(ResourcesUsed(ResourcesType::Diamond, 0));
    EXPECT_TRUE(panel->freeStatusObj->activeSelf());
    panel->openBtn->onClick.Invoke();
    EXPECT_EQ(granted, 1);
    EXPECT_TRUE(panel->panelUI->activeSelf());

    Offer(ResourcesUsed(ResourcesType::Coin, 30));
    EXPECT_TRUE(panel->resourcesStatusObj->activeSelf());
    panel->openBtn->onClick.Invoke();
    EXPECT_EQ(granted, 1);
    EXPECT_FALSE(panel->popupUI->activeSelf());
    ASSERT_FALSE(ToastManager::ShownToasts().empty());
    EXPECT_EQ(ToastManager::ShownToasts().back().resourcesType, ResourcesType::Coin);

    world.wallet().Put(ResourcesType::Coin, 40);
    Offer(ResourcesUsed(ResourcesType::Coin, 30));
    panel->openBtn->onClick.Invoke();
    EXPECT_EQ(granted, 2);
    EXPECT_EQ(world.wallet().coins(), 10);

    Offer(ResourcesUsed(ResourcesType::Coin, 30));
    panel->clostBtn->onClick.Invoke();
    EXPECT_EQ(granted, 2) << "a closed offer grants nothing";
    World::SetLocator(nullptr);
    live = nullptr;
}

}  // namespace
