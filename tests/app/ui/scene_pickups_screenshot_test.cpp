// The scene's reward pickups in world 1, drawn offscreen: a grown money pile, tapped, opens its
// pop-up with the sum on offer; closing it leaves the pile, a new star level changes the sum of
// the next tap; with no-ads the watch button pays the sum without a video, doubled while double
// income runs, and takes the pile away with its spot back. A bag of coins whose video is not
// watched pays nothing and stays offered.
#include <gtest/gtest.h>

#include <string>

#include "app/game_manager.hpp"
#include "app/game_session.hpp"
#include "app/ui/screenshot_support.hpp"
#include "engine/camera.hpp"
#include "engine/input/input.hpp"
#include "engine/preference_store.hpp"
#include "engine/ui/text.hpp"
#include "engine/video/offscreen_driver.hpp"
#include "framework/g.hpp"
#include "framework/pref_keys.hpp"
#include "game/ads_ctrl.hpp"
#include "game/scene_item_random_manager.hpp"
#include "game/world.hpp"
#include "sdk/bridge/pub_sdk_default.hpp"
#include "sdk/game_ga_event.hpp"
#include "shop/scene_pickups.hpp"
#include "ui/play_ui.hpp"

namespace game {
namespace {

using screenshot::At;
using screenshot::Click;
using screenshot::Play;
using screenshot::Rgb;
using screenshot::Shot;

// Points of the 750 x 1334 screen from the top left where the layout puts the parts.
constexpr int kWatchX = 375, kWatchY = 832;    // the watch button
constexpr int kCloseX = 615, kCloseY = 417;    // the window's close button
constexpr int kWindowX = 160, kWindowY = 760;  // the window's light frame

void Press(GameSession& session, engine::Vector2 point) {
    using Kind = engine::InputEvent::Kind;
    engine::Input::System().Post(engine::InputEvent::Mouse(Kind::MouseDown, point, 0));
    session.StepFrame(1.0 / 30);
    engine::Input::System().Post(engine::InputEvent::Mouse(Kind::MouseUp, point, 0));
    session.StepFrame(1.0 / 30);
}

// A tap on the scene object, where the main camera shows it.
void Tap(GameSession& session, const engine::GameObject& object) {
    const engine::Vector3 p =
        engine::Camera::main()->WorldToScreenPoint(object.transform().position());
    Press(session, {p.x, p.y});
}

// Grows the next pickup of the rule `configId` at once and puts it at `at`, in the middle of the
// starting view away from the HUD's buttons.
template <class Pickup>
Pickup* GrowAt(GameSession& session, int configId, engine::Vector3 at) {
    SceneItemRandomManager& spawner = SceneItemRandomManager::Instance();
    RandomMsg* rule = spawner.Rule(configId);
    if (!rule) return nullptr;
    spawner.isStartGrowAdsItems = true;
    rule->timer = rule->curDuration - 0.01f;
    Play(session, 0.2);
    Pickup* pickup = engine::FindObjectOfType<Pickup>();
    if (pickup) pickup->transform().set_position(at);
    return pickup;
}

std::string MoneyText(int amount) {
    return "MoneyIcon<color=#77F36A>" + G::FormatNum(amount) + "</color>";
}

constexpr engine::Vector3 kInView{-33, 0.6f, -11.7f};

TEST(ScenePickupsScreenshot, ATappedMoneyPileOffersItsSumAndTheWatchButtonPaysItDoubled) {
    screenshot::WorldStart start(1, "pickups");
    GameSession* session = start.session();
    ASSERT_TRUE(session) << start.error();
    ASSERT_TRUE(screenshot::WorldStart::Playing()) << "world 1 plays within 30 s";
    Play(*session, 6);  // past the toasts of the world's start

    PlayUI* hud = PlayUI::Current();
    ASSERT_TRUE(hud && hud->ads_MoneyUI && hud->ads_CoinUI && hud->ads_DiamondsUI);
    Ads_MoneyUI& popUp = *hud->ads_MoneyUI;
    SceneItemRandomManager& spawner = SceneItemRandomManager::Instance();
    ASSERT_EQ(spawner.randomMsgs.size(), 3u);
    RandomMsg* rule = spawner.Rule(1);
    ASSERT_TRUE(rule) << "the money sum's row";
    EXPECT_FLOAT_EQ(rule->curDuration, 90) << "the row's first interval";
    PileOfMoney* pile = GrowAt<PileOfMoney>(*session, 1, kInView);
    ASSERT_TRUE(pile);
    ASSERT_EQ(rule->curCount, 1);
    const engine::Ref<PileOfMoney> pileRef(pile);
    Play(*session, 0.1);
    engine::OffscreenDriver& offscreen = screenshot::InstallOffscreen();
    Shot(*session, offscreen, "funeral-idle-scene-pickup-lying.png");
    engine::PreferenceStore::Current().SetInt(PrefKeys::ProductNoAds, 1);
    PubSDKDefault::ResetDesk();

    Tap(*session, pile->gameObject());
    Play(*session, 0.5);  // the window grows in
    ASSERT_TRUE(popUp.panelObj->activeSelf()) << "the tap opens the money pop-up";
    EXPECT_TRUE(popUp.maskObj->activeSelf());
    const std::optional<int> first = pickup_amount::Money();
    ASSERT_TRUE(first);
    EXPECT_EQ(popUp.getCountText->text(), MoneyText(*first));
    EXPECT_EQ(popUp.UI_AdsTitle->text(), "Money delivery");
    EXPECT_TRUE(popUp.BtnTextFree->activeSelf()) << "no-ads makes the watch free";
    EXPECT_FALSE(popUp.BtnTextGet->activeSelf());
    Shot(*session, offscreen, "funeral-idle-scene-pickup.png");
    const Rgb frame = At(offscreen.frame(), kWindowX, kWindowY);
    EXPECT_GT(frame.r + frame.g + frame.b, 600) << "the window's light frame";

    Click(*session, kCloseX, kCloseY);
    EXPECT_FALSE(popUp.panelObj->activeSelf()) << "the close button closes it";
    EXPECT_TRUE(pileRef) << "the pile stays";
    EXPECT_EQ(rule->curCount, 1);

    engine::PreferenceStore::Current().SetInt(PrefKeys::SceneStar(1), 3);
    const std::optional<int> second = pickup_amount::Money();
    ASSERT_TRUE(second);
    ASSERT_NE(*second, *first);
    Play(*session, 0.5);
    Tap(*session, pile->gameObject());
    Play(*session, 0.5);
    ASSERT_TRUE(popUp.panelObj->activeSelf()) << "the pile can be tapped again";
    EXPECT_EQ(popUp.getCountText->text(), MoneyText(*second)) << "the sum is computed anew";

    ASSERT_TRUE(hud->adsCtrl);
    hud->adsCtrl->IsADSDouble = true;
    GameGAEvent::Clear();
    Click(*session, kWatchX, kWatchY);
    Play(*session, 3);  // the flight lands
    EXPECT_FALSE(popUp.panelObj->activeSelf()) << "paid, the pop-up closes";
    EXPECT_FALSE(pileRef) << "the pile is taken away";
    EXPECT_EQ(rule->curCount, 0);
    EXPECT_EQ(rule->pointListRoot->childCount(), 4) << "its spot is free again";
    EXPECT_DOUBLE_EQ(GameGAEvent::Totals("Earn", G::MONEY)["scene_money"].amount, 2.0 * *second)
        << "double income doubles the sum";
    EXPECT_EQ(PubSDKDefault::CountRequests("RewardAdShow"), 0u) << "no-ads pays without a video";
}

TEST(ScenePickupsScreenshot, ABagOfCoinsWhoseVideoIsNotWatchedPaysNothingAndStaysOffered) {
    screenshot::WorldStart start(1, "pickup-coins");
    GameSession* session = start.session();
    ASSERT_TRUE(session) << start.error();
    ASSERT_TRUE(screenshot::WorldStart::Playing()) << "world 1 plays within 30 s";
    Play(*session, 6);

    PlayUI* hud = PlayUI::Current();
    ASSERT_TRUE(hud && hud->ads_CoinUI);
    Ads_CoinUI& popUp = *hud->ads_CoinUI;
    RandomMsg* rule = SceneItemRandomManager::Instance().Rule(8);
    ASSERT_TRUE(rule) << "the coin sum's row";
    BagOfCoins* bag = GrowAt<BagOfCoins>(*session, 8, kInView);
    ASSERT_TRUE(bag);
    const engine::Ref<BagOfCoins> bagRef(bag);
    const std::optional<int> offered = pickup_amount::Coins();
    ASSERT_TRUE(offered);
    World* world = World::Current();
    ASSERT_TRUE(world);
    const int coins = world->wallet().coins();
    const int bursts = hud->coinBarTextBlows;
    PubSDKDefault::ResetDesk();
    PubSDKDefault::SetRewardedEnd(PubSDKDefault::RewardedEnd::NotWatched);

    Tap(*session, bag->gameObject());
    Play(*session, 0.5);
    ASSERT_TRUE(popUp.panelObj->activeSelf()) << "the tap opens the coin pop-up";
    EXPECT_EQ(popUp.getCountText->text(), "+" + std::to_string(*offered));
    EXPECT_TRUE(popUp.BtnTextGet->activeSelf()) << "without no-ads or a ticket: watch an ad";
    Click(*session, kWatchX, kWatchY);
    Play(*session, 3);
    EXPECT_EQ(PubSDKDefault::CountRequests("RewardAdShow"), 1u);
    EXPECT_EQ(world->wallet().coins(), coins) << "an unwatched video pays nothing";
    EXPECT_EQ(hud->coinBarTextBlows, bursts);
    EXPECT_TRUE(bagRef) << "the bag stays";
    EXPECT_EQ(rule->curCount, 1);
    EXPECT_TRUE(popUp.panelObj->activeSelf()) << "the offer stays open to be declined";

    PubSDKDefault::SetRewardedEnd(PubSDKDefault::RewardedEnd::Watched);
    Click(*session, kWatchX, kWatchY);
    Play(*session, 3);
    EXPECT_EQ(world->wallet().coins(), coins + *offered) << "a watched video pays the bag";
    EXPECT_EQ(hud->coinBarTextBlows, bursts + 1) << "the coin balance bursts";
    EXPECT_FALSE(bagRef);
    EXPECT_EQ(rule->curCount, 0);
    PubSDKDefault::ResetDesk();
}

}  // namespace
}  // namespace game
