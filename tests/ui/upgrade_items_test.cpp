/*
 * Checks the unit and building entries of the upgrade panel: which cost face a unit offers, how
 * often a tap counts, and when the progress bars move or give way to a button. The first test
 * calls the face rule directly with plain values. The others go through UpgradePanelScene, which
 * opens the panel, feeds it new view data with Refresh, lets time pass with Run, and records the
 * upgrades and ads asked for.
 */
#include <gtest/gtest.h>

#include "framework/game_event_key.hpp"
#include "ui/upgrade/building_item.hpp"
#include "ui/upgrade/unit_item.hpp"
#include "ui/upgrade_panel_scene.hpp"

namespace {

using Scene = UpgradePanelScene;
using C = CostStatus;

// The base case is a unit that gets the ad face; each row changes just what its name says and
// shows whether that alone alters the face. No value means that no substitute for the normal price
// is offered.
TEST(UnitItem, TheFaceOfferedForAUnitThePlayerCannotAfford) {
    using In = UnitItem::AdFaceInput;
    // The 10 and 100 are the tip and the cost: a tip of 10 does not cover 100, while the row that
    // raises the tip to 100 does, and the ad disappears.
    const In base{false, false, 10, 100, true, true, true, false, false};
    // Changes a copy, so no row sees the change made by another.
    const auto with = [&](auto change) {
        In in = base;
        change(in);
        return in;
    };
    const struct {
        const char* name;
        In in;
        std::optional<C> face;
    } cases[] = {
        {"an ad", base, C::AdsFree},
        {"no-ads owner", with([](In& i) { i.noAds = true, i.ticket = true; }), C::Free},
        {"a ticket held", with([](In& i) { i.ticket = true; }), C::Ticket},
        {"affordable", with([](In& i) { i.enough = true; }), std::nullopt},
        {"at max", with([](In& i) { i.maxLevel = true; }), std::nullopt},
        {"one tip pays it", with([](In& i) { i.customerTip = 100; }), std::nullopt},
        {"not enabled", with([](In& i) { i.enabled = false; }), std::nullopt},
        {"never tapped", with([](In& i) { i.clicked = false; }), std::nullopt},
        {"cooling down", with([](In& i) { i.cooled = false; }), std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UnitItem::AdFace(c.in), c.face) << c.name;
}

// A bought unit of the reception, affordable or not.
std::vector<UnitViewModle> Reception(bool affordable, float progress = 0.5f) {
    // Only the first unit, the one shown when the panel opens, is adjusted; the second keeps the
    // scene's defaults.
    std::vector<UnitViewModle> units = Scene::Units(11, 2);
    units[0].uIsEnough = affordable;
    units[0].uProgress = progress;
    return units;
}

// A tap locks the button until new data arrives: two taps give one request, and the tap after the
// refresh gives the second.
TEST(UnitItem, ATapIsTakenOncePerRefresh) {
    Scene s;
    s.Open(11, Reception(true));
    s.Run(0.5f);
    UnitItem& unit = s.Detail();
    unit.upgradeBtn->onClick.Invoke();
    unit.upgradeBtn->onClick.Invoke();
    ASSERT_EQ(s.upgrades.asked.size(), 1u) << "the second tap waits for the refresh";
    EXPECT_EQ(s.upgrades.asked[0].dataId, unit.m_iCurUpgradeID);
    EXPECT_EQ(s.upgrades.asked[0].cost, C::Upgrade);
    s.Refresh(11, Reception(true));
    unit.upgradeBtn->onClick.Invoke();
    EXPECT_EQ(s.upgrades.asked.size(), 2u);
}

TEST(UnitItem, AfterATapAnUnaffordableLevelIsOfferedForAnAdWhichThenCoolsDown) {
    Scene s;
    // Read from the game data, so the wait below follows the configured delay.
    const float delay = DataCenter::Instance().gd->Adsratiomsg.upgradeAdsDelay;
    LogicNodeMgr::Instance().SendEventNow(GameEventKey::NoMoneyShowAdButton);
    s.Open(11, Reception(true));
    s.Run(0.5f);
    UnitItem& unit = s.Detail();
    s.Refresh(11, Reception(false));
    EXPECT_FALSE(unit.adsStatus->activeSelf()) << "not before the player tapped the unit";

    // The ad face needs an earlier tap on the unit, so the unit is made affordable and tapped once
    // before the money runs out.
    s.Refresh(11, Reception(true));
    unit.upgradeBtn->onClick.Invoke();
    // Two rounds show that the cool-down ends and can start again; the ad count goes from 1 to 2.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        s.Refresh(11, Reception(false));
        EXPECT_TRUE(unit.adsStatus->activeSelf());
        EXPECT_FALSE(unit.costText->gameObject().activeSelf());
        EXPECT_TRUE(unit.upgradeBtn->interactable);
        EXPECT_EQ(unit.costStatus, C::AdsFree);
        // The count starts above zero because of the ordinary upgrade tapped before the loop, so
        // the check is for one more than before.
        const std::size_t asked = s.upgrades.asked.size();
        unit.upgradeBtn->onClick.Invoke();
        unit.upgradeBtn->onClick.Invoke();
        EXPECT_EQ(s.ads.rewarded.size(), static_cast<std::size_t>(round + 1)) << "one ad a tap";
        ASSERT_EQ(s.upgrades.asked.size(), asked + 1);
        EXPECT_EQ(s.upgrades.asked.back().cost, C::AdsFree);

        // The refresh would free the button for another tap; it is the cool-down that keeps it off
        // here.
        s.Refresh(11, Reception(false));
        EXPECT_FALSE(unit.adsStatus->activeSelf()) << "cooling down";
        EXPECT_FALSE(unit.upgradeBtn->interactable);
        // One second past the delay, so the cool-down is over when the next refresh works out the
        // face.
        s.Run(delay + 1);
    }
    s.Refresh(11, Reception(false));
    EXPECT_TRUE(unit.adsStatus->activeSelf()) << "back after every cool-down";

    // A ticket in stock turns the face into the ticket face.
    Scene::world->wallet().Put(ResourcesType::Ticket, 1);
    s.Refresh(11, Reception(false));
    EXPECT_TRUE(unit.ticketStatus->activeSelf());
    EXPECT_EQ(unit.costStatus, C::Ticket);
}

TEST(UnitItem, TheBarSlidesOnlyForTheSameUnitFromAFilledBar) {
    Scene s;
    s.Open(11, Reception(true, 0.3f));
    s.Run(0.5f);
    engine::Image& fill = *s.Detail().levelProgress;
    EXPECT_FLOAT_EQ(fill.fillAmount(), 0.3f) << "a new unit is set at once";
    // From 0.3 to 0.6 the bar must still be under 0.5 right after the refresh, and have arrived
    // 0.4 seconds later.
    s.Refresh(11, Reception(true, 0.6f));
    EXPECT_LT(fill.fillAmount(), 0.5f) << "the same unit slides";
    s.Run(0.4f);
    EXPECT_FLOAT_EQ(fill.fillAmount(), 0.6f);

    // The first unit is back at 0.5 here, so its bar has a new target when the switch to the
    // second unit comes; the switch must still put the bar straight at 0.8.
    std::vector<UnitViewModle> units = Reception(true);
    units[1].uProgress = 0.8f;
    s.Refresh(11, units);
    LogicNodeMgr::Instance().SendNow(GameEvents::UpdateUnitUI{1});
    EXPECT_FLOAT_EQ(fill.fillAmount(), 0.8f) << "another unit is set at once";
    units[1].uProgress = 0;
    s.Refresh(11, units);
    s.Run(0.4f);
    // Stops the test if the bar has not emptied, since the last step depends on starting from
    // zero.
    ASSERT_FLOAT_EQ(fill.fillAmount(), 0);
    units[1].uProgress = 0.2f;
    s.Refresh(11, units);
    EXPECT_FLOAT_EQ(fill.fillAmount(), 0.2f) << "an empty bar is set at once";
}

// Progress is cut down, not rounded: 0.999 reads "99%", so the text does not claim 100% while the
// bar is still there. At exactly 1 the button takes the bar's place.
TEST(BuildingItem, TheBarGivesWayToTheButtonOnlyAtFullProgress) {
    Scene s;
    BuildingItem& header = *s.panel->buildingItem;
    BuildingViewModle b = Scene::Building(11);
    b.bIsUnlock = true;
    b.bProgress = 0.999f;
    header.UpdateView(b);
    EXPECT_EQ(header.percentText->text(), "99%");
    EXPECT_TRUE(header.levelProgressObj->activeSelf());
    EXPECT_FALSE(header.upgradeBtn->gameObject().activeSelf());
    b.bProgress = 1;
    header.UpdateView(b);
    EXPECT_FALSE(header.levelProgressObj->activeSelf());
    EXPECT_TRUE(header.upgradeBtn->gameObject().activeSelf());
    EXPECT_TRUE(header.upgradeBtn->interactable);
    EXPECT_TRUE(header.enableStatus->activeSelf());
    // Progress is still 1 here, so it is the maximum level alone that turns the button off.
    b.bIsMaxLevel = true;
    header.UpdateView(b);
    EXPECT_TRUE(header.maxStatus->activeSelf());
    EXPECT_FALSE(header.upgradeBtn->interactable);
}

}  // namespace
