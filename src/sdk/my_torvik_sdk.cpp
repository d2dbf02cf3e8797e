/*
 * Sends the game's requests to the publisher SDK through a bridge and turns the answers it acts on
 * into event texts for one dispatcher. InitFlow starts a time-out and the init request; a
 * successful init answer starts the loading fill and then asks for login, the A/B table and
 * purchase callbacks. Callbacks that touch this object hold an engine reference and drop the
 * answer once the object is gone. The flags worldLoadAllowed_ and AbtestConfigOver are shared by
 * answers and time-outs, so that a time-out can tell what is still undecided.
 */
#include "sdk/my_torvik_sdk.hpp"

#include <vector>

#include "data/ab_test.hpp"
#include "data/shop_records.hpp"
#include "engine/engine.hpp"
#include "engine/preference_store.hpp"
#include "engine/scene.hpp"
#include "engine/scene_loader.hpp"
#include "framework/log.hpp"
#include "framework/pref_keys.hpp"
#include "game/loading_screen.hpp"
#include "game/time_manager.hpp"
#include "sdk/ads_manager.hpp"
#include "sdk/bridge/pub_sdk.hpp"
#include "sdk/l_json.hpp"
#include "sdk/torvik_event_text.hpp"
#include "sdk/torvik_records.hpp"

namespace {

// The application's version text sent at init.
constexpr const char* kAppVersion = "1.0.0";

// The app-open ad decides when the loading fill starts: "startappad" is 1 in the stored table and
// no-ads is not owned.
bool StartsWithAppOpenAd() {
    return AbData::Get(AbData::startappad) == 1 &&
           engine::PreferenceStore::Current().GetInt(PrefKeys::ProductNoAds) == 0;
}

}  // namespace

PubSDKBase& MyTorvikSDK::Bridge() {
    // Looked up again for each request, so a bridge set or cleared by a test takes effect from the
    // next call on.
    if (PubSDKBase* chosen = bridgeForTests) return *chosen;
    return PubSDK::Instance();
}

void MyTorvikSDK::RegisterType() {
    engine::ComponentRegistry::Register<MyTorvikSDK>("MyTorvikSDK");
}

void MyTorvikSDK::Awake() {
    // Pending routines and callbacks belong to this object, so it has to outlive the start scene.
    engine::Engine::Current().scenes().DontDestroyOnLoad(gameObject());
}

void MyTorvikSDK::Start() {
    // When an app-open ad is due the fill is left to OnInit, or to the start-up time-out if no
    // init answer comes.
    if (!StartsWithAppOpenAd()) OpenAdFail();
}

// ---- start-up ----

void MyTorvikSDK::InitFlow() {
    // Started before the SDK is called, so the wait is already running if Init answers inside the
    // call or not at all.
    StartCoroutine(StartUpTimeout());
    Bridge().Init(kAppVersion, [self = engine::Ref<MyTorvikSDK>(this)](
                                   int ret, const std::string& msg,
                                   const std::optional<PubInitData>& data) {
        if (!self) return;
        if (data) Log::Debug("TorvikSDK::appv:" + data->Appv + "Did:" + data->Did);
        Log::Debug("Torvik::初始化回调");
        // The second field is 1 only when data came and its Cki is set; missing data counts as 0.
        // The answer takes the route through the dispatcher, which calls OnInit.
        const TorvikInitData init{ret, data && data->Cki ? 1 : 0, msg};
        self->torvikSDKCallback(torvik::EventText(static_cast<int>(TorvikSDKEvent::Init), init));
    });
}

void MyTorvikSDK::OnInit(const TorvikInitData& data) {
    // After a failed init nothing further is requested here, and the time-out started in InitFlow
    // is what lets the world load.
    if (data.ret != 1) {
        Log::Debug("初始化失败");
        return;
    }
    if (!StartsWithAppOpenAd()) {
        OpenAdFail();
    } else {
        // The ad is loaded before it is shown. ShowOpenAd starts the fill itself, so both branches
        // end with the fill running.
        OpenAdPreload();
        ShowOpenAd();
    }
    Login();
    AbtestConfig();
    ChargeCallback();
}

void MyTorvikSDK::Login() {
    // Counted before the request, so an answer given inside the call already sees the new number;
    // OnLogin compares it with 3.
    ++loginCount;
    Bridge().Login([self = engine::Ref<MyTorvikSDK>(this)](int ret, const std::string&,
                                                           const std::optional<PubLoginData>&) {
        if (!self) return;
        Log::Debug("Torvik::登录回调");
        self->torvikSDKCallback(
            torvik::EventText(static_cast<int>(TorvikSDKEvent::Login), TorvikLoginData{ret}));
    });
}

void MyTorvikSDK::AbtestConfig() {
    // Only a player without a group needs the default as a fallback; one with a stored group keeps
    // it while the answer is outstanding.
    if (!AbTest::IsAbTest())
        StartCoroutine(AfterSeconds(kAbTimeoutSeconds, &MyTorvikSDK::OverTimeAbtestConfig));
    Bridge().AbtestConfig(10, true,
                          [self = engine::Ref<MyTorvikSDK>(this)](int ret, const std::string&,
                                                                  const PubStringMap& table) {
                              if (!self) return;
                              Log::Debug("Torvik::AbtestConfig回调");
                              // Rebuilds the answer as nested texts, such as
                              // {"ret":"1","content":{"banner":"1"}}. Numbers travel as decimal
                              // texts because LJson holds nothing else, and `content` is filled
                              // before it is moved into `root`.
                              LJson root;
                              root.Set("ret", std::to_string(ret));
                              LJson content;
                              for (const auto& [key, value] : table)
                                  content.Set(key, value);
                              root.AddLjson("content", std::move(content));
                              self->torvikSDKCallback(root.AddEventToString(
                                  static_cast<int>(TorvikSDKEvent::AbtestConfig)));
                          });
}

void MyTorvikSDK::OverTimeAbtestConfig() {
    // An answer that was applied in time wins. Otherwise the default group is set before the world
    // is let in, so that loading does not start with the group undecided.
    if (AbtestConfigOver) return;
    AbTest::DefaultInit();
    Bridge().AbtestConfigStop();
    AllowWorldLoad();
}

void MyTorvikSDK::ChargeCallback() {
    Log::Debug("Torvik::ChargeCallback内购添加回调回调");
    Bridge().ChargeSetCallback([self = engine::Ref<MyTorvikSDK>(this)](
                                   int ret, const std::string&,
                                   const std::optional<PubChargeData>& data) {
        if (!self) return;
        Log::Debug("Torvik::内购回调");
        // Missing data and a ret other than 1 both stop here, so neither reaches the dispatcher
        // and neither can start a grant.
        if (!data) {
            Log::Debug("Torvik::内购回调：data为null");
            return;
        }
        if (ret != 1) {
            Log::Debug("Torvik::内购回调：ret为-1");
            return;
        }
        // Reached only on success, hence the fixed ret of 1 and the empty message.
        const TorvikChargeData order{1, "", data->OrderSn, data->ProductId};
        self->torvikSDKCallback(torvik::EventText(static_cast<int>(TorvikSDKEvent::Charge), order));
    });
}

void MyTorvikSDK::OpenAdPreload() {
    Bridge().AppOpenAdLoad();
}

void MyTorvikSDK::ShowOpenAd() {
    Bridge().AppOpenAdStart("OpenAd",
                            [self = engine::Ref<MyTorvikSDK>(this)](int ret, const std::string& msg,
                                                                    const std::string& unionId) {
                                if (self) self->OpenAdCallBack(ret, msg, unionId);
                            });
    // The fill starts as soon as the ad has been requested and does not wait for it to close. The
    // callback leads to the same method whatever its ret, so ShowLoading can be called more than
    // once for one ad.
    OpenAdFail();
}

void MyTorvikSDK::OpenAdCallBack(int /*ret*/, const std::string& /*msg*/,
                                 const std::string& /*unionId*/) {
    OpenAdFail();
}

void MyTorvikSDK::OpenAdFail() {
    // Answers can arrive when no loading screen exists; there is then nothing to start.
    if (LoadingScreen* screen = LoadingScreen::Current()) screen->ShowLoading();
}

void MyTorvikSDK::StopOpenAd() {
    Bridge().AppOpenAdStop();
}

void MyTorvikSDK::CustomLogin() {
    // The answer is dropped: a guest login neither counts in loginCount nor reaches OnLogin.
    Bridge().CustomLogin("guest",
                         [](int, const std::string&, const std::optional<PubLoginData>&) {});
}

void MyTorvikSDK::AllowWorldLoad() {
    // The flag is set even without a screen, because StartUpTimeout reads it to see whether the
    // wait was already ended.
    worldLoadAllowed_ = true;
    if (LoadingScreen* screen = LoadingScreen::Current()) screen->AllowWorldLoad();
}

// The step is a member pointer, so one routine serves every delayed call, such as OpenAdFail 2
// seconds after ReloadBanner or ShowOpenAd 0.1 seconds after a failed ad.
engine::Routine MyTorvikSDK::AfterSeconds(float seconds, void (MyTorvikSDK::*step)()) {
    co_await engine::WaitForSeconds{seconds};
    (this->*step)();
}

engine::Routine MyTorvikSDK::StartUpTimeout() {
    co_await engine::WaitForSeconds{kStartUpTimeoutSeconds};
    // Checked before the early exit, because a login can open the world without an A/B answer.
    // With a login after 3 seconds and no table by 12, the interstitials still start on their
    // defaults and the routine then ends.
    if (!AbtestConfigOver) AdsManager::Instance().InitDefaultInterstitials();
    if (worldLoadAllowed_) co_return;
    Log::Warn("Torvik::start-up: no answer of the SDK let the world load within " +
              std::to_string(static_cast<int>(kStartUpTimeoutSeconds)) + " s; playing on " +
              (AbTest::IsAbTest() ? "the stored A/B group" : "the default A/B group"));
    AbTest::DefaultInit();  // nothing for a player who has a group
    if (LoadingScreen* screen = LoadingScreen::Current()) {
        // The fill may not have begun if the start-up was still waiting for the app-open ad, so it
        // is started before it is ended early.
        screen->ShowLoading();
        screen->EarlyEndLoading();
    }
    AllowWorldLoad();
}

// ---- ads ----

void MyTorvikSDK::rewardAdPreload() {
    Bridge().RewardAdPreload(rewardId, [](int, const std::string&, const std::string&) {});
}

void MyTorvikSDK::InsertAdPreload() {
    Bridge().FullVideoAdPreload(insertId);
}

void MyTorvikSDK::showReardAd(const std::string& placement) {
    // Stored first: the desktop SDK answers inside the call.
    rewardPlacement = placement;
    Bridge().RewardAdShow(
        rewardId, placement,
        [self = engine::Ref<MyTorvikSDK>(this)](int ret, const std::string&, const std::string&) {
            if (!self) return;
            self->torvikSDKCallback(torvik::EventText(static_cast<int>(TorvikSDKEvent::RewardAd),
                                                      TorvikLoginData{ret}));
        });
}

void MyTorvikSDK::ShowInsertAd(const std::string& placement) {
    // Stored before the request, so OnInterstitial can name the placement even if the answer comes
    // inside the call.
    insertPlacement = placement;
    Bridge().FullVideoAdShow(
        insertId, placement, false,
        [self = engine::Ref<MyTorvikSDK>(this)](int ret, const std::string& msg,
                                                const std::string&) {
            if (!self) return;
            Log::Debug("Md:插屏播放完成回调");
            // The timer is reset for any answer, successful or not, and before the dispatcher
            // runs.
            AdsManager::Instance().InterstitialAdTime = 0;
            self->InsertAdPreload();
            self->torvikSDKCallback(torvik::EventText(static_cast<int>(TorvikSDKEvent::FullVideoAd),
                                                      TorvikRewardadData{ret, msg}));
        });
}

void MyTorvikSDK::ReloadBanner() {
    Bridge().BannerAdInit();
    // Login success leads here, so this also gives the loading fill a delayed start of its own.
    StartCoroutine(AfterSeconds(kBannerLoadingDelaySeconds, &MyTorvikSDK::OpenAdFail));
}

void MyTorvikSDK::ShowBannerAd() {
    Bridge().BannerAdShow("Banner", true);
}

void MyTorvikSDK::StopBannerAd() {
    Bridge().BannerAdHide();
}

// ---- other requests ----

void MyTorvikSDK::RequestReview() {
    // The bridge's overload with a callback reports success before anything was shown; the
    // request goes without one, and the SDK's review sheet tells the player itself.
    Log::Debug("Torvik::RequestReview");
    Bridge().RequestReview();
}

void MyTorvikSDK::TorvikEvent(const std::string& event, bool /*media*/) {
    // The day is counted from one: today's index 0 is sent as "1".
    Bridge().PushEvent(event,
                       PubStringMap{{"day", std::to_string(TimeManager::GetTodayIndex() + 1)}});
}

void MyTorvikSDK::TorvikEvent(const std::string& event, const std::string& value, bool media) {
    // Going through a JSON object escapes quotes in the event or value, which keeps the log line
    // readable as JSON.
    engine::json::OrderedJson pair = engine::json::OrderedJson::object();
    pair[event] = value;
    Log::Debug("Event_Torvik::" + torvik::Dump(pair));
    TorvikEvent(event, media);
}

void MyTorvikSDK::TestAbCallBack() {
    // The sample takes the same path as a real answer, so it overwrites the interstitial switches
    // and the stored table and marks the A/B answer as applied.
    LJson content;
    // The first entry spells out std::pair because the list's element type is deduced from it; the
    // bare braces after it could not supply one.
    for (const auto& [key, value] : {std::pair{"inter_cold_time", "30"},
                                     {"inter_tip", "1"},
                                     {"inter_task", "1"},
                                     {"inter_taskgroup", "0"},
                                     {"inter_star", "1"},
                                     {"inter_upgradebuilding", "1"},
                                     {"inter_openlevelup", "1"},
                                     {"startappad", "0"},
                                     {"banner", "1"},
                                     {"building_upgrade", "1"},
                                     {"nopass", "0"},
                                     {"noroulette", "1"}})
        content.Set(key, value);
    LJson root;
    root.Set("ret", "1");
    root.AddLjson("content", std::move(content));
    torvikSDKCallback(root.AddEventToString(static_cast<int>(TorvikSDKEvent::AbtestConfig)));
}
