#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/ad_records.hpp"
#include "app/game_manager.hpp"
#include "app/progression/mission_fixture.hpp"
#include "data/ab_test.hpp"
#include "data/data_center.hpp"
#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/log.hpp"
#include "engine/preference_store.hpp"
#include "engine/ui/selectable.hpp"
#include "framework/pref_keys.hpp"
#include "game/process_state.hpp"
#include "game/toast_manager.hpp"
#include "progression/mission_mgr.hpp"
#include "sdk/ads_manager.hpp"
#include "sdk/bridge/pub_sdk_behaviour.hpp"
#include "sdk/bridge/pub_sdk_default.hpp"
#include "sdk/game_ga_event.hpp"
#include "shop/shop_panel.hpp"
#include "ui/panel_status.hpp"
#include "ui/play_ui.hpp"
#include "ui/recording_panel.hpp"

namespace {

constexpr const char* kRewardToast = "toast_ad_reward";
constexpr const char* kWaitToast = "toast_wait";

// A world scene with the game controller and its HUD, a fresh preference store and every
// class-wide record emptied; the desktop SDK answers with a watched ad until a test switches it.
struct AdScene {
    engine::Engine engine;
    std::unique_ptr<engine::PreferenceStore> store = engine::PreferenceStore::OpenInMemory();
    GameManager& game = engine::GameObject::Create("GameManager").AddComponent<GameManager>();
    PlayUI& hud = engine::GameObject::Create("PlayUI").AddComponent<PlayUI>();
    int rewards = 0;

    AdScene() {
        engine::PreferenceStore::SetCurrent(store.get());
        ResetAdRecords();
        game.playUI = &hud;
        DataCenter::Instance().gd = std::make_unique<GameData>();
        UIToastData& toasts = DataCenter::Instance().Ltext.uIToastData;
        toasts.Toast_ADS_REWARD_SUCCESSCE = kRewardToast;
        toasts.Toast_Wait_Server = kWaitToast;
        // The bridge's main-thread foothold starts in the first frame, as in the start scene, so
        // that the desktop SDK answers inside each request.
        PubSDKBehaviour::Initialize();
        engine.StepFrame(0.1f);
    }
    ~AdScene() {
        ResetAdRecords();
        DataCenter::Instance().gd.reset();
        DataCenter::Instance().Ltext.uIToastData = UIToastData{};
        engine::PreferenceStore::SetCurrent(nullptr);
    }

    ShopPanel& AddShop() { return engine::GameObject::Create("Shop").AddComponent<ShopPanel>(); }
    // The shop's step after each paid ad, as often as it ran.
    static int ShopAdSteps() {
        const auto& lines = engine::Logger::Console();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const auto& line) {
            return line.text.find("ShopPanel::PlayAdAfterUpdate") != std::string::npos;
        }));
    }
    // How often the shop is on the pop-up list: a forced opening puts it there.
    static int ShopPopUps(const ShopPanel& shop) {
        const auto& popUps = PanelStatus::PopUps();
        return static_cast<int>(std::count_if(popUps.begin(), popUps.end(),
                                              [&shop](const auto& p) { return p.get() == &shop; }));
    }
    void Play(const std::string& placement = "Ads_Money") {
        game.ads().PlayAd(placement, [this] { ++rewards; });
    }
    void Frame() { engine.StepFrame(0.1f); }
    // A main panel put on screen, so that the next ones wait for it.
    RecordingPanel& OpenOtherPanel() {
        RecordingPanel& other =
            engine::GameObject::Create("OtherPanel").AddComponent<RecordingPanel>();
        PanelStatus::ShowPanelQueue(other, nullptr);
        return other;
    }
    // Closes `panel` and plays past the queue's pause before the next panel.
    void CloseAndWait(RecordingPanel& panel) {
        panel.HidePanel();
        for (int k = 0; k < 6; ++k)
            Frame();
    }
    int Pref(const char* key) const { return store->GetInt(key); }

    static int VideosAsked() {
        return static_cast<int>(PubSDKDefault::CountRequests("RewardAdShow"));
    }
    // The placements of the interstitials asked for.
    static std::vector<std::string> Interstitials() {
        std::vector<std::string> placements;
        for (const PubSDKDefault::Request& r : PubSDKDefault::Requests())
            if (r.operation == "FullVideoAdShow") placements.push_back(r.text);
        return placements;
    }
    static std::vector<std::string> Events(const std::string& prefix) {
        std::vector<std::string> found;
        for (const GameGAEvent::Sent& sent : GameGAEvent::SentEvents())
            if (sent.kind == "Design" && sent.text.rfind(prefix, 0) == 0)
                found.push_back(sent.text);
        return found;
    }
    static int Toasts(const std::string& text) {
        const auto& shown = ToastManager::ShownToasts();
        return static_cast<int>(std::count_if(shown.begin(), shown.end(),
                                              [&](const auto& t) { return t.text == text; }));
    }
};

// The no-ads product and a spent ticket pay at once, without a video and without counting the
// ad or resetting the interstitial clock. No-ads holds also where the scene has no shop; a
// ticket is only spent through the shop.
TEST(PlayAd, ExemptionsPayAtOnceWithoutAVideo) {
    struct Case {
        const char* name;
        bool noAds;
        bool shop;
        int tickets;
        bool exempt;
        const char* event;
        int ticketsAfter;
    };
    const Case cases[] = {
        {"no-ads, shop", true, true, 2, true, "Shop:ExemptAd:NoAds:Ads_Money", 2},
        {"no-ads, no shop", true, false, 0, true, "Shop:ExemptAd:NoAds:Ads_Money", 0},
        {"tickets, shop", false, true, 2, true, "Shop:ExemptAd:TimeMachine:Ads_Money", 1},
        {"tickets, no shop", false, false, 2, false, nullptr, 2},
        {"nothing, shop", false, true, 0, false, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdScene scene;
        if (c.noAds) scene.store->SetInt(PrefKeys::ProductNoAds, 1);
        if (c.shop) scene.AddShop();
        scene.game.wallet().Put(ResourcesType::Ticket, c.tickets);
        AdsManager::Instance().InterstitialAdTime = 50;

        scene.Play();
        EXPECT_EQ(scene.rewards, c.exempt ? 1 : 0);
        EXPECT_EQ(AdScene::VideosAsked(), c.exempt ? 0 : 1);
        EXPECT_EQ(scene.game.wallet().tickets(), c.ticketsAfter);
        if (c.event) {
            EXPECT_EQ(AdScene::Events("Shop:ExemptAd:"), std::vector<std::string>{c.event});
        }
        scene.Frame();
        EXPECT_EQ(scene.rewards, 1);
        EXPECT_EQ(scene.Pref(PrefKeys::AdRewardCount), c.exempt ? 0 : 1);
        EXPECT_EQ(AdsManager::Instance().InterstitialAdTime, c.exempt ? 50 : 0);
    }
}

// A watched video pays in a later frame, never inside the service's answer, with the whole
// chain in order; an unwatched one pays nothing and frees the gate for the next request.
TEST(PlayAd, WatchedVideoPaysTheChainNextFrameUnwatchedPaysNothing) {
    AdScene scene;
    scene.AddShop();
    engine::Logger::ClearConsole();
    scene.game.context().worldId = 2;
    mission_test::StartWorld(
        MissionMgr::Instance(), 2,
        R"({"worldMissions":[{"id":2,"municipalMissionId":1,"batchMissionIds":[7]}],)"
        R"("batchMissionGroup":{"desc":"d","tips":"t","batchMissions":[{"id":7,"missionIds":[]}]},)"
        R"("missions":[],"municipalMissionGroup":[{"id":1,"missions":[]}]})");
    AdsManager::Instance().InterstitialAdTime = 50;

    PubSDKDefault::SetRewardedEnd(PubSDKDefault::RewardedEnd::NotWatched);
    scene.Play("Ads_Double");
    scene.Frame();
    scene.Frame();
    EXPECT_EQ(scene.rewards, 0);
    EXPECT_EQ(AdScene::ShopAdSteps(), 0);
    EXPECT_EQ(scene.Pref(PrefKeys::AdRewardCount), 0);
    EXPECT_EQ(AdsManager::Instance().InterstitialAdTime, 50);
    EXPECT_EQ(AdScene::Toasts(kRewardToast), 0);

    PubSDKDefault::SetRewardedEnd(PubSDKDefault::RewardedEnd::Watched);
    scene.Play("Ads_Double");
    EXPECT_EQ(AdScene::VideosAsked(), 2);
    EXPECT_EQ(scene.rewards, 0);
    scene.Frame();
    EXPECT_EQ(scene.rewards, 1);
    EXPECT_EQ(AdScene::ShopAdSteps(), 1);
    EXPECT_EQ(AdScene::Events("AD_Task:"),
              std::vector<std::string>{"AD_Task:World_2:Ads_Double:7"});
    EXPECT_EQ(scene.Pref(PrefKeys::AdRewardCount), 1);
    EXPECT_EQ(AdScene::Events("watch_rewarded:"), std::vector<std::string>{"watch_rewarded:1"});
    EXPECT_EQ(AdsManager::Instance().InterstitialAdTime, 0);
    EXPECT_EQ(AdScene::Toasts(kRewardToast), 1);

    MissionMgr::Instance().GetBatchMission()->m_missionState = MissionState::HasGotRewards;
    scene.Play("NowReward");
    scene.Frame();
    scene.Frame();
    EXPECT_EQ(scene.rewards, 2);
    EXPECT_EQ(AdScene::Events("AD_Task:").back(), "AD_Task:World_2:NowReward:99999999");
}

// A second request while a video is pending, whether its answer has come or not, is refused
// with a toast; the first reward is paid exactly once, and a stray second confirmation pays
// nothing.
TEST(PlayAd, PendingRewardIsNotReplacedByASecondRequest) {
    using End = PubSDKDefault::RewardedEnd;
    for (End first : {End::Watched, End::Held}) {
        SCOPED_TRACE(first == End::Watched ? "answered" : "not yet answered");
        AdScene scene;
        PubSDKDefault::SetRewardedEnd(first);
        int secondRewards = 0;
        scene.Play("Ads_Money");
        scene.game.ads().PlayAd("Ads_Diamonds", [&] { ++secondRewards; });
        EXPECT_EQ(AdScene::VideosAsked(), 1);
        EXPECT_EQ(AdScene::Toasts(kWaitToast), 1);

        if (first == End::Held) {
            scene.Frame();
            EXPECT_EQ(scene.rewards, 0);
            EXPECT_TRUE(PubSDKDefault::AnswerHeldRewarded(true));
        }
        scene.Frame();
        EXPECT_EQ(scene.rewards, 1);
        EXPECT_EQ(secondRewards, 0);

        AdsManager::Instance().RewardedVideoEnded(true);
        scene.Frame();
        EXPECT_EQ(scene.rewards, 1);
        EXPECT_EQ(scene.Pref(PrefKeys::AdRewardCount), 1);

        scene.game.ads().PlayAd("Ads_Diamonds", [&] { ++secondRewards; });
        PubSDKDefault::AnswerHeldRewarded(true);
        scene.Frame();
        EXPECT_EQ(secondRewards, 1);
    }
}

// A video answered after the scene's controller is gone still pays the reward and the chain's
// world-free steps; the controller's own bookkeeping (the ad count, the gift pack) is skipped.
TEST(PlayAd, VideoAnsweredAfterTheControllerIsGone) {
    AdScene scene;
    engine::GameObject& bundle =
        engine::GameObject::Create("Manager_Bundle", &scene.hud.transform());
    RecordingPanel& panel = bundle.AddComponent<RecordingPanel>();
    DataCenter::Instance().gd->adsConfig.loginAdsPackPanel = 1;
    DataCenter::Instance().gd->adsConfig.dayAdsPackPanel = 1;
    AdsManager::Instance().InterstitialAdTime = 50;
    PubSDKDefault::SetRewardedEnd(PubSDKDefault::RewardedEnd::Held);
    scene.Play("Ads_Money");
    engine::Destroy(&scene.game.gameObject());
    scene.Frame();

    ASSERT_TRUE(PubSDKDefault::AnswerHeldRewarded(true));
    scene.Frame();
    EXPECT_EQ(scene.rewards, 1);
    EXPECT_EQ(scene.Pref(PrefKeys::RewardFirst), 1);
    EXPECT_FALSE(scene.store->HasKey(PrefKeys::ExperienceTicketsButtonSurplusTime));
    EXPECT_EQ(AdScene::Events("AD_Task:World_0:Ads_Money:").size(), 1u);
    EXPECT_EQ(scene.Pref(PrefKeys::AdRewardCount), 0);
    EXPECT_EQ(panel.shows, 0);
    EXPECT_FALSE(PanelStatus::CurrentPanel());
    EXPECT_TRUE(PanelStatus::WaitingPanels().empty());
    EXPECT_EQ(AdsManager::Instance().InterstitialAdTime, 0);
    EXPECT_EQ(AdScene::Toasts(kRewardToast), 1);
}

// "watch_rewarded:" + n goes out for every n up to 30, every tenth up to 100 and every hundredth
// up to 2000; later ads are counted silently.
TEST(PlayAd, WatchRewardedMilestones) {
    struct Case {
        int countBefore;
        const char* event;  // nothing expected when null
    };
    const Case cases[] = {{0, "watch_rewarded:1"}, {29, "watch_rewarded:30"},
                          {30, nullptr},           {39, "watch_rewarded:40"},
                          {40, nullptr},           {99, "watch_rewarded:100"},
                          {109, nullptr},          {1999, "watch_rewarded:2000"},
                          {2099, nullptr},         {2147483647, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.countBefore);
        AdScene scene;
        scene.store->SetInt(PrefKeys::AdRewardCount, c.countBefore);
        scene.Play();
        scene.Frame();
        const std::vector<std::string> expected =
            c.event ? std::vector<std::string>{c.event} : std::vector<std::string>{};
        EXPECT_EQ(AdScene::Events("watch_rewarded:"), expected);
        EXPECT_EQ(scene.Pref(PrefKeys::AdRewardCount),
                  c.countBefore < 2147483647 ? c.countBefore + 1 : c.countBefore);
    }
}

// A reward whose own action asks for the next video keeps that request, and both ads count.
TEST(PlayAd, RewardThatAsksForAnotherVideoKeepsIt) {
    AdScene scene;
    scene.store->SetInt(PrefKeys::AdRewardCount, 29);
    scene.game.ads().PlayAd("Ads_Money", [&] { scene.Play("Ads_Coin"); });
    scene.Frame();
    scene.Frame();
    EXPECT_EQ(scene.rewards, 1);
    EXPECT_EQ(scene.Pref(PrefKeys::AdRewardCount), 31);
    EXPECT_EQ(AdScene::Events("watch_rewarded:"), std::vector<std::string>{"watch_rewarded:30"});
}

// The first paid reward of an installation marks itself and opens the experience-ticket button;
// the next request marks the second and shows the new gift bag at once. A no-ads owner never
// gets the first mark.
TEST(PlayAd, FirstAndSecondRewardFlags) {
    {
        AdScene scene;
        PubSDKDefault::SetRewardedEnd(PubSDKDefault::RewardedEnd::Held);
        scene.Play();
        EXPECT_EQ(scene.Pref(PrefKeys::RewardFirst), 0);
        EXPECT_EQ(scene.Pref(PrefKeys::RewardSecond), 0);
        PubSDKDefault::AnswerHeldRewarded(true);
        scene.Frame();
        EXPECT_EQ(scene.Pref(PrefKeys::RewardFirst), 1);
        EXPECT_TRUE(scene.store->HasKey(PrefKeys::ExperienceTicketsButtonSurplusTime));

        engine::GameObject& giftBag = engine::GameObject::Create("NewGiftBag");
        giftBag.SetActive(false);
        scene.hud.newGiftBag = &giftBag.AddComponent<engine::Button>();
        scene.Play();
        EXPECT_EQ(scene.Pref(PrefKeys::RewardSecond), 1);
        EXPECT_TRUE(giftBag.activeSelf());
    }

    AdScene noAds;
    noAds.store->SetInt(PrefKeys::ProductNoAds, 1);
    noAds.Play();
    noAds.Frame();
    EXPECT_EQ(noAds.rewards, 1);
    EXPECT_EQ(noAds.Pref(PrefKeys::RewardFirst), 0);
    EXPECT_FALSE(noAds.store->HasKey(PrefKeys::ExperienceTicketsButtonSurplusTime));
}

// After a watched ad the gift-pack panel is queued while both caps allow it and the purchase-free
// variant is off; the counts grow when the panel shows, not when it is queued.
TEST(PlayAd, GiftPackPopUpCounts) {
    struct Case {
        const char* name;
        int loginCap, dayCap, loginShown, todayShown, monetization;
        bool queued;
    };
    const Case cases[] = {
        {"both caps open", 1, 3, 0, 0, 0, true},
        {"launch cap reached", 1, 3, 1, 1, 0, false},
        {"day cap reached", 5, 3, 0, 3, 0, false},
        {"purchase-free variant", 1, 3, 0, 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdScene scene;
        engine::GameObject& bundle =
            engine::GameObject::Create("Manager_Bundle", &scene.hud.transform());
        RecordingPanel& panel = bundle.AddComponent<RecordingPanel>();
        DataCenter::Instance().gd->adsConfig.loginAdsPackPanel = c.loginCap;
        DataCenter::Instance().gd->adsConfig.dayAdsPackPanel = c.dayCap;
        scene.store->SetInt(PrefKeys::AdLoginGiftpackCount, c.loginShown);
        scene.store->SetInt(PrefKeys::AdTodayGiftpackCount, c.todayShown);
        AbData::abDataDic[AbData::monetizatioin] = c.monetization;
        RecordingPanel& other = scene.OpenOtherPanel();

        scene.Play();
        EXPECT_TRUE(PanelStatus::WaitingPanels().empty());
        scene.Frame();
        ASSERT_EQ(PanelStatus::WaitingPanels().size(), c.queued ? 1u : 0u);
        if (!c.queued) continue;
        EXPECT_EQ(PanelStatus::WaitingPanels()[0].panelHaviourHandler.get(), &panel);
        EXPECT_EQ(scene.Pref(PrefKeys::AdLoginGiftpackCount), c.loginShown);
        scene.CloseAndWait(other);
        EXPECT_EQ(panel.shows, 1);
        EXPECT_EQ(scene.Pref(PrefKeys::AdLoginGiftpackCount), c.loginShown + 1);
        EXPECT_EQ(scene.Pref(PrefKeys::AdTodayGiftpackCount), c.todayShown + 1);

        panel.HidePanel();
        scene.Play();
        scene.Frame();
        EXPECT_EQ(panel.shows, 1);  // the launch cap of 1 is used up
        EXPECT_FALSE(PanelStatus::CurrentPanel());
    }
}

// Damaged counts and marks are read within their range: a count below 0 or no number starts
// again from 0 (words kept aside), a mark above 1 reads as given; the gift-pack counts stop at
// the largest int.
TEST(PlayAd, DamagedCountsAndMarksAreReadWithinRange) {
    struct Case {
        const char* name;
        const char* key;
        std::function<void(engine::PreferenceStore&)> edit;
        const char* checked;  // the key read back after one watched ad
        int after;
    };
    const Case cases[] = {
        {"reward count below 0", PrefKeys::AdRewardCount,
         [](auto& s) { s.SetInt(PrefKeys::AdRewardCount, -5); }, PrefKeys::AdRewardCount, 1},
        {"reward count as words", PrefKeys::AdRewardCount,
         [](auto& s) { s.SetString(PrefKeys::AdRewardCount, "lots"); }, PrefKeys::AdRewardCount, 1},
        {"first mark above 1", PrefKeys::RewardFirst,
         [](auto& s) { s.SetInt(PrefKeys::RewardFirst, 7); }, PrefKeys::RewardSecond, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdScene scene;
        c.edit(*scene.store);
        scene.Play();
        scene.Frame();
        EXPECT_EQ(scene.rewards, 1);
        EXPECT_EQ(scene.Pref(c.checked), c.after);
        if (scene.store->HasKey(std::string(c.key) + "_damaged")) {
            EXPECT_EQ(scene.store->GetString(std::string(c.key) + "_damaged"), "lots");
        }
    }

    AdScene scene;
    engine::GameObject::Create("Manager_Bundle", &scene.hud.transform())
        .AddComponent<RecordingPanel>();
    DataCenter::Instance().gd->adsConfig.loginAdsPackPanel = 1;
    DataCenter::Instance().gd->adsConfig.dayAdsPackPanel = 1;
    scene.store->SetString(PrefKeys::AdLoginGiftpackCount, "0");
    RecordingPanel& other = scene.OpenOtherPanel();
    scene.Play();
    scene.Frame();
    ASSERT_EQ(PanelStatus::WaitingPanels().size(), 1u);
    scene.store->SetInt(PrefKeys::AdTodayGiftpackCount, INT_MAX);
    scene.CloseAndWait(other);
    EXPECT_EQ(scene.Pref(PrefKeys::AdLoginGiftpackCount), 1);
    EXPECT_EQ(scene.Pref(PrefKeys::AdTodayGiftpackCount), INT_MAX);
}

// Without a gift pack, an ad offer from the second login on opens the shop's manager bundle once
// per process; the pop-up state is released when the ad is asked for.
TEST(PlayAd, ShopOfferOncePerProcessAfterAnOfferAd) {
    AdScene scene;
    ShopPanel& shop = scene.AddShop();
    scene.store->SetInt(PrefKeys::ProcessLoginCounted, 2);
    PanelStatus::SetIsPopUpShow(true);

    scene.Play("NowReward");
    scene.Frame();
    EXPECT_EQ(AdScene::ShopPopUps(shop), 0);
    EXPECT_TRUE(PanelStatus::IsPopUpShow());

    scene.Play("scene_;Ads_Coin");
    EXPECT_FALSE(ProcessState::Current().isShowShop);
    EXPECT_FALSE(PanelStatus::IsPopUpShow());
    EXPECT_EQ(AdScene::ShopPopUps(shop), 0);
    scene.Frame();
    EXPECT_EQ(AdScene::ShopPopUps(shop), 1) << "opened, forced";

    scene.Play("Ads_Money");
    scene.Frame();
    EXPECT_EQ(AdScene::ShopPopUps(shop), 1);
}

// An interstitial is asked for only once the HUD has opened them, without no-ads, at a point
// switched on, with the pacing clock strictly past the cold time.
TEST(TryShowInsertAd, Gating) {
    struct Case {
        const char* name;
        bool open, noAds;
        int pointSwitch;
        float clock;
        bool asked;
    };
    const Case cases[] = {
        {"all clear", true, false, 1, 15.5f, true},
        {"HUD has not opened them", false, false, 1, 15.5f, false},
        {"no-ads owned", true, true, 1, 15.5f, false},
        {"point switched off", true, false, 0, 15.5f, false},
        {"clock at the cold time", true, false, 1, 15.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdScene scene;
        scene.game.ads().openInsertAd = c.open;
        if (c.noAds) scene.store->SetInt(PrefKeys::ProductNoAds, 1);
        AdsManager& gate = AdsManager::Instance();
        gate.SetInterstitialSwitch(InterstitialType::inter_star, c.pointSwitch);
        gate.InitInterstitialTime(15);
        gate.InterstitialAdTime = c.clock;

        scene.game.ads().TryShowInsertAd("star_reward", InterstitialType::inter_star);
        EXPECT_EQ(AdScene::Interstitials(),
                  c.asked ? std::vector<std::string>{"star_reward"} : std::vector<std::string>{});
    }

    // The clock counts game time once started, and only then.
    AdScene scene;
    scene.game.ads().openInsertAd = true;
    AdsManager& gate = AdsManager::Instance();
    gate.SetInterstitialSwitch(InterstitialType::inter_tip, 1);
    gate.aimInterstitialAdTime = 0.5f;
    scene.engine.RunFor(1);
    scene.game.ads().TryShowInsertAd("vault", InterstitialType::inter_tip);
    EXPECT_TRUE(AdScene::Interstitials().empty());
    gate.InitInterstitialTime(0.5f);
    scene.engine.RunFor(0.4);
    scene.game.ads().TryShowInsertAd("vault", InterstitialType::inter_tip);
    EXPECT_TRUE(AdScene::Interstitials().empty());
    scene.engine.RunFor(0.3);
    scene.game.ads().TryShowInsertAd("vault", InterstitialType::inter_tip);
    EXPECT_EQ(AdScene::Interstitials().size(), 1u);
}

// The offers after the offline panel: the manager bundle 0.2 s later from the second launch
// while it is pending and nothing of it is owned; else the new gift bag at once from the third
// launch for a no-ads owner who has seen a second ad.
TEST(WorldAds, ShowShopNoadsAndManagerProduct) {
    struct Case {
        const char* name;
        bool pending;
        int launches;
        const char* owned;  // product preference set to 1, or null
        int rewardSecond, newGiftbag;
        bool bundle, giftBag;
    };
    const Case cases[] = {
        {"bundle offer", true, 2, nullptr, 0, 0, true, false},
        {"first launch", true, 1, nullptr, 0, 0, false, false},
        {"offline manager owned", true, 2, PrefKeys::ProductOfflineDirector, 0, 0, false, false},
        {"gift bag", false, 3, PrefKeys::ProductNoAds, 1, 1, false, true},
        {"gift bag, second launch", false, 2, PrefKeys::ProductNoAds, 1, 1, false, false},
        {"gift bag not pending", false, 3, PrefKeys::ProductNoAds, 1, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdScene scene;
        int bundlePresses = 0, giftBagPresses = 0;
        scene.hud.managerBundle =
            &engine::GameObject::Create("ManagerBundle").AddComponent<engine::Button>();
        scene.hud.managerBundle->onClick.AddListener([&] { ++bundlePresses; });
        scene.hud.newGiftBag =
            &engine::GameObject::Create("NewGiftBag").AddComponent<engine::Button>();
        scene.hud.newGiftBag->onClick.AddListener([&] { ++giftBagPresses; });
        scene.hud.isShowmanagerBundle = c.pending;
        scene.store->SetInt(PrefKeys::LoginCount, c.launches);
        if (c.owned) scene.store->SetInt(c.owned, 1);
        scene.store->SetInt(PrefKeys::RewardSecond, c.rewardSecond);
        scene.store->SetInt(PrefKeys::ProductNewGiftbag, c.newGiftbag);

        scene.game.ads().ShowShopNoadsAndManagerProduct();
        EXPECT_EQ(bundlePresses, 0);
        EXPECT_EQ(giftBagPresses, c.giftBag ? 1 : 0);
        EXPECT_EQ(scene.hud.isShowmanagerBundle, c.pending && !c.bundle);
        scene.engine.RunFor(0.3);
        EXPECT_EQ(bundlePresses, c.bundle ? 1 : 0);
    }
}

}  // namespace
