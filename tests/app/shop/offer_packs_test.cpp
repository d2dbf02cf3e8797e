// The HUD's offer packs in shipped world 1: the seasons' windows, the new-player offer's 72
// hours, the bundle pop-up after an ad and a bought pack.
#include <gtest/gtest.h>

#include <string>

#include "app/shop/shop_world.hpp"
#include "app/world_ads.hpp"
#include "data/ab_test.hpp"
#include "data/data_center.hpp"
#include "engine/preference_store.hpp"
#include "framework/math_util_lite.hpp"
#include "framework/pref_keys.hpp"
#include "sdk/bridge/pub_sdk_default.hpp"
#include "ui/packs/manager_bundle.hpp"
#include "ui/packs/offer_pack_times.hpp"
#include "ui/play_ui.hpp"

namespace {

// Sets the test clock to a chosen moment, lets the packs react, and compares their flags, buttons,
// panels and countdown texts. A pack reacts either to a direct call such as JudgeOpen or
// UpdateTime, or to its own beat while Second runs frames. The expected countdowns count only what
// At and clock.Advance add, not the frames stepped in between. A purchase goes from the buy button
// to a charge request, and only Confirm brings the grant into the wallet.
class OfferPacks : public ShopWorld {
  protected:
    PlayUI& hud() const { return *game->playUI.get(); }
    void At(int year, int month, int day, int hour, int minute, int second) {
        // The date is local time in kZone, so the windows are checked at the player's midnight and
        // not at that of UTC.
        clock.Set(LocalToUtc(kZone, year, month, day, hour, minute, second));
    }
    // A second of play: the packs' one-second beats run.
    void Second() {
        // Eleven frames of 0.1 s make 1.1 s, a margin over the one-second beat so that it falls
        // due at least once.
        for (int i = 0; i < 11; ++i)
            engine.StepFrame(0.1f);
    }
    // Reads the object's own active flag, not that of its parents. An empty reference counts as
    // not shown.
    static bool Shown(const engine::Ref<engine::Button>& button) {
        return button && button->gameObject().activeSelf();
    }
    static bool Shown(const engine::Ref<engine::GameObject>& object) {
        return object && object->activeSelf();
    }
    static std::string TextOf(const engine::Ref<engine::Text>& text) {
        return text ? text->text() : "<no text>";
    }
};

// Each season's window opens at the first second of its first day and closes after the last of
// its last day, every year; closing shuts an open panel.
TEST_F(OfferPacks, TheSeasonsOpenOnTheirDaysEveryYear) {
    struct Case {
        const char* name;
        HalloweenPackPanel* panel;
        int year, month, day, hour, minute, second;
        bool open;
    };
    // Halloween and Easter both run across a month's end, so comparing the month or the day alone
    // would get them wrong. The Halloween rows share one panel, which therefore has to close and
    // open again from the state the row before left.
    const Case cases[] = {
        {"before Halloween", hud().halloweenPackPanel.get(), 2025, 10, 28, 23, 59, 59, false},
        {"Halloween opens", hud().halloweenPackPanel.get(), 2025, 10, 29, 0, 0, 0, true},
        {"Halloween's last second", hud().halloweenPackPanel.get(), 2025, 11, 2, 23, 59, 59, true},
        {"after Halloween", hud().halloweenPackPanel.get(), 2025, 11, 3, 0, 0, 0, false},
        {"Halloween a year on", hud().halloweenPackPanel.get(), 2031, 10, 30, 12, 0, 0, true},
        {"Valentine's last day", hud().valentinePackPanel.get(), 2027, 2, 16, 8, 0, 0, true},
        {"after Valentine", hud().valentinePackPanel.get(), 2027, 2, 17, 0, 0, 0, false},
        {"Easter over the month's end", hud().easterPackPanel.get(), 2026, 4, 1, 9, 0, 0, true},
        {"before Easter", hud().easterPackPanel.get(), 2026, 3, 28, 23, 59, 59, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.panel);
        At(c.year, c.month, c.day, c.hour, c.minute, c.second);
        c.panel->JudgeOpen();
        EXPECT_EQ(c.panel->IsShowBtn, c.open);
        EXPECT_EQ(Shown(c.panel->HalloweenPackBtn), c.open);
    }

    HalloweenPackPanel& halloween = *hud().halloweenPackPanel.get();
    // The countdown runs to the last open second, 23:59:59, and not to midnight: from 23:59:58 it
    // shows 00:00:01.
    At(2025, 11, 2, 23, 59, 58);
    halloween.JudgeOpen();
    // The queued panel is only expected to be open after a frame has run.
    halloween.QueuePanel();
    engine.StepFrame(0.1f);
    ASSERT_TRUE(Shown(halloween.Panel));
    halloween.UpdateTime();
    EXPECT_EQ(TextOf(halloween.ButtonTimeText), "00:00:01");
    // No JudgeOpen here: the countdown's own update has to notice the end and close both button
    // and panel.
    At(2025, 11, 3, 0, 0, 0);
    halloween.UpdateTime();
    EXPECT_FALSE(Shown(halloween.HalloweenPackBtn));
    EXPECT_FALSE(Shown(halloween.Panel)) << "the open panel closes with the season";
}

// The new-player offer runs 72 hours from its first showing, the end included, and never shows
// while the A/B value "xinshou" is 0.
TEST_F(OfferPacks, TheNewPlayerOfferRunsSeventyTwoHours) {
    AbData::abDataDic[AbData::xinshou] = 1;
    NewbiePackPanel& newbie = *hud().newbiePackPanel.get();
    // Without a stored time, Init takes this moment as the first showing.
    prefs->DeleteKey(PrefKeys::ShopNewbiePackShowTime);
    newbie.Init();
    const std::string stored = prefs->GetString(PrefKeys::ShopNewbiePackShowTime);
    EXPECT_EQ(stored, std::to_string(MathUtilLite::GetTimeStampSecond()));
    ASSERT_TRUE(newbie.IsShowBtn);

    // The limit is in seconds and the clock advances in milliseconds; stopping one second short
    // leaves 00:00:01 on the button.
    clock.Advance((offer_packs::kNewbieMaxTime - 1) * 1000LL);
    Second();
    EXPECT_TRUE(Shown(newbie.NewbiePackBtn));
    EXPECT_EQ(TextOf(newbie.ButtonTimeText), "00:00:01");
    // A second Init must keep the first time, or each one would start the 72 hours anew.
    newbie.Init();
    EXPECT_EQ(prefs->GetString(PrefKeys::ShopNewbiePackShowTime), stored) << "stored once";
    clock.Advance(1000);
    newbie.UpdateTime();
    EXPECT_TRUE(newbie.IsShowBtn) << "at exactly 72 h it is still open";
    // One second past the limit, and this time the pack's own beat has to close the offer.
    clock.Advance(1000);
    Second();
    EXPECT_FALSE(newbie.IsShowBtn);
    EXPECT_FALSE(Shown(newbie.NewbiePackBtn));

    // A fresh start time opens the offer again, so the switch set to 0 after Init is the only
    // thing left that can hide the button.
    prefs->DeleteKey(PrefKeys::ShopNewbiePackShowTime);
    newbie.Init();
    AbData::abDataDic[AbData::xinshou] = 0;
    Second();
    EXPECT_FALSE(Shown(newbie.NewbiePackBtn));
}

// The undiscounted price carries the currency's symbol alone.
TEST(OfferPackPrices, TheSymbolIsTheCurrencysAlone) {
    struct Case {
        const char* price;
        const char* symbol;
    };
    // Symbols may stand before or after the number and take several bytes, which must come back
    // whole. The fourth price is split into two literals because a hex escape takes in every hex
    // digit after it, so the digits 299 would become part of \xA0.
    const Case cases[] = {{"$4.99", "$"},
                          {"4,99 \xE2\x82\xAC", "\xE2\x82\xAC"},
                          {"US$1,299.00", "US$"},
                          {"1\xC2\xA0"
                           "299 \xE2\x82\xBD",
                           "\xE2\x82\xBD"},
                          {"", ""}};
    for (const Case& c : cases)
        EXPECT_EQ(offer_packs::GetSymbol(c.price), c.symbol) << c.price;
    // The second argument is the percentage of the old price still paid: 4.99 / 0.40 = 12.475, cut
    // to 12. The fraction is dropped, not rounded, which is why 4.99 gives 4 below.
    EXPECT_EQ(offer_packs::Undiscounted(4.99, 40), 12);
    EXPECT_EQ(offer_packs::Undiscounted(4.99, 0), 4) << "no discount number: the price";
}

// After a watched ad the bundle pop-up of the HUD shows, at most as often as the caps allow.
TEST_F(OfferPacks, TheBundlePopsUpAfterAnAd) {
    AbData::abDataDic[AbData::monetizatioin] = 0;
    // One pop-up per login against three per day: after the first ad the day still has room, so it
    // is the login cap that stops the second.
    DataCenter::Instance().gd->adsConfig.loginAdsPackPanel = 1;
    DataCenter::Instance().gd->adsConfig.dayAdsPackPanel = 3;
    prefs->SetInt(PrefKeys::AdLoginGiftpackCount, 0);
    prefs->SetInt(PrefKeys::AdTodayGiftpackCount, 0);
    engine::Transform* popUp = hud().transform().Find("Manager_Bundle");
    ASSERT_TRUE(popUp);
    ASSERT_FALSE(popUp->gameObject().activeSelf());

    int rewards = 0;
    game->ads().PlayAd("Ads_Money", [&] { ++rewards; });
    Second();
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(popUp->gameObject().activeSelf());
    EXPECT_EQ(prefs->GetInt(PrefKeys::AdLoginGiftpackCount), 1);
    EXPECT_EQ(prefs->GetInt(PrefKeys::AdTodayGiftpackCount), 1);

    ManagerBundle* bundle = popUp->gameObject().GetComponent<ManagerBundle>();
    ASSERT_TRUE(bundle);
    // The pop-up from the first ad has to be closed, or the last check could not tell whether the
    // second ad opened it.
    bundle->HidePanel();
    game->ads().PlayAd("Ads_Money", [&] { ++rewards; });
    Second();
    // The cap holds back only the pop-up; the ad's reward is still paid.
    EXPECT_EQ(rewards, 2);
    EXPECT_FALSE(popUp->gameObject().activeSelf()) << "once per login";
}

// A seasonal pack's buy button asks the store for it; the store's confirmation grants it once,
// also when delivered again, and the pack is offered no more.
TEST_F(OfferPacks, ABoughtPackIsGrantedOnceAndOfferedNoMore) {
    At(2025, 10, 30, 12, 0, 0);
    HalloweenPackPanel& halloween = *hud().halloweenPackPanel.get();
    halloween.JudgeOpen();
    ASSERT_TRUE(halloween.IsShowBtn);
    halloween.QueuePanel();
    engine.StepFrame(0.1f);
    // Counted as a difference, so requests made earlier do not matter.
    const std::size_t asked = PubSDKDefault::CountRequests("Charge");
    halloween.BuyBtn->onClick.Invoke();
    EXPECT_EQ(PubSDKDefault::CountRequests("Charge"), asked + 1);

    const int diamonds = wallet().diamonds();
    Confirm("halloween_pack", "GPA.7");
    EXPECT_EQ(wallet().diamonds(), diamonds + 400);
    EXPECT_FALSE(halloween.IsShowBtn);
    EXPECT_FALSE(Shown(halloween.HalloweenPackBtn));
    EXPECT_FALSE(Shown(halloween.Panel));
    // First the same order again, then a new order number for the same pack: neither adds
    // diamonds, so the grant is tied to the pack and not just to the order.
    Confirm("halloween_pack", "GPA.7");
    Confirm("halloween_pack", "GPA.8");
    EXPECT_EQ(wallet().diamonds(), diamonds + 400);
    // The clock still stands inside the season, so it is the purchase and not the date that keeps
    // the button hidden.
    halloween.JudgeOpen();
    EXPECT_FALSE(Shown(halloween.HalloweenPackBtn));
}

}  // namespace
