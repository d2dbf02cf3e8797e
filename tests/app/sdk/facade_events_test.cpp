#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/ad_records.hpp"
#include "app/game_manager.hpp"
#include "app/sdk/held_bridge.hpp"
#include "app/world_fixture.hpp"
#include "data/ab_test.hpp"
#include "data/shop_records.hpp"
#include "engine/log.hpp"
#include "engine/resources.hpp"
#include "game/shop_opener.hpp"
#include "game/shop_state.hpp"
#include "game/toast_manager.hpp"
#include "sdk/ads_manager.hpp"
#include "sdk/game_ga_event.hpp"
#include "sdk/my_torvik_sdk.hpp"
#include "shop/shop_panel.hpp"

namespace {

constexpr const char* kTextError = "Torvik::传输字符串有问题：";

// The facade on its own object over a steered bridge, with the shipped catalogue; the shop and its
// world come when a test adds them.
class FacadeEvents : public WorldFixture {
  protected:
    void SetUp() override {
        WorldFixture::SetUp();
        engine::Resources::SetRoot(FUNERAL_RESOURCES_DIR);  // the shop's catalogue
        ResetAdRecords();
        MyTorvikSDK::bridgeForTests = &bridge;  // the fixture's reset of the statics cleared it
        AbTest::GetVersion();
        ShopOpener::SetLocator([]() -> ShopOpener* { return ShopPanel::Instance(); });
        engine.StepFrame(kFrame);
        engine::Logger::ClearConsole();
    }
    void TearDown() override {
        ShopData::products.clear();
        ShopState::shopJsonData.reset();
        ShopOpener::SetLocator(nullptr);
        ResetAdRecords();
        WorldFixture::TearDown();
    }

    // The world scene's controller and its shop, which reads the catalogue; two diamond packs
    // get store prices.
    ShopPanel& AddShop() {
        game = &Add<GameManager>("GameManager");
        ShopPanel& shop = Add<ShopPanel>("Shop");
        ShopData::products.at("diamonds_2")->Charge().num = "4.99";
        ShopData::products.at("diamonds_3")->Charge().num = "10";
        return shop;
    }
    static int ErrorLines() {
        const auto& lines = engine::Logger::Console();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const auto& line) {
            return line.level == engine::LogLevel::Error;
        }));
    }
    static std::vector<GameGAEvent::Sent> Sent(const std::string& kind) {
        std::vector<GameGAEvent::Sent> sent;
        for (const GameGAEvent::Sent& e : GameGAEvent::SentEvents())
            if (e.kind == kind) sent.push_back(e);
        return sent;
    }

    static constexpr float kFrame = 0.1f;
    HeldBridge bridge;
    GameManager* game = nullptr;
    MyTorvikSDK& facade = Add<MyTorvikSDK>("AudioManager");
};

// A text that cannot be read is one error line and changes nothing, also when it fails half-way
// through an event; an event number the game does not handle is only logged.
TEST_F(FacadeEvents, UnreadableTextsAreOneErrorAndChangeNothing) {
    AddShop();
    const char* texts[] = {
        "",
        "{\"event\":1",
        "short",
        "[1,2]",
        "{\"event\":\"2\",\"data\":{\"ret\":1}}",
        "{\"event\":2.5,\"data\":{\"ret\":1}}",
        "{\"event\":2}",
        "{\"event\":2,\"data\":[1]}",
        "{\"event\":2,\"data\":{\"ret\":\"one\"}}",
        "{\"event\":2,\"data\":{\"ret\":4294967296}}",
        "{\"event\":6,\"data\":{\"ret\":1,\"orderSn\":\"o\",\"productId\":5}}",
        "{\"event\":6,\"data\":{\"ret\":1,\"list\":[{\"productId\":\"gems_small\",\"orderSn\":7}]}"
        "}",
        "{\"event\":13,\"data\":{\"ret\":1,\"content\":{\"inter_tip\":\"1\",\"inter_task\":\"1\","
        "\"inter_taskgroup\":\"1\",\"inter_star\":\"x\"}}}",
        "{\"event\":13,\"data\":{\"ret\":1,\"content\":{\"banner\":\"yes\"}}}",
        "{\"event\":13,\"data\":{\"ret\":1,\"content\":{\"inter_cold_time\":\"15s\"}}}",
        "{\"event\":19,\"data\":{\"ret\":1,\"data\":{\"productId\":\"gems_small\"}}}",
        "{\"event\":22,\"data\":{\"ret\":true}}",
        "{\"event\":0,\"data\":{\"ret\":1,\"msg\":\"\xff\"}}",
    };
    AdsManager& gate = AdsManager::Instance();
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        engine::Logger::ClearConsole();
        facade.torvikSDKCallback(text);
        engine.StepFrame(kFrame);
        EXPECT_EQ(ErrorLines(), 1);
        EXPECT_TRUE(engine::Logger::ConsoleContains(kTextError, engine::LogLevel::Error));
        EXPECT_FALSE(gate.GetInterstitialSwitch(InterstitialType::inter_tip));
        EXPECT_FALSE(gate.isInitInterstitialAdTime);
        EXPECT_FALSE(facade.AbtestConfigOver);
        EXPECT_EQ(AbData::Get(AbData::banner), 0);
        EXPECT_EQ(HeldBridge::Grants(), 0u);
        EXPECT_TRUE(bridge.finished.empty());
        EXPECT_TRUE(ToastManager::ShownToasts().empty());
        EXPECT_EQ(bridge.abRequests, 0);
        EXPECT_EQ(facade.OpenAdCount, 0);
    }
    engine::Logger::ClearConsole();
    facade.torvikSDKCallback("{\"event\":7,\"data\":{}}");
    EXPECT_EQ(ErrorLines(), 0);
    EXPECT_TRUE(engine::Logger::ConsoleContains("Torvik::{\"event\":7"));
}

// The A/B answer: quoted integers read as numbers, members that are missing read as 0 (the cold
// time too), keys that are no members change nothing, and a ret other than 1 applies nothing.
TEST_F(FacadeEvents, AbAnswerReadsLeniently) {
    struct Case {
        const char* name;
        const char* data;
        bool applied;
        float coldTime;
        bool tipSwitch, openUpgradeSwitch;
        int banner;
    };
    const Case cases[] = {
        {"quoted",
         R"({"ret":"1","content":{"inter_cold_time":"30","inter_tip":"1",)"
         R"("inter_openlevelup":"1","banner":"1"}})",
         true, 30, true, true, 1},
        {"numbers", R"({"ret":1,"content":{"inter_cold_time":"20","banner":1}})", true, 20, false,
         false, 1},
        {"missing keys, unknown keys", R"({"ret":1,"content":{"inter_tip":"1","color":"red"}})",
         true, 0, true, false, 0},
        {"no content", R"({"ret":1})", true, 0, false, false, 0},
        {"ret 0", R"({"ret":"0","content":{"inter_tip":"1","banner":"1"}})", false, 15, false,
         false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prefs->DeleteAll();
        ResetAdRecords();
        AbTest::GetVersion();
        engine::Destroy(&AdsManager::Instance().gameObject());
        engine.StepFrame(kFrame);
        facade.AbtestConfigOver = false;
        engine::Logger::ClearConsole();

        facade.torvikSDKCallback(std::string(R"({"event":13,"data":)") + c.data + "}");
        AdsManager& gate = AdsManager::Instance();
        EXPECT_EQ(ErrorLines(), 0);
        EXPECT_EQ(facade.AbtestConfigOver, c.applied);
        EXPECT_EQ(gate.isInitInterstitialAdTime, c.applied);
        EXPECT_FLOAT_EQ(gate.aimInterstitialAdTime, c.coldTime);
        EXPECT_EQ(gate.GetInterstitialSwitch(InterstitialType::inter_tip), c.tipSwitch);
        EXPECT_EQ(gate.GetInterstitialSwitch(InterstitialType::inter_openupgradeui),
                  c.openUpgradeSwitch);
        EXPECT_EQ(AbData::Get(AbData::banner), c.banner);
        EXPECT_EQ(AbTest::IsAbTest(), c.applied);
    }
}

// The texts the facade writes are escaped: an A/B answer whose keys and values hold quotes and
// braces still reads back whole, and the logged event pair is JSON.
TEST_F(FacadeEvents, WrittenTextsEscapeKeysAndValues) {
    MyTorvikSDK::Instance().AbtestConfig();
    bridge.AnswerAbtest({{"we\"ird}", "v\\al\",\"banner\":\"1"}, {"x2diamond", "3"}});
    EXPECT_EQ(ErrorLines(), 0);
    EXPECT_TRUE(facade.AbtestConfigOver);
    EXPECT_EQ(AbData::Get(AbData::x2diamond), 3);
    EXPECT_EQ(AbData::Get(AbData::banner), 0);

    facade.TorvikEvent("a\"b", "c\\", false);
    EXPECT_TRUE(engine::Logger::ConsoleContains(R"(Event_Torvik::{"a\"b":"c\\"})"));
}

// A purchase waits for the shop, is granted, and only then finished with the SDK; the sale goes to
// analytics in cents of the single-precision price (4.99 → 498). A product the catalogue does not
// hold is neither granted nor finished.
TEST_F(FacadeEvents, RewardIEFinishesTheOrderOnlyAfterTheGrant) {
    facade.torvikSDKCallback(
        R"({"event":6,"data":{"ret":1,"msg":"","orderSn":"o1","productId":"diamonds_2"}})");
    facade.torvikSDKCallback(
        R"({"event":6,"data":{"ret":1,"msg":"","orderSn":"o2","productId":"diamonds_3"}})");
    facade.torvikSDKCallback(
        R"({"event":6,"data":{"ret":1,"msg":"","orderSn":"o3","productId":"castle"}})");
    facade.torvikSDKCallback(
        R"({"event":6,"data":{"ret":0,"msg":"","orderSn":"o4","productId":"diamonds_2"}})");
    for (int i = 0; i < 5; ++i)
        engine.StepFrame(kFrame);
    EXPECT_TRUE(bridge.finished.empty()) << "no shop yet";

    AddShop();
    engine.StepFrame(kFrame);
    engine.StepFrame(kFrame);
    EXPECT_EQ(game->wallet().diamonds(), 2 * 500 + 2 * 1200) << "both first purchases, doubled";
    ASSERT_EQ(bridge.finished.size(), 2u);
    EXPECT_EQ(bridge.finished[0].orderSn, "o1");
    EXPECT_EQ(bridge.finished[0].grantsBefore, 1u);
    EXPECT_EQ(bridge.finished[1].orderSn, "o2");
    EXPECT_EQ(bridge.finished[1].grantsBefore, 2u);
    const std::vector<GameGAEvent::Sent> sales = Sent("Business");
    ASSERT_EQ(sales.size(), 2u);
    EXPECT_EQ(sales[0].amount, 498);
    EXPECT_EQ(sales[0].itemId, "diamonds_2");
    EXPECT_EQ(sales[0].text, "USD");
    EXPECT_EQ(sales[1].amount, 1000);
    EXPECT_EQ(HeldBridge::Grants(), 2u);
    EXPECT_TRUE(engine::Logger::ConsoleContains("\"castle\"", engine::LogLevel::Error));
}

// The recovery form of event 6 (no product id) grants each order of its list under its own id and
// finishes it under its own order number.
TEST_F(FacadeEvents, RecoveryGrantsEveryOrderOfTheList) {
    AddShop();
    facade.torvikSDKCallback(R"({"event":6,"data":{"ret":1,"msg":"","list":[)"
                             R"({"ext":"","orderSn":"r1","productId":"diamonds_3"},)"
                             R"({"ext":"","orderSn":"r2","productId":"tickets_1"}]}})");
    engine.StepFrame(kFrame);
    EXPECT_EQ(game->wallet().diamonds(), 2 * 1200);
    EXPECT_EQ(game->wallet().tickets(), 5);
    ASSERT_EQ(bridge.finished.size(), 2u);
    EXPECT_EQ(bridge.finished[0].orderSn, "r1");
    EXPECT_EQ(bridge.finished[1].orderSn, "r2");

    facade.torvikSDKCallback(R"({"event":6,"data":{"ret":1,"msg":""}})");
    engine.StepFrame(kFrame);
    EXPECT_EQ(HeldBridge::Grants(), 2u) << "no list, nothing granted";
}

// Failed app-open answers ask for the ad again 0.1 s later three times; the fourth gives up.
TEST_F(FacadeEvents, AppOpenAdRetriedThreeTimesThenGivenUp) {
    for (int answer = 1; answer <= 5; ++answer) {
        facade.torvikSDKCallback(R"({"event":22,"data":{"ret":0}})");
        engine.StepFrame(0.05f);
        EXPECT_EQ(bridge.openAdStarts, std::min(answer - 1, 3)) << "answer " << answer;
        engine.StepFrame(kFrame);
        EXPECT_EQ(bridge.openAdStarts, std::min(answer, 3)) << "answer " << answer;
    }
    EXPECT_EQ(facade.OpenAdCount, 5);
}

// An interstitial's end restarts the pacing clock and asks for two preloads whatever it says, but
// only a shown one is reported.
TEST_F(FacadeEvents, InterstitialEndPassesOnWhatTheSdkAnswered) {
    for (int ret : {0, 1}) {
        SCOPED_TRACE(ret);
        PubSDKDefault::ResetDesk();
        GameGAEvent::Clear();
        bridge.interstitialRet = ret;
        AdsManager::Instance().InterstitialAdTime = 40;
        facade.ShowInsertAd("star_reward");
        EXPECT_EQ(AdsManager::Instance().InterstitialAdTime, 0);
        EXPECT_EQ(PubSDKDefault::CountRequests("FullVideoAdPreload"), 2u);
        const std::vector<GameGAEvent::Sent> shown = Sent("Ad");
        ASSERT_EQ(shown.size(), ret == 1 ? 1u : 0u);
        if (ret == 1) {
            EXPECT_EQ(shown[0].itemId, "star_reward");
        }
    }
}

// A review request claims nothing by itself: only the SDK's answer that the prompt was shown
// (event 12 with ret 1) is reported as a received review.
TEST_F(FacadeEvents, ReviewReportsSuccessOnlyOnceThePromptWasShown) {
    facade.RequestReview();
    EXPECT_EQ(PubSDKDefault::CountRequests("RequestReview"), 1u);
    EXPECT_FALSE(engine::Logger::ConsoleContains("Torvik::收到评价回调"));
    facade.torvikSDKCallback(R"({"event":12,"data":{"ret":1,"msg":"shown"}})");
    EXPECT_TRUE(engine::Logger::ConsoleContains("Torvik::收到评价回调 ret:1"));
}

}  // namespace
