#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "bridge_fixture.hpp"
#include "sdk/bridge/ad_callback_registry.hpp"
#include "sdk/bridge/ad_check.hpp"
#include "sdk/bridge/ad_result_message.hpp"

namespace {

using engine::Logger;
using engine::LogLevel;

struct Answer {
    int ret;
    std::string msg;
    std::string data;
    friend bool operator==(const Answer&, const Answer&) = default;
};

// Tables of the tests' own, not the shipped ones.
AdCheckTables TestTables() {
    AdCheckTables t;
    for (int i = 0; i < 32; ++i) {
        t.k1[i] = i * 7919 - 100000;
        t.k3[i] = -i * 104729;
        t.k4[i] = i * i - 500;
    }
    for (int i = 0; i < 16; ++i)
        t.k2[i] = 31 * i - 257;
    t.switchIndex = 3;
    return t;
}

std::string Message(const std::string& result, const std::string& index,
                    const AdCheckTables& tables) {
    return result + ",x," + index + "," + ComputeAdCheck(index, tables);
}

TEST(AdResultMessage, ExactlyFourFieldsWithAnIndexAndACheck) {
    const auto m = ParseAdResultMessage("1,any text,idx==,chk");
    ASSERT_TRUE(m);
    EXPECT_TRUE(m->succeeded());
    EXPECT_EQ(m->index, "idx==");
    EXPECT_EQ(m->check, "chk");
    for (const char* bad :
         {"", "1,x,idx", "1,x,idx,chk,extra", "1,x,,chk", "1,x,idx,", ",,,", "1,x,idx,chk,", "1"})
        EXPECT_FALSE(ParseAdResultMessage(bad)) << bad;
    EXPECT_TRUE(ParseAdResultMessage(",,idx,chk"));  // an empty result is a failure, not malformed
}

// The answers through the registry, with no scene: each message in turn against two waiting ads.
TEST(AdCallbackRegistry, AnswersRunTheirCallbackOnceAndBadOnesGrantNothing) {
    Logger::ClearConsole();
    const AdCheckTables tables = TestTables();
    AdCallbackRegistry ads;
    std::vector<Answer> first, second;
    const std::string a = ads.Register([&](int r, const std::string& m, const std::string& d) {
        first.push_back({r, m, d});
    });
    const std::string b = ads.Register([&](int r, const std::string& m, const std::string& d) {
        second.push_back({r, m, d});
    });
    ASSERT_NE(a, b);
    EXPECT_EQ(a.size(), 24u);
    EXPECT_EQ(ads.RequestCount(), 2);

    // Malformed: logged, nothing removed.
    for (const std::string& bad :
         {"1,x," + a, Message("1", a, tables) + ",more", "1,x," + a + ","}) {
        Logger::ClearConsole();
        EXPECT_EQ(ads.Deliver(bad, tables), AdCallbackRegistry::Outcome::Invalid);
        EXPECT_TRUE(Logger::ConsoleContains("OnAdCallback data invalid - " + bad, LogLevel::Error));
    }
    EXPECT_EQ(ads.Waiting(), 2u);

    // The second ad answered first, with a forged check: a failure, never a reward.
    const std::string forged = "1,x," + b + "," + ComputeAdCheck(b, AdCheckTables{});
    EXPECT_EQ(ads.Deliver(forged, tables), AdCallbackRegistry::Outcome::CheckFailed);
    EXPECT_TRUE(Logger::ConsoleContains("OnAdCallback encrypt valid", LogLevel::Error));
    EXPECT_EQ(second, (std::vector<Answer>{{0, "encrypt invalid", ""}}));
    // Its genuine answer comes too late to grant anything.
    Logger::ClearConsole();
    EXPECT_EQ(ads.Deliver(Message("1", b, tables), tables), AdCallbackRegistry::Outcome::NotFound);
    EXPECT_TRUE(Logger::ConsoleContains("OnAdCallback action not found - ", LogLevel::Error));
    EXPECT_EQ(second.size(), 1u);

    // The first one, properly answered; the same message again is not found.
    EXPECT_EQ(ads.Deliver(Message("1", a, tables), tables), AdCallbackRegistry::Outcome::Succeeded);
    EXPECT_EQ(ads.Deliver(Message("1", a, tables), tables), AdCallbackRegistry::Outcome::NotFound);
    EXPECT_EQ(first, (std::vector<Answer>{{1, "success", ""}}));
    // An index never issued.
    EXPECT_EQ(ads.Deliver(Message("1", "bm90IGlzc3VlZA==", tables), tables),
              AdCallbackRegistry::Outcome::NotFound);
    EXPECT_EQ(ads.Waiting(), 0u);
}

TEST(AdCallbackRegistry, AnyResultButExactlyOneIsAFailure) {
    const AdCheckTables tables = TestTables();
    for (const char* result : {"0", "true", "", " 1", "1 ", "01"}) {
        AdCallbackRegistry ads;
        std::vector<Answer> got;
        const std::string index =
            ads.Register([&](int r, const std::string& m, const std::string& d) {
                got.push_back({r, m, d});
            });
        EXPECT_EQ(ads.Deliver(Message(result, index, tables), tables),
                  AdCallbackRegistry::Outcome::Failed)
            << result;
        EXPECT_EQ(got, (std::vector<Answer>{{0, "error", ""}})) << result;
    }
}

TEST(AdCallbackRegistry, AnAdUnansweredInTimeEndsAsAFailureAndItsLateAnswerIsIgnored) {
    const AdCheckTables tables = TestTables();
    AdCallbackRegistry ads;
    ads.SetAnswerSeconds(60);
    std::vector<Answer> early, late;
    const std::string first = ads.Register([&](int r, const std::string& m, const std::string& d) {
        early.push_back({r, m, d});
    });
    EXPECT_EQ(ads.Sweep(100), 0u);  // first seen at 100
    const std::string second = ads.Register([&](int r, const std::string& m, const std::string& d) {
        late.push_back({r, m, d});
    });
    EXPECT_EQ(ads.Sweep(130), 0u);  // the second first seen at 130
    EXPECT_EQ(ads.Sweep(159.9), 0u);
    EXPECT_EQ(ads.Sweep(160), 1u);
    EXPECT_EQ(early, (std::vector<Answer>{{0, "timeout", ""}}));
    EXPECT_TRUE(late.empty());
    EXPECT_EQ(ads.Deliver(Message("1", first, tables), tables),
              AdCallbackRegistry::Outcome::NotFound);
    EXPECT_EQ(early.size(), 1u);
    EXPECT_TRUE(ads.IsWaiting(second));
    EXPECT_EQ(ads.Sweep(190), 1u);
    EXPECT_EQ(late, (std::vector<Answer>{{0, "timeout", ""}}));
}

// The road through the behaviour: ShowAd hands the native library a fresh index; the message to
// "VantroSDK" with that index and the right check runs the callback.
TEST(PubSDKBehaviourAds, ShowAdRegistersAFreshIndexAndTheMessageAnswersIt) {
    BridgeScene scene;
    PubSDKBehaviour::SetCheckTables(TestTables());
    scene.Start();
    PubSDKBehaviour* behaviour = PubSDKBehaviour::Current();
    ASSERT_NE(behaviour, nullptr);
    EXPECT_EQ(behaviour->gameObject().name(), "VantroSDK");

    std::vector<Answer> rewarded, interstitial;
    PubSDKBehaviour::ShowAd(1, "", "Ads_Money",
                            [&](int r, const std::string& m, const std::string& d) {
                                rewarded.push_back({r, m, d});
                            });
    PubSDKBehaviour::ShowAd(2, "", "vault", [&](int r, const std::string& m, const std::string& d) {
        interstitial.push_back({r, m, d});
    });
    const auto shows = scene.plugin->CallsOf(RecordingPlugin::kAdShow);
    ASSERT_EQ(shows.size(), 2u);  // at once, on the main thread
    EXPECT_EQ(shows[0].Int(0), 1);
    EXPECT_EQ(shows[0].Text(1), "");
    EXPECT_EQ(shows[0].Text(2), "Ads_Money");
    EXPECT_EQ(shows[1].Int(0), 2);
    const std::string rewardIndex = shows[0].Text(3);
    const std::string interIndex = shows[1].Text(3);
    EXPECT_NE(rewardIndex, interIndex);
    EXPECT_EQ(PubSDKBehaviour::Ads().Waiting(), 2u);

    // Answered in the other order; the shipped tables would not match the test's.
    behaviour->OnAdCallback(Message("1", interIndex, TestTables()));
    behaviour->OnAdCallback(Message("1", rewardIndex, TestTables()));
    EXPECT_EQ(interstitial, (std::vector<Answer>{{1, "success", ""}}));
    EXPECT_EQ(rewarded, (std::vector<Answer>{{1, "success", ""}}));

    PubSDKBehaviour::SetCheckTables(std::nullopt);
    PubSDKBehaviour::ShowAd(1, "", "Ads_Coin",
                            [&](int r, const std::string& m, const std::string& d) {
                                rewarded.push_back({r, m, d});
                            });
    const std::string index = scene.plugin->CallsOf(RecordingPlugin::kAdShow).back().Text(3);
    behaviour->OnAdCallback(Message("1", index, TestTables()));
    EXPECT_EQ(rewarded.back(), (Answer{0, "encrypt invalid", ""}));
}

// An ad asked for off the main thread, before the behaviour has started, reaches the native
// library in the behaviour's first frame; one never answered ends as a failure after the answer
// time of the main thread's clock.
TEST(PubSDKBehaviourAds, AdFromAnotherThreadBeforeTheStartAndItsTimeOut) {
    BridgeScene scene;
    std::vector<Answer> got;
    std::thread worker([&] {
        PubSDKBehaviour::ShowAd(1, "", "Ads_Money",
                                [&](int r, const std::string& m, const std::string& d) {
                                    got.push_back({r, m, d});
                                });
    });
    worker.join();
    EXPECT_EQ(scene.plugin->CountOf(RecordingPlugin::kAdShow), 0u);
    PubSDKBehaviour::Initialize();
    PubSDKBehaviour::Ads().SetAnswerSeconds(10);
    scene.Frame();
    const auto shows = scene.plugin->CallsOf(RecordingPlugin::kAdShow);
    ASSERT_EQ(shows.size(), 1u);
    EXPECT_EQ(shows[0].thread, std::this_thread::get_id());

    for (int i = 0; i < 9; ++i)
        scene.Frame(1.0f);
    EXPECT_TRUE(got.empty());
    scene.Frame(1.0f);
    scene.Frame(1.0f);
    EXPECT_EQ(got, (std::vector<Answer>{{0, "timeout", ""}}));
    EXPECT_EQ(PubSDKBehaviour::Ads().Waiting(), 0u);
}

}  // namespace
