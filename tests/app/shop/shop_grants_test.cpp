// What a confirmed store order grants, per kind of product, and that each order grants once.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/shop/shop_world.hpp"
#include "engine/log.hpp"
#include "engine/preference_store.hpp"
#include "engine/ui/selectable.hpp"
#include "framework/issuing_region.hpp"
#include "framework/pref_keys.hpp"
#include "game/guide_prompt.hpp"
#include "game/shop_opener.hpp"
#include "game/shop_state.hpp"
#include "game/toast_manager.hpp"
#include "progression/bp_mgr.hpp"
#include "rewards/chest_ctrl.hpp"

namespace {

using ShopGrants = ShopWorld;

// Every kind of product grants its contents once per order; a second order of the same product
// (bought again, or restored under a new order number) grants a consumable again and a one-time
// product nothing.
TEST_F(ShopGrants, EachKindGrantsItsContentsOncePerOrder) {
    struct Case {
        const char* id;
        int diamonds, coins, tickets;
        const char* flag;   // the bought flag set, if any
        int againDiamonds;  // diamonds of a second order
        int againTickets;   // tickets of a second order
    };
    const Case cases[] = {
        {"diamonds_2", 1000, 0, 0, nullptr, 500, 0},  // the first purchase pays double
        {"tickets_1", 0, 0, 5, nullptr, 0, 5},
        {"experience_tickets", 0, 0, 3, nullptr, 0, 3},
        {"new_giftbag", 200, 0, 0, PrefKeys::ProductNewGiftbag, 0, 0},
        {"no_ads", 100, 0, 0, PrefKeys::ProductNoAds, 0, 0},
        {"offlinemanager_2h", 0, 0, 0, "product_offlinemanager_2h", 0, 0},
        {"sales_director_1", 0, 0, 0, "product_sales_director_1", 0, 0},
        {"premium_pass", 0, 0, 0, PrefKeys::BpUnlockPremium, 0, 0},
        {"noads_and_offlineDirector", 300, 0, 0, PrefKeys::ProductNoadsAndOfflineDirector, 0, 0},
        {"newbiepack_1", 100, 0, 0, PrefKeys::ProductNewbiepack1, 0, 0},
        {"resourcepack_1", 300, 40, 0, PrefKeys::ProductResourcepack1, 0, 0},
        {"halloween_pack", 400, 40, 0, PrefKeys::ProductHalloweenPack, 0, 0},
        {"valentine_pack", 400, 40, 0, PrefKeys::ProductValentinePack, 0, 0},
        {"easter_pack", 400, 40, 0, PrefKeys::ProductEasterPack, 0, 0},
        {"special_director", 300, 0, 0, PrefKeys::ProductSpecialDirector, 0, 0},
    };
    // What the chests of a pack paid, which their roll decides: left out of the balances.
    const auto chestPaid = [](ChestItemType type) {
        int paid = 0;
        for (const auto& chest : ChestCtrl::instance().Queue())
            for (const ChestItemVeiwModle& item : chest->chestViewModle.itemVeiwModles)
                if (item.itemType == type) paid += item.count;
        return paid;
    };
    const auto coins = [&] { return wallet().coins() - chestPaid(ChestItemType::Coin); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        prefs->DeleteAll();
        Restart();
        GuidePrompt::playerFollows = true;  // a person plays: the pack's chests wait in the queue
        ChestCtrl::instance().SceneClosed();
        const int money = wallet().money() - chestPaid(ChestItemType::Money);
        ASSERT_EQ(shop->RewardOrder(c.id, "A-1"), OrderGrant::Granted);
        EXPECT_EQ(wallet().diamonds(), c.diamonds);
        EXPECT_EQ(coins(), c.coins);
        EXPECT_EQ(wallet().tickets(), c.tickets);
        if (c.flag) {
            EXPECT_TRUE(ShopState::IsOwned(c.flag));
        }
        const int moneyGranted = wallet().money() - chestPaid(ChestItemType::Money) - money;

        EXPECT_EQ(shop->RewardOrder(c.id, "A-1"), OrderGrant::AlreadyGranted) << "redelivered";
        EXPECT_EQ(wallet().diamonds(), c.diamonds);
        EXPECT_EQ(wallet().tickets(), c.tickets);

        EXPECT_EQ(shop->RewardOrder(c.id, "A-2"), OrderGrant::Granted) << "another order";
        EXPECT_EQ(wallet().diamonds(), c.diamonds + c.againDiamonds);
        EXPECT_EQ(coins(), c.coins);
        EXPECT_EQ(wallet().tickets(), c.tickets + c.againTickets);
        EXPECT_EQ(wallet().money() - chestPaid(ChestItemType::Money) - money, moneyGranted);
    }
}

// The extras of the one-time products: the bundle brings the offline manager and no-ads, the
// newbie pack money worth of customers, the resource pack its chests, the managers their bonus.
TEST_F(ShopGrants, OneTimeProductsBringTheirExtras) {
    const int money = wallet().money();
    ASSERT_EQ(shop->RewardOrder("noads_and_offlineDirector", "B-1"), OrderGrant::Granted);
    EXPECT_TRUE(ShopState::IsNoAds());
    EXPECT_TRUE(ShopPanel::IsBoughtDirector(ProductId::OfflineDirector8hour));
    EXPECT_TRUE(Shown("TicketsBuy"));
    EXPECT_FALSE(Shown("NoAds"));
    EXPECT_FALSE(Shown("NoAdsAndOfflineDirector"));

    ASSERT_EQ(shop->RewardOrder("newbiepack_1", "B-2"), OrderGrant::Granted);
    EXPECT_GT(wallet().money(), money);

    ChestCtrl::instance().openings.clear();
    ASSERT_EQ(shop->RewardOrder("resourcepack_1", "B-3"), OrderGrant::Granted);
    ASSERT_EQ(ChestCtrl::instance().openings.size(), 1u);
    EXPECT_EQ(ChestCtrl::instance().openings[0].type, ChestType::Rare);
    EXPECT_EQ(ChestCtrl::instance().openings[0].count, 2);

    EXPECT_EQ(shop->UpdataIncomeRewardText(), 0);
    ASSERT_EQ(shop->RewardOrder("sales_director_2", "B-4"), OrderGrant::Granted);
    EXPECT_EQ(shop->UpdataIncomeRewardText(), 10) << "1000 hundredths of a percent";
}

// An order granted before the game closed grants nothing when the store delivers it again after
// the restart, or when the player restores it, but is finished each time.
TEST_F(ShopGrants, AnOrderGrantedBeforeARestartIsOnlyFinishedAfterIt) {
    Confirm("diamonds_3", "GPA.1");
    Confirm("no_ads", "GPA.2");
    ASSERT_EQ(wallet().diamonds(), 2400 + 100);
    ASSERT_EQ(bridge.finished.size(), 2u);

    Restart();
    ASSERT_EQ(wallet().diamonds(), 2500) << "the grants were stored";
    Confirm("diamonds_3", "GPA.1");
    facade->torvikSDKCallback(R"({"event":6,"data":{"ret":1,"msg":"","list":[)"
                              R"({"ext":"","orderSn":"GPA.1","productId":"diamonds_3"},)"
                              R"({"ext":"","orderSn":"GPA.2","productId":"no_ads"}]}})");
    engine.StepFrame(0.1f);
    EXPECT_EQ(wallet().diamonds(), 2500);
    ASSERT_EQ(bridge.finished.size(), 3u);
    for (const HeldBridge::Finished& order : bridge.finished)
        EXPECT_EQ(order.grantsBefore, 0u) << order.orderSn;
}

// A purchase that fails pays nothing and is not finished: the store's cancel, a product the
// catalogue does not hold or does not sell in the store, an order without a usable number.
TEST_F(ShopGrants, AFailedPurchasePaysNothingAndStaysOpen) {
    const std::string tooLong(ShopPanel::kMaxOrderSnLength + 1, '7');
    struct Case {
        const char* name;
        std::string text;
    };
    const Case cases[] = {
        {"cancelled",
         R"({"event":6,"data":{"ret":0,"msg":"","orderSn":"C-1","productId":"no_ads"}})"},
        {"unknown product",
         R"({"event":6,"data":{"ret":1,"msg":"","orderSn":"C-2","productId":"castle"}})"},
        {"sold for diamonds only",
         R"({"event":6,"data":{"ret":1,"msg":"","orderSn":"C-3","productId":"chest_rare"}})"},
        {"no order number",
         R"({"event":6,"data":{"ret":1,"msg":"","orderSn":"","productId":"diamonds_2"}})"},
        {"order number too long", R"({"event":6,"data":{"ret":1,"msg":"","orderSn":")" + tooLong +
                                      R"(","productId":"diamonds_2"}})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Logger::ClearConsole();
        facade->torvikSDKCallback(c.text);
        engine.StepFrame(0.1f);
        EXPECT_EQ(wallet().diamonds(), 0);
        EXPECT_FALSE(ShopState::IsNoAds());
        EXPECT_TRUE(bridge.finished.empty());
        EXPECT_EQ(HeldBridge::Grants(), 0u) << "no success reported";
    }
}

// In the CHINA region the managers sell for diamonds: too few diamonds refuse with a toast and
// spend nothing; enough hire the manager and spend its cost once.
TEST_F(ShopGrants, DiamondPricedManagersNeedTheirDiamonds) {
    prefs->DeleteAll();
    IssuingRegion::issuingRegion = IssuingRegionType::CHINA;
    StartAgain();
    const std::string state = "OfflineManager/OfflineManager/Manager_1/BG/BuyState/";
    ASSERT_TRUE(Shown(state + "BuyButtonWithDamond"));
    EXPECT_EQ(TextOf(state + "BuyButtonWithDamond/CostText"), "300");
    engine::Button* hire =
        Section(state + "BuyButtonWithDamond")->gameObject().GetComponent<engine::Button>();
    wallet().Put(ResourcesType::Diamond, 299);
    ToastManager::Clear();
    hire->onClick.Invoke();
    EXPECT_EQ(wallet().diamonds(), 299);
    EXPECT_FALSE(ShopPanel::IsBoughtDirector("offlinemanager_1h"));
    ASSERT_EQ(ToastManager::ShownToasts().size(), 1u);

    wallet().Put(ResourcesType::Diamond, 700);
    hire->onClick.Invoke();
    hire->onClick.Invoke();
    EXPECT_EQ(wallet().diamonds(), 400);
    EXPECT_TRUE(ShopPanel::IsBoughtDirector("offlinemanager_1h"));
    EXPECT_TRUE(Shown(state + "EMPLOYED"));
}

// An order whose grant cannot be stored (a save that cannot be written) stays open, also when the
// store delivers it again in the same run: it is finished only once the grant is on disk.
TEST_F(ShopGrants, AnOrderWhoseGrantCannotBeStoredStaysOpen) {
    namespace fs = std::filesystem;
    using fs::perms;
    const fs::path dir =
        fs::temp_directory_path() / ("funeral-idle-shop-save-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path file = dir / "prefs.db";
    engine::PreferenceStore::OpenFile(file)->Commit();
    const perms readOnly = perms::owner_read | perms::group_read | perms::others_read;
    fs::permissions(file, readOnly);
    fs::permissions(dir, readOnly | perms::owner_exec | perms::group_exec | perms::others_exec);
    // The save is read-only for a player (as root every file could be written).
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(77);
        std::unique_ptr<engine::PreferenceStore> save = engine::PreferenceStore::OpenFile(file);
        if (!save) _exit(2);
        engine::PreferenceStore::SetCurrent(save.get());
        const bool refused = shop->RewardOrder("diamonds_2", "RO-1") == OrderGrant::Refused &&
                             shop->RewardOrder("diamonds_2", "RO-1") == OrderGrant::Refused;
        _exit(refused ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    fs::permissions(dir, perms::owner_all);
    fs::remove_all(dir);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "running as root and cannot drop to nobody";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "a grant that could not be stored was reported";
}

}  // namespace
