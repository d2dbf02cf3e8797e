/*
 * Drives the Android bridge against a plugin double that records the calls it gets, with their
 * arguments and threads, and can answer them through the proxies it was handed. Outgoing calls run
 * at once on the main thread or wait in a queue for the next frame step, and answers come back by
 * the same rule. A second route, bracketed by attach and detach, lets getters and a few others
 * call from the thread they are on. Tests therefore differ in whether the scene was started, which
 * thread acts, and where a frame is stepped.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "bridge_fixture.hpp"
#include "sdk/bridge/pub_sdk_android.hpp"

namespace {

using engine::Logger;
using engine::LogLevel;

// Joins before returning, so the caller may read what the work wrote without a lock. The work must
// not wait for a frame step, because the thread that steps frames is blocked here.
void OnOtherThread(const std::function<void()>& work) {
    std::thread worker(work);
    worker.join();
}

// Lists the recorded names in call order. Attach and detach are recorded like other calls, so they
// appear in the list too.
std::vector<std::string> Methods(const RecordingPlugin& plugin) {
    std::vector<std::string> methods;
    for (const RecordingPlugin::Call& call : plugin.Calls())
        methods.push_back(call.method);
    return methods;
}

// As a member of the derived struct, the bridge is made after the base scene and destroyed before
// it.
struct AndroidScene : BridgeScene {
    PubSDKAndroid bridge;
};

// Each row's plugin method, with its arguments as the plugin sees them.
TEST(PubSDKAndroid, OperationsCallTheirPluginMethodsWithTheirArguments) {
    AndroidScene s;
    s.Start();
    auto noData = [](int, const std::string&) {};
    auto text = [](int, const std::string&, const std::string&) {};
    // The length of texts also fixes the number of arguments, so a "#" still demands that
    // something is passed in that place. The closures hold the scene by reference and must not
    // outlive it.
    struct Row {
        const char* method;
        std::function<void()> call;
        std::vector<std::string> texts;  // the text arguments in order, "#" for a non-text
    };
    // A null callback still fills its place in rows such as init, which expects two arguments.
    // Unit ids given to the preloads are expected nowhere: those rows list a single non-text
    // argument.
    const std::vector<Row> rows = {
        {"init",
         [&] { s.bridge.Init("1.0", nullptr); },
         {R"({"appv":"1.0","hideSdkPrivacy":false})", "#"}},
        {"abtestConfig", [&] { s.bridge.AbtestConfig(10, true, nullptr); }, {"#", "#", "#"}},
        {"abtestConfigStop", [&] { s.bridge.AbtestConfigStop(); }, {}},
        {"logout", [&] { s.bridge.Logout(noData); }, {"#", "#"}},
        {"bindEmail", [&] { s.bridge.BindEmail(noData); }, {"#"}},
        {"link", [&] { s.bridge.Link("fb", noData); }, {"fb", "#"}},
        {"pushRoleInfo", [&] { s.bridge.PushRoleInfo("r", "n", "s"); }, {"r", "n", "s"}},
        {"rewardAdPreLoad", [&] { s.bridge.RewardAdPreload("unit-id", text); }, {"#"}},
        {"fullVideoAdPreload", [&] { s.bridge.FullVideoAdPreload("unit-id"); }, {"#"}},
        {"bannerAdInit", [&] { s.bridge.BannerAdInit(); }, {}},
        {"bannerAdShow", [&] { s.bridge.BannerAdShow("Banner"); }, {"Banner", "#"}},
        {"bannerAdHide", [&] { s.bridge.BannerAdHide(); }, {}},
        {"appOpenAdLoad", [&] { s.bridge.AppOpenAdLoad(); }, {"#"}},
        {"appOpenAdStart", [&] { s.bridge.AppOpenAdStart(text); }, {"start", "#"}},
        {"appOpenAdStop", [&] { s.bridge.AppOpenAdStop(); }, {}},
        {"chargeSetCallback", [&] { s.bridge.ChargeSetCallback(nullptr); }, {"#"}},
        {"charge",
         [&] { s.bridge.Charge("product_no_ads", std::nullopt); },
         {R"({"productId":"product_no_ads","consume_ext":null,"roleId":null,"roleName":null,)"
          R"("serverId":null,"gameProductId":null})"}},
        {"chargeRecovery", [&] { s.bridge.ChargeRecovery(); }, {}},
        {"chargeProducts",
         [&] {
             // The product list travels as one JSON array text, with the quote inside the second
             // id escaped.
             s.bridge.ChargeProducts({"a", "b\"c"}, nullptr);
         },
         {R"(["a","b\"c"])", "#"}},
        {"chargeFinish", [&] { s.bridge.ChargeFinish("order-1"); }, {"order-1"}},
        {"manageSubscriptions", [&] { s.bridge.ManageSubscriptions(""); }, {""}},
        {"requestReview", [&] { s.bridge.RequestReview(); }, {}},
        {"socialInvite", [&] { s.bridge.SocialInvite("wa", noData); }, {"wa", "#"}},
        {"socialInviteCount", [&] { s.bridge.SocialInviteCount(nullptr); }, {"#"}},
        {"socialFrom", [&] { s.bridge.SocialFrom(nullptr); }, {"#"}},
        {"socialInviteReward", [&] { s.bridge.SocialInviteReward(noData); }, {"#"}},
        {"lbScore", [&] { s.bridge.LbScore(12); }, {"#"}},
        {"lbQueryInit",
         [&] { s.bridge.LbQueryInit(PubLbQueryOptions(10, -1)); },
         {R"({"size":10,"type":"global","numOfBeforeUser":-1})"}},
        {"lbGlobalQuery", [&] { s.bridge.LbGlobalQuery(nullptr); }, {"#", "#"}},
        {"lbUserUpdate",
         [&] {
             // The braces build the update options from name, photo and country, which reach the
             // plugin as one JSON text.
             s.bridge.lbUserUpdate({"n", "p", "c"}, noData);
         },
         {R"({"name":"n","photo":"p","country":"c"})", "#"}},
        {"transferSave", [&] { s.bridge.TransferSave("blob", noData); }, {"blob", "#"}},
        {"transferLoad", [&] { s.bridge.TransferLoad(text); }, {"#"}},
        {"getTime1", [&] { s.bridge.GetTime1(nullptr); }, {"#"}},
        {"onBackPressed", [&] { s.bridge.OnBackPressed(); }, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.method);
        // Clears the previous row's calls, so that exactly one call can be demanded of this row.
        s.plugin->Clear();
        row.call();
        const auto calls = s.plugin->Calls();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].target, PubSDKAndroid::kPluginClassName);
        EXPECT_EQ(calls[0].method, row.method);
        // Has to stop the test on a mismatch, since the loop below indexes the recorded arguments
        // by the length of the expected list.
        ASSERT_EQ(calls[0].args.size(), row.texts.size());
        for (std::size_t i = 0; i < row.texts.size(); ++i)
            if (row.texts[i] != "#") {
                EXPECT_EQ(calls[0].Text(i), row.texts[i]) << i;
            }
    }

    // Booleans go as 0 and 1; the unit ids of the overloads never reach the plugin.
    s.plugin->Clear();
    // Without explicit values the first two arguments are expected as 0 and 1. The recorded calls
    // are then read by position: 0 is this one, 1 the banner, 2 the logout.
    s.bridge.AbtestConfig(nullptr);
    s.bridge.BannerAdShow("Banner", false);
    s.bridge.Logout(true, noData);
    const auto calls = s.plugin->Calls();
    EXPECT_EQ(calls[0].Int(0), 0);
    EXPECT_EQ(calls[0].Int(1), 1);
    EXPECT_EQ(calls[1].Int(1), 0);
    EXPECT_EQ(calls[2].Int(0), 1);
}

// The call rule: at once on the main thread; from another thread, or before the behaviour has
// started, queued and made on the main thread in the next frame step, in the order of queueing.
TEST(PubSDKAndroid, CallRuleOnAndOffTheMainThread) {
    // The scene is deliberately not started, so the first Frame below both starts the behaviour
    // and runs what was queued.
    AndroidScene s;
    // Not started yet: even the main thread counts as elsewhere.
    s.bridge.BannerAdInit();
    // Queued second and from elsewhere, yet it shares one queue with the main thread's call and
    // must run after it.
    OnOtherThread([&] { s.bridge.ChargeFinish("before-start"); });
    EXPECT_TRUE(s.plugin->Calls().empty());
    s.Frame();
    EXPECT_EQ(Methods(*s.plugin), (std::vector<std::string>{"bannerAdInit", "chargeFinish"}));
    for (const auto& call : s.plugin->Calls())
        EXPECT_EQ(call.thread, std::this_thread::get_id());

    s.plugin->Clear();
    ASSERT_TRUE(PubSDKBehaviour::IsMainThread());
    // No frame step follows before the check, which shows that the call did not go through the
    // queue.
    s.bridge.BannerAdHide();
    EXPECT_EQ(Methods(*s.plugin), std::vector<std::string>{"bannerAdHide"});

    s.plugin->Clear();
    std::thread::id worker;
    OnOtherThread([&] {
        worker = std::this_thread::get_id();
        EXPECT_FALSE(PubSDKBehaviour::IsMainThread());
        // The two chargeFinish calls differ only in their argument; "1" and "2" are what reveals
        // the order among calls of the same name.
        s.bridge.ChargeFinish("1");
        s.bridge.RequestReview();
        s.bridge.ChargeFinish("2");
    });
    EXPECT_TRUE(s.plugin->Calls().empty());
    s.Frame();
    const auto calls = s.plugin->Calls();
    ASSERT_EQ(Methods(*s.plugin),
              (std::vector<std::string>{"chargeFinish", "requestReview", "chargeFinish"}));
    EXPECT_EQ(calls[0].Text(0), "1");
    EXPECT_EQ(calls[2].Text(0), "2");
    for (const auto& call : calls)
        EXPECT_NE(call.thread, worker);
}

// The attach rule: the getters, PushEvent and LocalSetString call the plugin on the calling
// thread between attach and (on 2) detach; on 0 the getters give their empty values without a
// call and PushEvent and LocalSetString go through the call rule.
TEST(PubSDKAndroid, AttachRuleOnAndOffTheMainThread) {
    // Goes through attach results 1, 2 and 0 on the main thread first and then on another thread,
    // so one body covers both columns of the rule.
    AndroidScene s;
    s.Start();
    for (bool onMain : {true, false}) {
        SCOPED_TRACE(onMain ? "main thread" : "other thread");
        // Carries out the work on the thread this round is about, and has finished it when it
        // returns.
        auto run = [&](const std::function<void()>& work) {
            if (onMain)
                work();
            else
                OnOtherThread(work);
        };
        // The plugin sees the calling thread itself.
        auto onCaller = [&](const RecordingPlugin::Call& call) {
            // Meant to be asked from the test's own thread. In the main round the call's thread
            // must equal it; in the other round it must differ, and both cases come out as true.
            return (call.thread == std::this_thread::get_id()) == onMain;
        };

        s.plugin->Clear();
        s.plugin->SetReturn("getPlatform", std::string("android"));
        s.plugin->SetReturn("localGetString", std::string("v"));
        // With 1 the thread counts as attached already, so no detach may follow.
        s.plugin->SetAttachResult(1);
        std::string platform, local;
        run([&] {
            platform = s.bridge.GetPlatform();
            local = s.bridge.LocalGetString("k");
            s.bridge.PushEvent("level_up", {{"day", "3"}, {"a", "b"}});
        });
        EXPECT_EQ(platform, "android");
        EXPECT_EQ(local, "v");
        // Three operations give three attach calls: attachment is asked for per operation and not
        // remembered between them.
        EXPECT_EQ(Methods(*s.plugin),
                  (std::vector<std::string>{"Vantro_env_attach", "getPlatform", "Vantro_env_attach",
                                            "localGetString", "Vantro_env_attach", "pushEvent"}));
        for (const auto& call : s.plugin->Calls())
            EXPECT_TRUE(onCaller(call)) << call.method;
        // The event's pairs become one JSON object in the order given, day before a.
        EXPECT_EQ(s.plugin->CallsOf("pushEvent")[0].Text(1), R"({"day":"3","a":"b"})");
        EXPECT_EQ(s.plugin->CallsOf("localGetString")[0].Text(0), "k");

        s.plugin->Clear();
        // With 2 the detach has to come after the getter's own call, which the exact list of names
        // checks.
        s.plugin->SetAttachResult(2);
        s.plugin->SetReturn("getUser",
                            std::string(R"({"uid":"u1","displayName":"D","photoUrl":"P"})"));
        PubGetUserData user;
        run([&] { user = s.bridge.GetUser(); });
        EXPECT_EQ(user.Uid, "u1");
        EXPECT_EQ(Methods(*s.plugin),
                  (std::vector<std::string>{"Vantro_env_attach", "getUser", "Vantro_env_detach"}));

        s.plugin->Clear();
        s.plugin->SetAttachResult(0);
        run([&] {
            platform = s.bridge.GetPlatform();
            user = s.bridge.GetUser();
            // The empty value here is a list without entries, not an absent one.
            EXPECT_EQ(s.bridge.GetLinkedList(), std::vector<std::string>());
            s.bridge.PushEvent("level_up", {{"day", "3"}});
            s.bridge.LocalSetString("k", "v");
        });
        // Both variables still held answers from the earlier parts, "android" and u1, so empty
        // values prove that the getters returned something new.
        EXPECT_EQ(platform, "");
        EXPECT_EQ(user, PubGetUserData());
        EXPECT_EQ(s.plugin->CountOf("getPlatform") + s.plugin->CountOf("getUser"), 0u);
        // The fall-back: at once on the main thread, else in the next frame step.
        EXPECT_EQ(s.plugin->CountOf("pushEvent"), onMain ? 1u : 0u);
        // On the main thread this step must add nothing: the count stays 1 because the call was
        // made directly. In the other round it is the step that makes the queued call.
        s.Frame();
        ASSERT_EQ(s.plugin->CountOf("pushEvent"), 1u);
        EXPECT_EQ(s.plugin->CallsOf("pushEvent")[0].thread, std::this_thread::get_id());
        EXPECT_EQ(s.plugin->CallsOf("localSetString")[0].Text(1), "v");
    }

    // An event without a name makes no call at all.
    s.plugin->Clear();
    // The frame step is there to rule out a queued call as well as a direct one.
    s.bridge.PushEvent("", {{"day", "1"}});
    s.Frame();
    EXPECT_TRUE(s.plugin->Calls().empty());
}

// Keeps three outcomes apart: a list, possibly empty; nothing with a log line when the text or an
// entry cannot be read; and nothing without one when the JSON is valid but not an array.
TEST(PubSDKAndroid, GetLinkedListReadsTheArrayOfTexts) {
    AndroidScene s;
    s.Start();
    struct Case {
        const char* answer;
        std::optional<std::vector<std::string>> list;
        bool logged;
    };
    const Case cases[] = {
        {R"(["a","b"])", std::vector<std::string>{"a", "b"}, false},
        {"", std::vector<std::string>{}, false},
        {R"({"a":1})", std::nullopt, false},
        {"[", std::nullopt, true},
        {"[null]", std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        Logger::ClearConsole();
        s.plugin->SetReturn("getLinkedList", std::string(c.answer));
        EXPECT_EQ(s.bridge.GetLinkedList(), c.list);
        EXPECT_EQ(Logger::ConsoleContains("getLinkedList exception - ", LogLevel::Error), c.logged);
    }
    // A plugin that returns no value at all is treated like an empty text and gives an empty list.
    s.plugin->SetReturn("getLinkedList", std::monostate());
    EXPECT_EQ(s.bridge.GetLinkedList(), std::vector<std::string>());
}

// The proxies: parsed on the answering thread, run on the main thread (at once when the answer
// comes there), dropped without a callback or when the parser gives nothing.
TEST(PubSDKAndroid, ProxiesDeliverEveryAnswerOnTheMainThread) {
    AndroidScene s;
    s.Start();
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::string> journal;
    bool onMain = true;
    s.bridge.Init("2.0", [&](int ret, const std::string& msg, const std::optional<PubInitData>& d) {
        // Gathers over all runs of this callback, so one run on a wrong thread leaves the flag
        // false until it is checked at the end of the direct answer.
        onMain = onMain && std::this_thread::get_id() == mainThread;
        journal.push_back("init " + std::to_string(ret) + " " + msg + " " + (d ? d->Did : "-"));
    });
    const std::string initData =
        R"({"os":"android","did":"d1","appv":"2.0","pkgv":"1","sdkv":"s","login_types":"guest",)"
        R"("debug":false,"screen":true,"cki":true})";
    // Answering from a worker only queues the callback; the journal must still be empty until the
    // frame step.
    OnOtherThread([&] { EXPECT_TRUE(s.plugin->Answer("init", 1, "ok", initData)); });
    EXPECT_TRUE(journal.empty());
    s.Frame();
    EXPECT_EQ(journal, std::vector<std::string>{"init 1 ok d1"});

    // On the main thread: at once. An answer whose record does not read gives nothing as data.
    journal.clear();
    // This text lacks most of the required members. The callback runs all the same, with the
    // plugin's code and message and no record, in contrast to the unreadable number further down.
    s.plugin->Answer("init", 0, "bad", R"({"os":1})");
    EXPECT_EQ(journal, std::vector<std::string>{"init 0 bad -"});
    EXPECT_TRUE(onMain);

    // The A/B table keeps the object's order; an int answer that is not a number is dropped.
    PubStringMap table;
    s.bridge.AbtestConfig(10, true,
                          [&](int, const std::string&, const PubStringMap& m) { table = m; });
    // The value types are mixed on purpose: 2 becomes "2", true becomes "True" and 1.5 stays
    // "1.5", while z remains ahead of a.
    OnOtherThread(
        [&] { s.plugin->Answer("abtestConfig", 1, "", R"({"z":"1","a":2,"m":true,"f":1.5})"); });
    s.Frame();
    EXPECT_EQ(table, (PubStringMap{{"z", "1"}, {"a", "2"}, {"m", "True"}, {"f", "1.5"}}));

    std::vector<int> counts;
    s.bridge.SocialInviteCount([&](int, const std::string&, int n) { counts.push_back(n); });
    // Of the three answers this one never reaches the callback. The empty text counts as 0, so the
    // list ends as 0 and -42.
    s.plugin->Answer("socialInviteCount", 1, "", "abc");
    s.plugin->Answer("socialInviteCount", 1, "", "");
    s.plugin->Answer("socialInviteCount", 1, "", "-42");
    EXPECT_EQ(counts, (std::vector<int>{0, -42}));

    // Proxies without a callback answer into nothing.
    s.bridge.TransferLoad(nullptr);
    s.bridge.BindEmail(nullptr);
    // The answer is still accepted, because a proxy was passed although it has no callback behind
    // it.
    EXPECT_TRUE(s.plugin->Answer("transferLoad", 1, "", "x"));
    EXPECT_TRUE(s.plugin->Answer("bindEmail", 1, "", ""));
    s.Frame();
}

TEST(PubSDKAndroid, LoginPassesNothingWhereNoPurchaseCallbackIsGiven) {
    AndroidScene s;
    s.Start();
    std::vector<std::string> journal;
    s.bridge.Login([&](int ret, const std::string&, const std::optional<PubLoginData>& d) {
        journal.push_back("login " + std::to_string(ret) + " " + (d ? d->Uid : "-"));
    });
    auto login = s.plugin->CallsOf("login");
    ASSERT_EQ(login.size(), 1u);
    ASSERT_EQ(login[0].args.size(), 2u);
    // The argument keeps its place in the call but is marked absent, so the count stays at two.
    EXPECT_TRUE(login[0].IsAbsent(1));
    s.plugin->Answer("login", 1, "", R"({"uid":"u","sid":"s","displayName":"","photoUrl":""})");
    EXPECT_EQ(journal, std::vector<std::string>{"login 1 u"});

    s.bridge.CustomLogin(
        "guest", nullptr, [&](int ret, const std::string&, const std::optional<PubChargeData>& d) {
            journal.push_back("charge " + std::to_string(ret) + " " + (d ? d->ProductId : "-"));
        });
    // Here the login callback is the null one and the purchase callback is given, the reverse of
    // the case above, and three arguments are expected after the text is counted in.
    login = s.plugin->CallsOf("customLogin");
    ASSERT_EQ(login[0].args.size(), 3u);
    EXPECT_EQ(login[0].Text(0), "guest");
    // The last argument, 1, directs the answer to the second callback, the purchase one; the
    // journal entry therefore starts with "charge".
    s.plugin->Answer("customLogin", 1, "",
                     R"({"orderSn":"o","consume_ext":"","productId":"p","productType":1,)"
                     R"("is_effect":false,"expires":0})",
                     1);
    EXPECT_EQ(journal.back(), "charge 1 p");
}

// Rewarded and interstitial ads go to the native library with the placement, never the unit id;
// the placement listener hears of the ad first. A review request reports success at once.
TEST(PubSDKAndroid, FullScreenAdsGoThroughTheNativeLibraryAndReviewAnswersAtOnce) {
    AndroidScene s;
    s.Start();
    std::vector<std::string> journal;
    // The listener writes into the journal with its type number: 1 for the rewarded ad, 2 for the
    // interstitial.
    s.bridge.SetAdPlacementListener([&](int type, const std::string& pname) {
        journal.push_back("placement " + std::to_string(type) + " " + pname);
    });
    s.bridge.RewardAdShow("unit-id", "Ads_Money",
                          [](int, const std::string&, const std::string&) {});
    s.bridge.FullVideoAdShow("unit-id", "vault", true,
                             [](int, const std::string&, const std::string&) {});
    EXPECT_EQ(journal, (std::vector<std::string>{"placement 1 Ads_Money", "placement 2 vault"}));
    // Shows through the native library are recorded under a name of their own, with the ad type
    // first and the placement as argument 2.
    const auto shows = s.plugin->CallsOf(RecordingPlugin::kAdShow);
    ASSERT_EQ(shows.size(), 2u);
    EXPECT_EQ(shows[0].Int(0), 1);
    EXPECT_EQ(shows[0].Text(1), "");
    EXPECT_EQ(shows[0].Text(2), "Ads_Money");
    EXPECT_EQ(shows[1].Int(0), 2);
    EXPECT_EQ(shows[1].Text(2), "vault");
    // The plugin's own show methods must stay unused, otherwise an ad would be requested by two
    // routes.
    EXPECT_EQ(s.plugin->CountOf("rewardAdShow") + s.plugin->CountOf("fullVideoAdShow"), 0u);

    s.plugin->Clear();
    // Neither a frame step nor an answer from the plugin comes before the check, so the success is
    // reported by the bridge itself while the plugin still gets its one call.
    s.bridge.RequestReview([&](int ret, const std::string& msg) {
        journal.push_back("review " + std::to_string(ret) + " " + msg);
    });
    EXPECT_EQ(journal.back(), "review 1 success");
    EXPECT_EQ(Methods(*s.plugin), std::vector<std::string>{"requestReview"});
}

}  // namespace
