// The chest roll with its card budgets, blacklists and first free chest, the grant once per chest,
// and the queue that shows the chests of a batch one after the other.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "framework/game_event_key.hpp"
#include "framework/logic_node_mgr.hpp"
#include "rewards/chest.hpp"
#include "rewards/chest_ctrl.hpp"
#include "rewards/chest_fixture.hpp"

namespace {

int CardsOf(const ChestViewModle& model, ChestItemType type) {
    int n = 0;
    for (const ChestItemVeiwModle& item : model.itemVeiwModles)
        if (item.itemType == type) n += item.count;
    return n;
}

// Keeps the reveals (209) and offers (210) the chest panel is sent.
struct PanelSpy : IEventListener {
    std::vector<ShowChestPanelEvent> reveals;
    std::vector<ShowChestTipPanelEvent> offers;
    PanelSpy() {
        LogicNodeMgr::Instance().AttachListener(GameEventKey::ShowChestPanel, this);
        LogicNodeMgr::Instance().AttachListener(GameEventKey::ShowChestTipPanel, this);
    }
    bool HandleEvent(std::uint32_t key, const EventPayload& payload) override {
        if (key == GameEventKey::ShowChestPanel)
            if (const auto* e = payload.As<ShowChestPanelEvent>()) reveals.push_back(*e);
        if (key == GameEventKey::ShowChestTipPanel)
            if (const auto* e = payload.As<ShowChestTipPanelEvent>()) offers.push_back(*e);
        return true;
    }
};

struct Chests : ::testing::Test, ChestWorld {
    PanelSpy spy;
};

// A chest gives exactly its budget of each quality once one card item of it drew a card, however
// the caps of its rows spread it; card rows switched off or beyond the budget give nothing.
TEST_F(Chests, SpendExactlyTheirBudgets) {
    struct Case {
        const char* what;
        int rare, epic;
        std::vector<int> items;
        int rareCards, epicCards, cardItems;
    };
    Item(1, ChestItemType::RareCard, 1, 1);
    Item(2, ChestItemType::RareCard, 1, 2);
    Item(3, ChestItemType::RareCard, 0, 5);           // switched off
    Item(4, ChestItemType::SpecifiedCard, 1, 1, 11);  // an epic manager
    Item(5, ChestItemType::EpicCard, 1, 3);
    Item(6, ChestItemType::Coin, 5, 6);
    const Case cases[] = {
        {"a cap of 1 with budget 3 gives 3 cards", 3, 0, {1}, 3, 0, 1},
        {"two caps of 2 with budget 4", 4, 0, {2, 2}, 4, 0, 2},
        {"no rare budget gives no rare card", 0, 0, {1, 2}, 0, 0, 0},
        {"a switched-off row and an epic manager without epic budget", 2, 0, {3, 4}, 0, 0, 0},
        {"the specified epic manager takes the epic budget", 0, 3, {4, 5}, 0, 3, 2},
        {"a budget larger than the rows", 5, 1, {1, 6, 5}, 5, 1, 2},
    };
    for (const Case& c : cases) {
        ChestRow(ChestType::Rare, c.rare, c.epic, c.items);
        for (int round = 0; round < 20; ++round) {
            Chest chest(ChestType::Rare);
            const ChestViewModle& m = chest.chestViewModle;
            EXPECT_EQ(CardsOf(m, ChestItemType::RareCard), c.rareCards) << c.what;
            EXPECT_EQ(CardsOf(m, ChestItemType::EpicCard), c.epicCards) << c.what;
            EXPECT_EQ(m.rareCardCount, c.rareCards) << c.what;
            EXPECT_EQ(m.epicCardCount, c.epicCards) << c.what;
            int cardItems = 0;
            for (const ChestItemVeiwModle& item : m.itemVeiwModles)
                if (item.itemType == ChestItemType::RareCard ||
                    item.itemType == ChestItemType::EpicCard)
                    ++cardItems;
            EXPECT_EQ(cardItems, c.cardItems) << c.what;
        }
    }
    // Two rows capped at 2 with budget 4 fill both caps in the first phase.
    ChestRow(ChestType::Rare, 4, 0, {2, 2});
    Chest chest(ChestType::Rare);
    ASSERT_EQ(chest.chestViewModle.itemVeiwModles.size(), 2u);
    EXPECT_EQ(chest.chestViewModle.itemVeiwModles[0].count, 2);
    EXPECT_EQ(chest.chestViewModle.itemVeiwModles[1].count, 2);
}

// The blacklist of the chest's type and the one of every type keep their managers out of the
// draw; with every candidate blacklisted the card item is left out and its budget unspent.
TEST_F(Chests, NeverDrawBlacklistedManagers) {
    Item(1, ChestItemType::RareCard, 1, 1);
    ChestRow(ChestType::Rare, 1, 0, {1});
    Blacklist(ChestType::Rare, {1});
    Blacklist(ChestType::Almost, {2});
    for (int round = 0; round < 30; ++round) {
        Chest chest(ChestType::Rare);
        ASSERT_EQ(chest.chestViewModle.itemVeiwModles.size(), 1u);
        EXPECT_EQ(chest.chestViewModle.itemVeiwModles[0].itemId, 3);
    }
    Blacklist(ChestType::Rare, {1, 3});
    Chest none(ChestType::Rare);
    EXPECT_TRUE(none.chestViewModle.itemVeiwModles.empty());
    EXPECT_EQ(none.chestViewModle.rareCardCount, 0);
}

// The player's first free chest gives the configured manager when it can be drawn; the grant
// marks the first free chest taken, also when the configured manager could not be given.
TEST_F(Chests, FirstFreeChestGivesTheConfiguredCard) {
    DataCenter::Instance().Ltext.startConfig.firstFreeChestCardId = 2;
    Item(1, ChestItemType::RareCard, 1, 1);
    ChestRow(ChestType::Free, 1, 0, {1});
    for (int round = 0; round < 10; ++round) {
        Chest chest(ChestType::Free);
        ASSERT_EQ(chest.chestViewModle.itemVeiwModles.size(), 1u);
        EXPECT_EQ(chest.chestViewModle.itemVeiwModles[0].itemId, 2);
    }
    Chest first(ChestType::Free);
    first.GetChestRewards();
    EXPECT_FALSE(Chest::IsFirstFreeChest(ChestType::Free));
    std::vector<int> drawn;
    for (int round = 0; round < 30; ++round)
        drawn.push_back(Chest(ChestType::Free).chestViewModle.itemVeiwModles[0].itemId);
    EXPECT_NE(std::count(drawn.begin(), drawn.end(), 2), 30) << "later free chests draw at random";

    engine::PreferenceStore::Current().DeleteAll();
    Blacklist(ChestType::Free, {2});
    Chest blocked(ChestType::Free);
    EXPECT_NE(blocked.chestViewModle.itemVeiwModles[0].itemId, 2);
    blocked.GetChestRewards();
    EXPECT_FALSE(Chest::IsFirstFreeChest(ChestType::Free));
}

// A chest credits its cards once, with the world's card keys, however often it is granted; an
// unknown type or id is an empty chest.
TEST_F(Chests, GrantOnce) {
    Item(1, ChestItemType::RareCard, 1, 1);
    ChestRow(ChestType::Rare, 3, 0, {1});
    Chest chest(ChestType::Rare);
    const int manager = chest.chestViewModle.itemVeiwModles.at(0).itemId;
    chest.GetChestRewards();
    chest.GetChestRewards();
    EXPECT_EQ(cards.Granted(manager), 3);
    ASSERT_EQ(cards.grants.size(), 1u);
    EXPECT_EQ(cards.grants[0].placement, "Chest");
    EXPECT_EQ(engine::PreferenceStore::Current().GetInt(ChestCardKey(1, manager)), 1);
    EXPECT_TRUE(chest.IsSave);

    EXPECT_FALSE(Chest(ChestType::None).chestData);
    EXPECT_FALSE(Chest(42).chestData);
}

// Three chests of one call are all credited at once and shown one after the other, each after
// the panel of the one before it closed and after the caller's callback; a close without a
// chest on screen changes nothing.
TEST_F(Chests, QueueShowsOneAfterTheOther) {
    Item(1, ChestItemType::RareCard, 1, 1);
    ChestRow(ChestType::Rare, 1, 0, {1});
    std::vector<std::size_t> shownAtCallback;
    ChestCtrl& ctrl = ChestCtrl::instance();
    ctrl.OpenChests(ChestType::Rare, 3,
                    CallBack<>([&] { shownAtCallback.push_back(spy.reveals.size()); }));
    EXPECT_EQ(cards.grants.size(), 3u) << "every chest is credited at once";
    ASSERT_EQ(spy.reveals.size(), 1u);
    EXPECT_EQ(ctrl.Queue().size(), 3u);
    for (std::size_t i = 1; i <= 3; ++i) {
        ASSERT_EQ(spy.reveals.size(), i);
        spy.reveals.back().endCallback();  // the panel closes
    }
    EXPECT_EQ(shownAtCallback, (std::vector<std::size_t>{1, 2, 3}));
    EXPECT_EQ(spy.reveals.size(), 3u);
    EXPECT_TRUE(ctrl.Queue().empty());
    EXPECT_FALSE(ctrl.OnScreen());
    ctrl.CloseChest();
    EXPECT_TRUE(ctrl.Queue().empty());
    EXPECT_EQ(cards.grants.size(), 3u);

    ctrl.OpenChests(ChestType::Rare, 0, nullptr);
    EXPECT_EQ(spy.reveals.size(), 3u);
}

// Chests granted before they show still mark the cards of managers new to the world, once; the
// offer pop-up grants only on its open.
TEST_F(Chests, QueuedChestsKeepTheirNewMarks) {
    Item(1, ChestItemType::SpecifiedCard, 1, 1, 2);
    ChestRow(ChestType::Rare, 1, 0, {1});
    ChestCtrl::instance().OpenChests(ChestType::Rare, 2, nullptr);
    ASSERT_EQ(spy.reveals.size(), 1u);
    EXPECT_TRUE(spy.reveals[0].model.itemVeiwModles.at(0).isNewUnlock);
    spy.reveals[0].endCallback();
    ASSERT_EQ(spy.reveals.size(), 2u);
    EXPECT_FALSE(spy.reveals[1].model.itemVeiwModles.at(0).isNewUnlock);

    ChestCtrl::instance().OpenChestHasTip(ChestType::Rare, ResourcesUsed(ResourcesType::Diamond, 5),
                                          nullptr);
    ASSERT_EQ(spy.offers.size(), 1u);
    EXPECT_EQ(spy.offers[0].model.openCost.useValue, 5);
    EXPECT_EQ(cards.grants.size(), 2u) << "nothing granted before the pop-up opens";
    spy.offers[0].grant();
    spy.offers[0].grant();
    EXPECT_EQ(cards.grants.size(), 3u);
}

// A chest on screen when its world scene goes is closed with it, so that the next world's chests
// show rather than wait behind it.
TEST_F(Chests, ShowAgainAfterAWorldSwitch) {
    Item(1, ChestItemType::RareCard, 1, 1);
    ChestRow(ChestType::Rare, 1, 0, {1});
    ChestCtrl::instance().OpenChests(ChestType::Rare, 2, nullptr);
    ASSERT_EQ(spy.reveals.size(), 1u);
    ChestCtrl::instance().SceneClosed();
    ChestCtrl::instance().OpenChest(ChestType::Rare, nullptr);
    EXPECT_EQ(spy.reveals.size(), 2u);
    EXPECT_EQ(cards.grants.size(), 3u);
}

}  // namespace
