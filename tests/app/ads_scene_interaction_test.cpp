// The scene interactions under their controller: the VIP admitted only with a free VIP grave,
// the planes run one at a time (the next once the last has climbed away), the money reward's
// formula and cap, the interactions beside the display queue's cap, the rewards of no-ads without
// a video, a failed ad that pays nothing; and the shipped scenes' planes and interactions.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/ad_records.hpp"
#include "app/start_up.hpp"
#include "app/wallet_fixture.hpp"
#include "app/world_ad_offers.hpp"
#include "data/data_center.hpp"
#include "engine/animator.hpp"
#include "engine/builtin_components.hpp"
#include "engine/clock.hpp"
#include "engine/particle_system.hpp"
#include "engine/physics/collider.hpp"
#include "engine/resources.hpp"
#include "engine/scene_loader.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/selectable.hpp"
#include "framework/pref_keys.hpp"
#include "framework/scenes.hpp"
#include "game/ads_ctrl.hpp"
#include "game/ads_plane.hpp"
#include "game/game_scene_manager.hpp"
#include "game/layer.hpp"
#include "sdk/bridge/pub_sdk_behaviour.hpp"
#include "sdk/bridge/pub_sdk_default.hpp"
#include "world_fixture.hpp"

namespace {

using engine::Vector3;

constexpr float kCoolDown = 30, kFirst = 8, kReading = 5;
constexpr std::int64_t kNow = 1'772'355'600'000;               // 2026-03-01
constexpr int kMoney = 0, kDiamonds = 1, kVip = 2, kCoin = 3;  // in `adsSceneInteractions`
constexpr int kStar = 2, kStarDiamonds = 7, kStarCoins = 9, kVipDiamonds = 12;

// The live world's ad hooks with the VIP side the tests steer: the cemetery's VIP graves and the
// VIP car, which only counts what is asked of it.
struct VipSide : WorldAdOffers {
    using WorldAdOffers::WorldAdOffers;
    static inline VipSide* live = nullptr;
    int used = 0, rows = 3;
    bool carComes = true;  // false: the spawner sends none
    int carsSent = 0, gotOff = 0;

    int VipGravesUsed() const override { return used; }
    int VipGraveCount() const override { return rows; }
    int VipNumber() const override { return 0; }
    int OneVipVisitorCharge() const override { return 100; }
    bool SendVipCar() override { return ++carsSent, carComes; }
    std::optional<Vector3> VipPosition() const override { return std::nullopt; }
    void VipGetOffCar() override { ++gotOff; }
    void VipLeave() override {}
};

ADSMessage Row(int id, bool open, float first = kFirst, float coolDown = kCoolDown,
               float reading = kReading) {
    ADSMessage row;
    row.AdsID = id;
    row.FirstResurrectionTime = static_cast<int>(first);
    row.ResurrectionTime = static_cast<int>(coolDown);
    row.noAdsResurrectionTime = static_cast<int>(coolDown);
    row.ReadingTime = reading;
    row.openAds = open;
    return row;
}

// A world scene whose HUD controller holds the four scene interactions (of which the ones in
// `on` run, each a second short of the end of its stored cool-down), the shipped plane template,
// and flight points from 60 m south to 60 m north of the landing point at the origin; on a clock
// that stands still.
struct InteractionScene : WalletScene {
    engine::ManualClock clock{kNow};
    VipSide hooks{game};
    GameSceneManager& registry =
        engine::GameObject::Create("Registry").AddComponent<GameSceneManager>();
    engine::Transform* adsRoot = nullptr;

    explicit InteractionScene(std::set<ADSTag> on, int world = 1) {
        StartUpGame();
        engine::RegisterEngineComponents();
        ResetAdRecords();
        engine::Clock::SetCurrent(&clock);
        game.context().worldId = world;
        auto data = std::make_unique<GameData>();
        data->Adsratiomsg.KMoney_A = 2;
        data->Adsratiomsg.KMoney_B = 50;
        data->Adsratiomsg.KMoney_C = 100;
        data->Adsratiomsg.KMoney_Max = 1000;
        data->Adsratiomsg.VIPDiamonds = kVipDiamonds;
        data->Adsratiomsg.multipleVIPmoney = {3};
        data->profitData.money = 1.5f;
        data->starLevelRelationConfigDict[kStar].OneSumDiamonds = kStarDiamonds;
        data->starLevelRelationConfigDict[kStar].OneSumCoins = kStarCoins;
        const std::pair<ADSTag, int> kinds[] = {{ADSTag::Ads_ASumOfMoney, 1},
                                                {ADSTag::Ads_ASumOfDiamonds, 2},
                                                {ADSTag::Ads_VIP, 6},
                                                {ADSTag::Ads_ASumOfCoin, 8}};
        for (const auto& [tag, id] : kinds) {
            data->adsmessageDict[id] = Row(id, on.count(tag) > 0);
            Interaction(tag, id);
            Prefs().SetFloat(std::to_string(world) + "reward_" + AdsTagName(tag) + "enableData",
                             kCoolDown - 1);
        }
        DataCenter::Instance().gd = std::move(data);
        Prefs().SetInt(PrefKeys::SceneStar(world), kStar);

        game.gameSceneManager = &registry;
        engine::GameObject& ads = engine::GameObject::Create("Ads", &registry.transform());
        adsRoot = &ads.transform();
        engine::Transform& points = engine::GameObject::Create("PlanePos", adsRoot).transform();
        for (const auto& [name, at] :
             {std::pair{"Start", Vector3{0, 10, -60}}, std::pair{"airport", Vector3{0, 0, 0}},
              std::pair{"end", Vector3{0, 10, 60}}})
            engine::GameObject::Create(name, &points).transform().set_position(at);
        this->ads.planeperfab.path = "Prefabs/Props/AdsPlane";
        this->ads.vipBtnProgressComplete = true;
        VipSide::live = &hooks;
        AdOfferHooks::SetLocator([]() -> AdOfferHooks* { return VipSide::live; });
        // The bridge's main-thread foothold, so that the desktop SDK answers inside a request.
        PubSDKBehaviour::Initialize();
        engine.StepFrame(0.05f);
    }
    ~InteractionScene() {
        VipSide::live = nullptr;
        ResetAdRecords();
        DataCenter::Instance().gd.reset();
        engine::Clock::SetCurrent(nullptr);
    }

    // An interaction with its HUD button (and the button's reading ring) and its panel, whose
    // window has the watch and the decline button.
    AdsSceneInteraction& Interaction(ADSTag tag, int dataId) {
        engine::GameObject& holder = engine::GameObject::Create(AdsTagName(tag) + "Offer");
        AdsSceneInteraction& offer = holder.AddComponent<AdsSceneInteraction>();
        offer.Ads_tag = tag;
        offer.DataId = dataId;
        engine::GameObject& button = engine::GameObject::Create("Button", &holder.transform());
        offer.Btn_Show = &button.AddComponent<engine::Button>();
        button.SetActive(false);
        engine::GameObject& ring = engine::GameObject::Create("Ring", &button.transform());
        offer.progress =
            &engine::GameObject::Create("Fill", &ring.transform()).AddComponent<engine::Image>();
        engine::GameObject& panel = engine::GameObject::Create("Panel", &holder.transform());
        engine::GameObject::Create("Mask", &panel.transform());
        engine::Transform& window =
            engine::GameObject::Create("Window", &panel.transform()).transform();
        offer.Ads_UI = &panel.transform();
        offer.Btn_StartAds =
            &engine::GameObject::Create("Watch", &window).AddComponent<engine::Button>();
        offer.Btn_close =
            &engine::GameObject::Create("Decline", &window).AddComponent<engine::Button>();
        panel.SetActive(false);
        ads.adsSceneInteractions.emplace_back(offer);
        return offer;
    }
    AdsSceneInteraction& Offer(int k) { return *ads.adsSceneInteractions[k]; }

    void Seconds(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 0.05f)
            engine.StepFrame(0.05f);
    }
    // Plays until `offer`'s button shows (its plane has landed); false after a minute.
    bool UntilShown(AdsSceneInteraction& offer) {
        for (int frame = 0; frame < 1200; ++frame) {
            if (offer.IsBtnShow && offer.Btn_Show->gameObject().activeSelf()) return true;
            engine.StepFrame(0.05f);
        }
        return false;
    }
    std::vector<adsplane*> Planes() const {
        std::vector<adsplane*> planes;
        for (int k = 0; k < adsRoot->childCount(); ++k)
            if (adsplane* plane = adsRoot->GetChild(k)->gameObject().GetComponent<adsplane>())
                planes.push_back(plane);
        return planes;
    }
    // Taps the interaction's HUD button and waits for its panel's window to grow in.
    void Open(AdsSceneInteraction& offer) {
        offer.Btn_Show->onClick.Invoke();
        Seconds(1);
    }
    static int VideosAsked() {
        return static_cast<int>(PubSDKDefault::CountRequests("RewardAdShow"));
    }
    int Watched(const char* tag) const {
        return Prefs().GetInt(std::string(tag) + "_SceneInteraction_AdsNumber", 0);
    }
};

TEST(SceneInteractions, AVipIsAdmittedOnlyWhileAVipGraveIsFreeForIt) {
    struct Case {
        const char* name;
        int used, rows, queued;  // graves in use and in all, VIPs already queued
        int onTheWay;            // "vip_goin"
        bool admitted;
    };
    const Case cases[] = {
        {"all graves free", 0, 3, 0, 0, true},
        {"one grave left", 2, 3, 0, 0, true},
        {"every grave used", 3, 3, 0, 0, false},
        {"no VIP graves yet", 0, 0, 0, 0, false},
        {"the last grave promised to a VIP on the way", 2, 3, 0, 1, false},
        {"one grave free beside a queued VIP", 1, 3, 1, 0, true},
        {"the last grave taken by a queued VIP", 2, 3, 1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InteractionScene s({});
        s.hooks.used = c.used;
        s.hooks.rows = c.rows;
        s.Prefs().SetInt(PrefKeys::VipGoin(1), c.onTheWay);
        for (int k = 0; k < c.queued; ++k)
            s.ads.AdsIsEnable.emplace_back(s.Offer(kVip));
        s.ads.GoInLine(s.Offer(kVip));
        EXPECT_EQ(s.ads.AdsIsEnable.size(), static_cast<std::size_t>(c.queued + c.admitted));
        s.ads.GoInLine(s.Offer(kMoney));
        EXPECT_EQ(s.ads.AdsIsEnable.back().get(), &s.Offer(kMoney)) << "planes always join";
    }

    // A refused VIP waits, disabled, until the cemetery lets its cool-down run again.
    InteractionScene s({ADSTag::Ads_VIP});
    s.hooks.used = 3;
    s.ads.InIt();
    s.Seconds(3);
    EXPECT_TRUE(s.ads.AdsIsEnable.empty());
    EXPECT_FALSE(s.Offer(kVip).IsEnable);
    EXPECT_EQ(s.hooks.carsSent, 0);
    s.hooks.used = 2;
    s.Offer(kVip).StartEnable();
    s.Seconds(kCoolDown + 0.1f);
    EXPECT_EQ(s.hooks.carsSent, 1);
    EXPECT_EQ(s.ads.ADS_state, ADSState::ON);
}

TEST(SceneInteractions, AVipAtTheHeadWaitsWhileAnotherVipIsServedAndHoldsThePlanesBack) {
    InteractionScene s({});
    s.ads.InIt();
    s.ads.IsVIPEndOfProcess = false;
    s.ads.GoInLine(s.Offer(kVip));
    s.ads.GoInLine(s.Offer(kMoney));
    s.Seconds(1);
    EXPECT_EQ(s.hooks.carsSent, 0);
    EXPECT_TRUE(s.Planes().empty());
    s.ads.IsVIPEndOfProcess = true;  // the VIP car of the last one has left
    s.Seconds(0.1f);
    EXPECT_EQ(s.hooks.carsSent, 1);
    EXPECT_TRUE(s.Planes().empty()) << "the plane waits for the VIP's run";
}

// The VIP offer opens only while its run is on and no VIP has been let in: not for a VIP tapped
// on its way out (once the run has ended) nor once a VIP is in.
TEST(SceneInteractions, TheVipOfferOpensOnlyWhileItsVipWaits) {
    struct Case {
        const char* name;
        bool ended, letIn, opens;
    };
    for (const Case& c :
         {Case{"the VIP car is on the road", false, false, true},
          Case{"the run has ended", true, false, false}, Case{"a VIP is in", false, true, false}}) {
        SCOPED_TRACE(c.name);
        InteractionScene s({ADSTag::Ads_VIP});
        s.Prefs().SetInt(PrefKeys::ProductNoAds, 1);
        AdsSceneInteraction& vip = s.Offer(kVip);
        s.ads.InIt();
        s.Seconds(1.1f);
        ASSERT_EQ(s.hooks.carsSent, 1);
        if (c.ended) s.ads.Leave();
        if (c.letIn) s.ads.IsVIPEndOfProcess = false;
        vip.PanelShow();
        s.Seconds(1);
        EXPECT_EQ(vip.Ads_UI->gameObject().activeSelf(), c.opens);
    }
}

// An interaction that cannot run (no plane template, no VIP car on the road) or a plane without
// its animator still ends its run, so the queue goes on, and the cool-down runs again.
TEST(SceneInteractions, AnInteractionThatCannotRunStillEndsItsRun) {
    struct Case {
        const char* name;
        ADSTag tag;
        int index;
    };
    for (const Case& c : {Case{"no plane template", ADSTag::Ads_ASumOfMoney, kMoney},
                          Case{"no VIP car", ADSTag::Ads_VIP, kVip},
                          Case{"a plane without its animator", ADSTag::Ads_ASumOfCoin, kCoin}}) {
        SCOPED_TRACE(c.name);
        InteractionScene s({c.tag});
        AdsSceneInteraction& offer = s.Offer(c.index);
        if (c.tag == ADSTag::Ads_ASumOfMoney) s.ads.planeperfab.path.clear();
        s.hooks.carComes = false;
        s.ads.InIt();
        s.Seconds(1.1f);
        if (c.tag == ADSTag::Ads_ASumOfCoin) {
            ASSERT_TRUE(offer.adsplane);
            engine::Destroy(offer.adsplane->planeani.get());
            ASSERT_TRUE(s.UntilShown(offer));
            s.Open(offer);
            offer.Btn_close->onClick.Invoke();
            s.Seconds(1.5f);
        }
        EXPECT_EQ(s.ads.ADS_state, ADSState::OFF);
        EXPECT_TRUE(s.ads.AdsIsEnable.empty());
        EXPECT_TRUE(offer.IsEnable);
    }
}

// One plane at a time: the coin plane waits in the queue while the money plane flies in, lands
// and is declined; it starts once the money plane has climbed away, and is then ignored until
// its reading time runs out. Neither pays, and each departure lets its cool-down run again.
TEST(SceneInteractions, PlanesRunOneAfterTheOtherAndADeclinedOrIgnoredOnePaysNothing) {
    for (const int world : {1, 2}) {
        SCOPED_TRACE(world);
        InteractionScene s({ADSTag::Ads_ASumOfMoney, ADSTag::Ads_ASumOfCoin}, world);
        AdsSceneInteraction& money = s.Offer(kMoney);
        AdsSceneInteraction& coin = s.Offer(kCoin);
        const int moneyBefore = s.game.wallet().money(), coinsBefore = s.game.wallet().coins();
        s.ads.InIt();
        s.Seconds(1.1f);
        ASSERT_EQ(s.Planes().size(), 1u);
        EXPECT_EQ(money.adsplane.get(), s.Planes()[0]);
        EXPECT_EQ(s.ads.ADS_state, ADSState::ON);
        ASSERT_EQ(s.ads.AdsIsEnable.size(), 2u);
        EXPECT_EQ(s.ads.AdsIsEnable[1].get(), &coin);
        const Vector3 nose = s.Planes()[0]->transform().forward();
        EXPECT_NEAR(nose.x, world == 2 ? -1 : 0, 1e-4f) << "turned in world 2";

        ASSERT_TRUE(s.UntilShown(money));
        adsplane& first = *money.adsplane;
        EXPECT_NEAR(first.transform().position().y, 0, 1e-3f) << "landed";
        const auto* box = first.gameObject().GetComponentInChildren<engine::Collider>(true);
        ASSERT_TRUE(box);
        EXPECT_TRUE(box->gameObject().CompareTag(Tag::PLANEM));
        EXPECT_EQ(box->gameObject().layer(), Layer::ADS);

        s.Open(money);
        money.Btn_close->onClick.Invoke();
        s.Seconds(0.5f);
        EXPECT_FALSE(coin.adsplane) << "the money plane is still climbing";
        EXPECT_TRUE(money.IsEnable) << "the departure lets the cool-down run";
        s.Seconds(0.6f);
        ASSERT_TRUE(coin.adsplane) << "the next plane starts once the last has climbed";
        EXPECT_EQ(s.ads.AdsIsEnable.size(), 1u);
        s.Seconds(8);
        EXPECT_EQ(s.Planes().size(), 1u) << "the money plane is gone at its end point";

        ASSERT_TRUE(s.UntilShown(coin));
        s.Seconds(kReading + 0.1f);
        EXPECT_FALSE(coin.Btn_Show->gameObject().activeSelf());
        EXPECT_FLOAT_EQ(coin.restime, kFirst) << "a timed-out button restarts the first length";
        s.Seconds(1.1f);
        EXPECT_EQ(s.ads.ADS_state, ADSState::OFF);
        EXPECT_TRUE(s.ads.AdsIsEnable.empty());
        s.Seconds(1);
        EXPECT_EQ(s.game.wallet().money(), moneyBefore);
        EXPECT_EQ(s.game.wallet().coins(), coinsBefore);
        EXPECT_EQ(InteractionScene::VideosAsked(), 0);
    }
}

// The money is (C + points × A + B × star) × the world's money ratio, at most KMoney_Max, never
// below 0, and not doubled by a running double-income boost.
TEST(SceneInteractions, TheMoneyPlanePaysItsSumUpToTheCapAndNeverDoubled) {
    struct Case {
        const char* name;
        float points, c;
        bool doubled;
        int paid;
    };
    const Case cases[] = {
        {"below the cap", 100, 100, false, 600},  // (100 + 200 + 100) × 1.5
        {"over the cap", 1000, 100, false, 1000},
        {"while income is doubled", 100, 100, true, 600},
        {"a sum below 0", 0, -1000, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InteractionScene s({ADSTag::Ads_ASumOfMoney});
        DataCenter::Instance().gd->Adsratiomsg.KMoney_C = c.c;
        s.game.wallet().SetSumOfAllUnits(c.points);
        s.Prefs().SetInt(PrefKeys::ProductNoAds, 1);
        s.ads.IsADSDouble = c.doubled;
        AdsSceneInteraction& money = s.Offer(kMoney);
        s.ads.InIt();
        ASSERT_TRUE(s.UntilShown(money));
        const int before = s.game.wallet().money();
        s.Open(money);
        money.Btn_StartAds->onClick.Invoke();
        s.Seconds(1);
        EXPECT_EQ(s.game.wallet().money() - before, c.paid);
    }
}

// With no-ads every interaction pays at once without a video, counts the watch, and a plane
// leaves happy; the VIP gets out of its car and the VIP hand is not shown again.
TEST(SceneInteractions, NoAdsPaysEveryRewardWithoutAVideo) {
    struct Case {
        ADSTag tag;
        int index;
        int money, diamonds, coins;
        int watchedBefore, watchedAfter;
    };
    const Case cases[] = {
        {ADSTag::Ads_ASumOfDiamonds, kDiamonds, 0, kStarDiamonds, 0, 0, 1},
        {ADSTag::Ads_ASumOfCoin, kCoin, 0, 0, kStarCoins, INT_MAX, INT_MAX},  // stays at the top
        {ADSTag::Ads_VIP, kVip, 0, kVipDiamonds, 0, 2, 3},
    };
    for (const Case& c : cases) {
        const std::string name = AdsTagName(c.tag);
        SCOPED_TRACE(name);
        InteractionScene s({c.tag});
        s.Prefs().SetInt(PrefKeys::ProductNoAds, 1);
        s.Prefs().SetInt(name + "_SceneInteraction_AdsNumber", c.watchedBefore);
        AdsSceneInteraction& offer = s.Offer(c.index);
        s.ads.InIt();
        if (c.tag == ADSTag::Ads_VIP) {
            s.Seconds(1.1f);
            ASSERT_EQ(s.hooks.carsSent, 1);
            offer.BtnShow();  // the VIP car has stopped on the road
        }
        ASSERT_TRUE(s.UntilShown(offer));
        const Wallet& wallet = s.game.wallet();
        const int money = wallet.money(), diamonds = wallet.diamonds(), coins = wallet.coins();
        s.Open(offer);
        offer.Btn_StartAds->onClick.Invoke();
        s.Seconds(2.5f);
        EXPECT_EQ(InteractionScene::VideosAsked(), 0);
        EXPECT_EQ(wallet.money() - money, c.money);
        EXPECT_EQ(wallet.diamonds() - diamonds, c.diamonds);
        EXPECT_EQ(wallet.coins() - coins, c.coins);
        EXPECT_EQ(s.Watched(name.c_str()), c.watchedAfter);
        EXPECT_FALSE(offer.Ads_UI->gameObject().activeSelf());
        if (c.tag == ADSTag::Ads_VIP) {
            EXPECT_EQ(s.hooks.gotOff, 1);
            EXPECT_FALSE(s.ads.IsVIPEndOfProcess);
            EXPECT_EQ(s.Prefs().GetInt("1reward_VIPONCE", 0), 1);
        } else {
            EXPECT_EQ(s.ads.ADS_state, ADSState::OFF) << "the paid plane has climbed away";
        }
    }
}

// A video that is not watched pays nothing and counts nothing; the panel stays open and the
// plane waits, until the player declines it.
TEST(SceneInteractions, AFailedAdPaysNothingAndThePlaneWaitsForTheDecline) {
    InteractionScene s({ADSTag::Ads_ASumOfMoney});
    PubSDKDefault::SetRewardedEnd(PubSDKDefault::RewardedEnd::NotWatched);
    AdsSceneInteraction& money = s.Offer(kMoney);
    s.ads.InIt();
    ASSERT_TRUE(s.UntilShown(money));
    const int before = s.game.wallet().money();
    s.Open(money);
    money.Btn_StartAds->onClick.Invoke();
    s.Seconds(3);
    ASSERT_EQ(InteractionScene::VideosAsked(), 1);
    for (const PubSDKDefault::Request& r : PubSDKDefault::Requests())
        if (r.operation == "RewardAdShow") {
            EXPECT_EQ(r.text, "Ads_Money") << "its placement";
        }
    EXPECT_EQ(s.game.wallet().money(), before);
    EXPECT_EQ(s.Watched("Ads_ASumOfMoney"), 0);
    EXPECT_TRUE(money.Ads_UI->gameObject().activeSelf());
    ASSERT_TRUE(money.adsplane);
    EXPECT_NEAR(money.adsplane->transform().position().y, 0, 1e-3f) << "still on the ground";
    EXPECT_EQ(s.ads.ADS_state, ADSState::ON);

    money.Btn_close->onClick.Invoke();
    s.Seconds(1.5f);
    EXPECT_EQ(s.ads.ADS_state, ADSState::OFF);
    EXPECT_EQ(s.game.wallet().money(), before);
}

// The interactions' buttons show beside the display queue's cap and leave it alone: three boosts
// fill it and a fourth waits, the landed plane's button shows all the same, and closing its panel
// makes no room for the waiting boost.
TEST(SceneInteractions, APlaneShowsBesideAFullDisplayQueueAndLeavesItAlone) {
    InteractionScene s({ADSTag::Ads_ASumOfMoney});
    for (const auto& [tag, id] :
         {std::pair{ADSTag::Ads_SpeedFast, 3}, std::pair{ADSTag::Ads_CustomerFlows, 5},
          std::pair{ADSTag::Ads_ReduceCosts, 7}, std::pair{ADSTag::Ads_MoveSpeed, 9}}) {
        DataCenter::Instance().gd->adsmessageDict[id] = Row(id, true, 1, 100, 1000);
        AdsEfficient& boost =
            engine::GameObject::Create(AdsTagName(tag)).AddComponent<AdsEfficient>();
        boost.Ads_tag = tag;
        boost.DataId = id;
        engine::GameObject& button = engine::GameObject::Create("Button", &boost.transform());
        boost.Btn_Show = &button.AddComponent<engine::Button>();
        button.SetActive(false);
        s.ads.adsEfficients.emplace_back(boost);
    }
    AdsSceneInteraction& money = s.Offer(kMoney);
    s.ads.InIt();
    ASSERT_TRUE(s.UntilShown(money));
    EXPECT_EQ(s.ads.ShowItemList.size(), 3u);
    EXPECT_EQ(s.ads.WaitShowItemList.size(), 1u);

    s.Open(money);
    money.Btn_close->onClick.Invoke();
    s.Seconds(1);
    EXPECT_EQ(s.ads.ShowItemList.size(), 3u);
    ASSERT_EQ(s.ads.WaitShowItemList.size(), 1u);
    EXPECT_FALSE(s.ads.WaitShowItemList[0]->Btn_Show->gameObject().activeSelf());
}

}  // namespace

namespace {

// The shipped world scenes: the flight points under the scene registry's "Ads", the four
// interactions of the HUD's controller in the order the game addresses them, each wired to its
// button and panel, and a plane template with everything a flight uses.
class ShippedInteractions : public WorldFixture, public ::testing::WithParamInterface<int> {};

TEST_P(ShippedInteractions, TheWorldHasItsFlightPointsAndItsFourWiredInteractions) {
    StartUpGame();
    engine::RegisterEngineComponents();
    const std::string path = std::string("Scenes/") + Scenes::GetSceneName(GetParam());
    const auto text = engine::Resources::LoadText(path);
    ASSERT_TRUE(text && engine::LoadSceneContent(*text, path));

    GameSceneManager* registry = engine::FindObjectOfType<GameSceneManager>();
    ASSERT_TRUE(registry);
    engine::Transform* adsRoot = registry->transform().Find("Ads");
    ASSERT_TRUE(adsRoot);
    for (const char* point : {"PlanePos/Start", "PlanePos/airport", "PlanePos/end"})
        EXPECT_TRUE(adsRoot->Find(point)) << point;
    EXPECT_EQ(adsRoot->Find("PlanePos/airport")->position().y, 0);

    AdsCtrl* ads = engine::FindObjectOfType<AdsCtrl>();
    ASSERT_TRUE(ads);
    const std::vector<ADSTag> order = {ADSTag::Ads_ASumOfMoney, ADSTag::Ads_ASumOfDiamonds,
                                       ADSTag::Ads_VIP, ADSTag::Ads_ASumOfCoin};
    ASSERT_EQ(ads->adsSceneInteractions.size(), order.size());
    for (std::size_t k = 0; k < order.size(); ++k) {
        SCOPED_TRACE(k);
        const AdsSceneInteraction* offer = ads->adsSceneInteractions[k].get();
        ASSERT_TRUE(offer);
        EXPECT_EQ(offer->Ads_tag, order[k]);
        EXPECT_TRUE(offer->Btn_Show && offer->progress && offer->Btn_StartAds && offer->Btn_close);
        ASSERT_TRUE(offer->Ads_UI);
        EXPECT_GT(offer->Ads_UI->childCount(), 1) << "the window is the panel's second child";
        EXPECT_TRUE(offer->UI_AdsTitle && offer->UI_AdsExplain && offer->UI_AdsReward);
        const bool vip = order[k] == ADSTag::Ads_VIP;
        EXPECT_EQ(bool(offer->UI_VIPDiamonds && offer->UI_MoneyMultiple && offer->HandAni), vip);
    }

    engine::GameObject* copy = ads->planeperfab.Instantiate(adsRoot);
    ASSERT_TRUE(copy);
    const adsplane* plane = copy->GetComponent<adsplane>();
    ASSERT_TRUE(plane);
    EXPECT_TRUE(plane->planeani && plane->Effectfly && plane->EffectStop && plane->Effectmoney &&
                plane->Effectcoins && plane->emjioTrans);
    const engine::Collider* box = copy->GetComponentInChildren<engine::Collider>(true);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->gameObject().layer(), Layer::ADS);
}

INSTANTIATE_TEST_SUITE_P(EveryWorld, ShippedInteractions, ::testing::Values(1, 2, 3));

}  // namespace
