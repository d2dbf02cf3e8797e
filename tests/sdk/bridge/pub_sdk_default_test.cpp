/*
 * Checks the desktop bridge, which has no plugin behind it and answers requests itself with fixed
 * results. An answer runs inside the call on the main thread and in the next frame step when the
 * call came from another thread. Requests, held rewarded ads and the chosen way such ads end live
 * on a static desk shared by all instances, so the scene resets it around a test. Purchases take
 * another path: their answer goes to a purchase callback stored earlier by a login or by
 * ChargeSetCallback.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include "bridge_fixture.hpp"
#include "sdk/bridge/pub_sdk.hpp"
#include "sdk/bridge/pub_sdk_default.hpp"

namespace {

// The desk is static and outlives the sdk object. Resetting it on both sides keeps a test free of
// what ran before and stops a held ad or changed ending from leaking into the next.
struct DefaultScene : BridgeScene {
    DefaultScene() { PubSDKDefault::ResetDesk(); }
    ~DefaultScene() { PubSDKDefault::ResetDesk(); }
    PubSDKDefault sdk;
};

// Gives the code and message in one text, such as "1 success", the common start of the journal
// entries in this file.
std::string Answer(int ret, const std::string& msg) {
    return std::to_string(ret) + " " + msg;
}

TEST(PubSDKDefault, TheDesktopBuildsBridgeIsTheDefaultOne) {
    // Settled when the test is compiled: a build whose PubSDK does not derive from the default
    // bridge stops here.
    static_assert(std::is_base_of_v<PubSDKDefault, PubSDK>);
    // Comparing addresses shows that repeated calls give the same object.
    EXPECT_EQ(&PubSDK::Instance(), &PubSDK::Instance());
    EXPECT_EQ(PubSDK::Version(), "1.5.0.0-74576d1e");
    EXPECT_EQ(PubSDK::SdkName(), "VantroSDK");
}

// Every answer, with its fixed data, inside the call on the main thread.
TEST(PubSDKDefault, AnswersAtOnceWithFixedResults) {
    DefaultScene s;
    s.Start();
    std::vector<std::string> got;
    auto noData = [&](int ret, const std::string& msg) { got.push_back(Answer(ret, msg)); };
    auto text = [&](int ret, const std::string& msg, const std::string& data) {
        got.push_back(Answer(ret, msg) + " [" + data + "]");
    };
    // The generic n lets one lambda serve the count, origin and time callbacks, whatever number
    // type each passes.
    auto number = [&](int ret, const std::string& msg, auto n) {
        got.push_back(Answer(ret, msg) + " " + std::to_string(n));
    };

    std::optional<PubInitData> init;
    // The record is copied out of the callback, and since no frame is stepped before the check, it
    // can only be there if the answer came inside the call.
    s.sdk.Init("3.1", [&](int ret, const std::string& msg, const std::optional<PubInitData>& d) {
        got.push_back(Answer(ret, msg));
        init = d;
    });
    ASSERT_TRUE(init);
    // The app version is the 3.1 passed in; the other members are fixed, and the fifth is the same
    // text that PubSDK::Version gives.
    EXPECT_EQ(*init, (PubInitData{"android", "1234567890", "3.1", "1.0.0", "1.5.0.0-74576d1e",
                                  "guest", true, false, false}));
    std::optional<PubLoginData> login;
    s.sdk.Login([&](int ret, const std::string& msg, const std::optional<PubLoginData>& d) {
        got.push_back(Answer(ret, msg));
        login = d;
    });
    ASSERT_TRUE(login);
    EXPECT_EQ(login->Uid, "qwertyuiop");
    EXPECT_EQ(login->Sid, "");
    EXPECT_EQ(login->RegTime, "1663555613000");
    EXPECT_EQ(login->Country, "CN");
    EXPECT_EQ(login->Region, "sg");
    s.sdk.AbtestConfig(10, true, [&](int ret, const std::string& msg, const PubStringMap& m) {
        got.push_back(Answer(ret, msg) + " " + std::to_string(m.size()));
    });
    s.sdk.Logout(noData);
    s.sdk.BindEmail(noData);
    s.sdk.Link("fb", noData);
    s.sdk.RewardAdPreload(text);
    s.sdk.RewardAdShow("Ads_Money", text);
    s.sdk.FullVideoAdPreload(text);
    s.sdk.FullVideoAdShow("vault", text);
    s.sdk.AppOpenAdLoad(text);
    s.sdk.AppOpenAdStart("OpenAd", text);
    // The list is optional, so a refused query passes no list at all, which is different from a
    // list without entries.
    s.sdk.ChargeProducts({"a"}, [&](int ret, const std::string& msg, const auto& list) {
        got.push_back(Answer(ret, msg) + (list ? " list" : " no list"));
    });
    s.sdk.SocialInvite("x", noData);
    s.sdk.SocialInviteCount(number);
    s.sdk.SocialFrom(number);
    s.sdk.SocialInviteReward(noData);
    s.sdk.LbGlobalQuery(true, [&](int ret, const std::string& msg, const auto& rows) {
        got.push_back(Answer(ret, msg) + " " + std::to_string(rows.size()));
    });
    s.sdk.lbUserUpdate({}, noData);
    s.sdk.TransferSave("blob", noData);
    s.sdk.TransferLoad(text);
    s.sdk.GetTime1(number);
    s.sdk.RequestReview(noData);
    // One entry per request, in the order of the calls. Three of them are refusals with code 0:
    // the product query, loading a transfer and the time. Among the ads, the interstitial preload
    // and both app-open calls carry a data text, while the others carry an empty one.
    EXPECT_EQ(got, (std::vector<std::string>{"1 success",
                                             "1 success",
                                             "1 success 0",
                                             "1 success",
                                             "1 success",
                                             "1 success",
                                             "1 success []",
                                             "1 success []",
                                             "1 success [unionId-123456]",
                                             "1 success []",
                                             "1 success [unionId-123456]",
                                             "1 success [unionId-123456]",
                                             "0 default平台不支持 no list",
                                             "1 success",
                                             "1 success 0",
                                             "1 success 0",
                                             "1 success",
                                             "1 success 0",
                                             "1 success",
                                             "1 success",
                                             "0 not support []",
                                             "0 not support 0",
                                             "1 success"}));

    EXPECT_EQ(s.sdk.GetPlatform(), "");
    EXPECT_EQ(s.sdk.GetPrivacyURL(), PubSDKDefault::kPlaceholderUrl);
    EXPECT_EQ(s.sdk.GetUserURL(), PubSDKDefault::kPlaceholderUrl);
    EXPECT_EQ(s.sdk.LocalGetString("k"), "");
    EXPECT_FALSE(s.sdk.GetUser().Uid);  // absent, not empty
    EXPECT_EQ(s.sdk.GetUser().DisplayName, "");
    auto linked = s.sdk.GetLinkedList();
    EXPECT_EQ(linked, std::vector<std::string>{"fb"});
    // Changes only the caller's copy. The next call must give the original list again, so the
    // bridge may not hand out a list it goes on using.
    linked->push_back("changed");
    EXPECT_EQ(s.sdk.GetLinkedList(), std::vector<std::string>{"fb"});

    // Without a callback the preloads answer nothing and nothing fails.
    s.sdk.RewardAdPreload();
    s.sdk.AppOpenAdLoad();
    s.sdk.FullVideoAdPreload("unit-id");
    // From here on null callbacks are passed outright; the calls have to return without trying to
    // run them.
    s.sdk.Init(PubInitOptions("1"), nullptr);
    s.sdk.Logout(nullptr);
    s.sdk.RewardAdShow("Ads_Money", nullptr);
}

// Off the main thread the answers wait for the next frame step and run on the main thread.
TEST(PubSDKDefault, AnswersFromAnotherThreadRunOnTheMainThreadNextFrame) {
    DefaultScene s;
    s.Start();
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::string> got;
    // Both requests are made from one worker, which also lets the final comparison show that
    // answers run in the order of the requests.
    std::thread worker([&] {
        s.sdk.Login([&](int ret, const std::string& msg, const auto&) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            got.push_back("login " + Answer(ret, msg));
        });
        s.sdk.RewardAdShow("Ads_Money", [&](int ret, const std::string& msg, const std::string&) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            got.push_back("ad " + Answer(ret, msg));
        });
    });
    // Joining first makes it certain that both requests were made, so an empty list means the
    // answers are waiting and not that the worker was slow.
    worker.join();
    EXPECT_TRUE(got.empty());
    s.Frame();
    EXPECT_EQ(got, (std::vector<std::string>{"login 1 success", "ad 1 success"}));
}

// The facade stores an ad's placement after the show call returns; the desktop SDK tells the
// placement first, so the answer's handling names this ad and not the one before.
TEST(PubSDKDefault, TellsTheAdsPlacementBeforeItAnswers) {
    DefaultScene s;
    s.Start();
    // Starting values that match neither ad, so a placement told too late would be reported as the
    // old one.
    std::string rewardPlacement = "Ads_Before", insertPlacement = "before";
    s.sdk.SetAdPlacementListener([&](int type, const std::string& pname) {
        (type == PubSDKBase::kRewardedAd ? rewardPlacement : insertPlacement) = pname;
    });
    std::vector<std::string> reported;
    // The callback reads the variable when it runs, not when it is made, and so records what the
    // listener had been told by then.
    s.sdk.RewardAdShow("unit-id", "Ads_Money", [&](int, const std::string&, const std::string&) {
        reported.push_back(rewardPlacement);
    });
    s.sdk.FullVideoAdShow(
        "unit-id", "vault", false,
        [&](int, const std::string&, const std::string&) { reported.push_back(insertPlacement); });
    EXPECT_EQ(reported, (std::vector<std::string>{"Ads_Money", "vault"}));

    // Also when the answer comes later, from a held ad.
    PubSDKDefault::SetRewardedEnd(PubSDKDefault::RewardedEnd::Held);
    // A held ad gives no answer in this call, yet the placement must already be known when the
    // call returns.
    s.sdk.RewardAdShow("Ads_Coin", [&](int, const std::string&, const std::string&) {
        reported.push_back(rewardPlacement);
    });
    EXPECT_EQ(rewardPlacement, "Ads_Coin");
    ASSERT_TRUE(PubSDKDefault::AnswerHeldRewarded(true));
    EXPECT_EQ(reported.back(), "Ads_Coin");
}

TEST(PubSDKDefault, PurchasesAnswerThroughTheStoredPurchaseCallback) {
    DefaultScene s;
    s.Start();
    std::vector<std::string> got;
    std::set<std::string> orders;
    // Makes a purchase callback tagged with a name, so that an entry shows which stored callback
    // received it. Both containers are held by reference and must outlive the stored callback, and
    // the record is read without a check, so an answer has to bring one.
    auto purchase = [&](const char* who) {
        return [&got, &orders, who](int ret, const std::string& msg,
                                    const std::optional<PubChargeData>& d) {
            // Product, consume text, then type, effect flag and expiry run together.
            got.push_back(std::string(who) + " " + Answer(ret, msg) + " " + d->ProductId + " " +
                          d->ConsumeExt + " " + std::to_string(d->ProductType) +
                          (d->IsEffect ? "e" : "") + std::to_string(d->Expires));
            // Order names share a fixed prefix; the set gathers them, so a repeated name would
            // leave it smaller than the number of purchases.
            EXPECT_EQ(d->OrderSn.rfind("desktop-", 0), 0u) << d->OrderSn;
            orders.insert(d->OrderSn);
        };
    };
    s.sdk.Charge("product_no_ads", std::nullopt);
    EXPECT_TRUE(got.empty());  // no purchase callback yet: no answer at all

    // The login callback is null and only the purchase callback is stored for the charges that
    // follow.
    s.sdk.Login(nullptr, purchase("login"));
    s.sdk.Charge(
        PubChargeOptions("gems", "ext", std::nullopt, std::nullopt, std::nullopt, std::nullopt));
    // The closing 10 is type 1 followed by expiry 0; an "e" would stand between them if the effect
    // flag were set.
    EXPECT_EQ(got, std::vector<std::string>{"login 1 success gems ext 10"});
    s.sdk.Login(nullptr);  // no purchase callback: the stored one stays
    s.sdk.CustomLogin("guest", nullptr);
    s.sdk.Charge("coins", std::nullopt);
    // The consume text was left out and arrives as an empty one, hence the two spaces in a row.
    EXPECT_EQ(got.back(), "login 1 success coins  10");

    // The callback is read when the queued answer runs: one set meanwhile receives it.
    std::thread worker([&] { s.sdk.Charge("late", std::nullopt); });
    worker.join();
    // Set after the charge was made but before the frame step that answers it, so the entry must
    // be tagged "set" and not "login".
    s.sdk.ChargeSetCallback(purchase("set"));
    s.Frame();
    EXPECT_EQ(got.back(), "set 1 success late  10");
    // Four charges, three answers: the one made before a callback was stored is not made up for
    // later.
    EXPECT_EQ(got.size(), 3u);
    EXPECT_EQ(orders.size(), 3u) << "every order has a name of its own";
}

// How a rewarded ad ends is the test's choice: watched, not watched, or held until answered
// (oldest first). The desk lists the requests.
TEST(PubSDKDefault, TestsChooseHowARewardedAdEnds) {
    DefaultScene s;
    s.Start();
    std::vector<std::string> got;
    // The name is captured by value because a held callback may run long after this call, when the
    // argument is gone.
    auto ad = [&](const std::string& name) {
        return [&got, name](int ret, const std::string& msg, const std::string&) {
            got.push_back(name + " " + Answer(ret, msg));
        };
    };
    // The choice applies to the shows that follow it and stays until it is changed or the desk is
    // reset.
    PubSDKDefault::SetRewardedEnd(PubSDKDefault::RewardedEnd::NotWatched);
    s.sdk.RewardAdShow("Ads_Money", ad("not watched"));
    EXPECT_EQ(got, std::vector<std::string>{"not watched 0 error"});

    PubSDKDefault::SetRewardedEnd(PubSDKDefault::RewardedEnd::Held);
    s.sdk.RewardAdShow("Ads_Coin", ad("first"));
    s.sdk.RewardAdShow("Ads_Diamonds", ad("second"));
    // Stepping a frame must not release held ads; they wait for AnswerHeldRewarded alone.
    s.Frame();
    EXPECT_EQ(got.size(), 1u);
    EXPECT_EQ(PubSDKDefault::HeldRewardedCount(), 2u);
    // The argument says whether the ad was watched. The oldest goes first, so "first" gets 0 error
    // and "second" 1 success; the third call finds none left and returns false.
    EXPECT_TRUE(PubSDKDefault::AnswerHeldRewarded(false));
    EXPECT_TRUE(PubSDKDefault::AnswerHeldRewarded(true));
    EXPECT_FALSE(PubSDKDefault::AnswerHeldRewarded(true));
    EXPECT_EQ(got, (std::vector<std::string>{"not watched 0 error", "first 0 error",
                                             "second 1 success"}));

    // A request is noted on the desk even when it has no callback to answer.
    s.sdk.FullVideoAdShow("star_reward", nullptr);
    s.sdk.BannerAdHide();
    const auto requests = PubSDKDefault::Requests();
    // Three rewarded shows, one interstitial and one banner call. Answering held ads adds no
    // entry, and the indexes below depend on that.
    ASSERT_EQ(requests.size(), 5u);
    EXPECT_EQ(requests[1].operation, "RewardAdShow");
    EXPECT_EQ(requests[1].text, "Ads_Coin");
    EXPECT_EQ(requests[3].operation, "FullVideoAdShow");
    EXPECT_EQ(requests[3].text, "star_reward");
    EXPECT_EQ(requests[4].operation, "BannerAdHide");
    // Counts the requests whatever their ending, the unwatched one and the two held ones alike.
    EXPECT_EQ(PubSDKDefault::CountRequests("RewardAdShow"), 3u);

    // Empties the list and also puts the ending back to watched, which is why the next show
    // answers with success at once instead of being held.
    PubSDKDefault::ResetDesk();
    EXPECT_TRUE(PubSDKDefault::Requests().empty());
    s.sdk.RewardAdShow("Ads_Money", ad("after reset"));
    EXPECT_EQ(got.back(), "after reset 1 success");
}

}  // namespace
