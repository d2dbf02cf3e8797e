// The spawner of the scene's reward pickups: its intervals (strictly past, the first one, then
// the normal or the no-ads one), the cap on lying pickups, the spots a pickup takes and gives
// back, a rule out of free spots, and the A/B values that switch off the diamond and coin rows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/ab_test.hpp"
#include "data/data_center.hpp"
#include "framework/pref_keys.hpp"
#include "game/items_base.hpp"
#include "game/scene_item_random_manager.hpp"
#include "world_fixture.hpp"

namespace {

// The three intervals differ, so curDuration tells which one is in use. A frame of 0.25 has an
// exact binary form, so timers summed from frames land on 10 or 30 without rounding error, as the
// strict comparison needs.
constexpr float kFirst = 10, kNormal = 30, kNoAds = 20, kFrame = 0.25f;

// Holds a spawner that each test fills with its own rules. The order is NewSpawner, then Rule for
// each rule, then Start, then Seconds to let time pass.
class PickupSpawnerTest : public WorldFixture {
  protected:
    void SetUp() override {
        WorldFixture::SetUp();
        auto data = std::make_unique<GameData>();
        // The rows share the same intervals, so any difference between rules comes from the row id
        // alone.
        for (int id : {1, 2, 8}) {
            ADSMessage row;
            row.AdsID = id;
            row.FirstResurrectionTime = static_cast<int>(kFirst);
            row.ResurrectionTime = static_cast<int>(kNormal);
            row.noAdsResurrectionTime = static_cast<int>(kNoAds);
            data->adsmessageDict[id] = row;
        }
        DataCenter::Instance().gd = std::move(data);
        NewSpawner();
    }
    // A spawner without rules in place of the one before, with all it grew.
    void NewSpawner() {
        // The old spawner goes with its children, so the pickups and taken spots of an earlier
        // case cannot be counted in the next.
        if (spawner) engine::Destroy(&spawner->gameObject());
        spawner = &Add<SceneItemRandomManager>("PickupTestSpawner");
    }
    void TearDown() override {
        DataCenter::Instance().gd.reset();
        // The A/B values sit in a static map, so they are erased to keep them from switching rows
        // off in later tests.
        AbData::abDataDic.erase(AbData::scene_diamond);
        AbData::abDataDic.erase(AbData::scene_coin);
        WorldFixture::TearDown();
    }

    // A rule of `configId` with its hidden template and `spotCount` spots.
    RandomMsg& Rule(int configId, int maxCount, int spotCount) {
        const std::string name = "PickupTestRule" + std::to_string(spawner->randomMsgs.size());
        engine::GameObject& item = engine::GameObject::Create(name + "Item");
        item.AddComponent<ItemsBase>();
        engine::GameObject& spots = engine::GameObject::Create(name + "Spots");
        // The spots lie 3 apart along x, at 0, 3, 6 and so on, so a position identifies one spot.
        for (int k = 0; k < spotCount; ++k)
            engine::GameObject::Create(name + "Spot" + std::to_string(k), &spots.transform())
                .transform()
                .set_position({static_cast<float>(k) * 3, 0.6f, 5});
        RandomMsg rule;
        rule.configId = configId;
        rule.maxCount = maxCount;
        rule.itemTemplate = &item;
        rule.pointListRoot = &spots.transform();
        spawner->randomMsgs.push_back(rule);
        return spawner->randomMsgs.back();
    }
    // Starts the spawner (the rules take their rows) and lets it grow.
    void Start() {
        // This frame runs before growing is allowed, so the rules have their rows while their
        // timers have not yet begun.
        engine.StepFrame(kFrame);
        spawner->isStartGrowAdsItems = true;
    }
    // Runs whole frames, so 30 seconds are 120 frames. The small margin keeps a rounding error in
    // the sum from adding one more frame.
    void Seconds(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += kFrame)
            engine.StepFrame(kFrame);
    }
    // The pickups lying under the spawner.
    std::vector<ItemsBase*> Lying() const {
        std::vector<ItemsBase*> items;
        for (int k = 0; k < spawner->transform().childCount(); ++k)
            if (ItemsBase* item =
                    spawner->transform().GetChild(k)->gameObject().GetComponent<ItemsBase>();
                item && item->gameObject().activeSelf())
                items.push_back(item);
        return items;
    }

    SceneItemRandomManager* spawner = nullptr;
};

TEST_F(PickupSpawnerTest, APickupGrowsOnceItsIntervalIsStrictlyPastFirstTheFirstThenTheNextOne) {
    struct Case {
        const char* name;
        bool noAds;
        float next;
    };
    for (const Case& c : {Case{"with ads", false, kNormal}, Case{"no-ads owned", true, kNoAds}}) {
        SCOPED_TRACE(c.name);
        // The flag is set before the new spawner exists, so the whole case runs under one
        // ownership state.
        engine::PreferenceStore::Current().SetInt(PrefKeys::ProductNoAds, c.noAds ? 1 : 0);
        NewSpawner();
        RandomMsg& rule = Rule(1, 5, 4);
        Start();
        EXPECT_FLOAT_EQ(rule.curDuration, kFirst);
        EXPECT_FALSE(rule.itemTemplate->activeSelf()) << "the template is hidden";
        // Starts the timer one frame short, at 9.75. The next frame brings it to exactly 10, which
        // is not past the interval, and the one after to 10.25, which is.
        rule.timer = kFirst - kFrame;
        engine.StepFrame(kFrame);
        EXPECT_EQ(rule.curCount, 0) << "at exactly the interval nothing grows yet";
        engine.StepFrame(kFrame);
        EXPECT_EQ(rule.curCount, 1);
        EXPECT_FLOAT_EQ(rule.timer, 0);
        EXPECT_FLOAT_EQ(rule.curDuration, c.next);
        // The timer restarted at 0, so these frames bring it to exactly the interval and nothing
        // grows. The first of the two frames below passes it.
        Seconds(c.next);
        EXPECT_EQ(rule.curCount, 1) << "the next interval is the longer one";
        Seconds(2 * kFrame);
        EXPECT_EQ(rule.curCount, 2);
    }
}

TEST_F(PickupSpawnerTest, AFullRuleRunsNoTimerAndATakenPickupGivesItsSpotBackForAFullInterval) {
    RandomMsg& rule = Rule(1, 2, 4);
    Start();
    // The first pickup grows at 10.25 seconds and the second 30.25 seconds later, at 40.5, so 41
    // seconds are enough for both.
    Seconds(kFirst + kNormal + 1);
    ASSERT_EQ(rule.curCount, 2);
    const std::vector<ItemsBase*> lying = Lying();
    ASSERT_EQ(lying.size(), 2u);
    EXPECT_EQ(rule.pointListRoot->childCount(), 2) << "each pickup holds its spot";
    // A taken spot moves from the list root to the spawner, which is why two of the four remain
    // under the root. The loop finds one by its lack of an ItemsBase.
    engine::Transform* spot = nullptr;
    for (int k = 0; k < spawner->transform().childCount(); ++k)
        if (engine::Transform* child = spawner->transform().GetChild(k);
            !child->gameObject().GetComponent<ItemsBase>())
            spot = child;
    ASSERT_TRUE(spot) << "a taken spot lies under the spawner";
    // The spot found may belong to either pickup, so one match among the two is enough.
    bool onASpot = false;
    for (ItemsBase* item : lying)
        onASpot = onASpot || item->transform().position() == spot->position();
    EXPECT_TRUE(onASpot) << "a pickup lies where its spot is";

    Seconds(3 * kNormal);
    EXPECT_EQ(rule.curCount, 2) << "never more than the cap";
    EXPECT_FLOAT_EQ(rule.timer, 0) << "no timer runs while the rule is full";

    // Calling the callback by hand stands in for a player taking the pickup. It lowers the count
    // and returns the spot.
    lying[0]->finishCallback();
    EXPECT_EQ(rule.curCount, 1);
    EXPECT_EQ(rule.pointListRoot->childCount(), 3) << "the spot is back among the free ones";
    // The timer stood at 0 while the rule was full. After 29 seconds the interval is still
    // running, and 2 more take it past 30.
    Seconds(kNormal - 1);
    EXPECT_EQ(rule.curCount, 1) << "a full interval runs before the next one";
    Seconds(2);
    EXPECT_EQ(rule.curCount, 2);
}

TEST_F(PickupSpawnerTest, WithEverySpotTakenGrowOnlyStartsTheNextInterval) {
    RandomMsg& rule = Rule(1, 3, 1);
    Start();
    // The single spot is taken at 10.25 seconds although the cap would allow three pickups. The
    // interval then ends once more at 30.25 seconds with no spot to use, and the timer starts
    // over.
    Seconds(kFirst + 1);
    ASSERT_EQ(rule.curCount, 1);
    Seconds(kNormal);
    EXPECT_EQ(rule.curCount, 1) << "no spot is free";
    EXPECT_EQ(Lying().size(), 1u);
    EXPECT_LT(rule.timer, kNormal) << "the interval started again";
    EXPECT_FLOAT_EQ(rule.curDuration, kNormal);
}

TEST_F(PickupSpawnerTest,
       TheAbValuesSwitchOffTheDiamondAndCoinRowsByTheirIdsKeepingTheFirstInterval) {
    struct Case {
        const char* key;
        int row;
    };
    for (const Case& c : {Case{AbData::scene_diamond, 2}, Case{AbData::scene_coin, 8}}) {
        SCOPED_TRACE(c.key);
        // Both values are set to 0 before one becomes 1, so each case switches off a single row.
        AbData::abDataDic[AbData::scene_diamond] = 0;
        AbData::abDataDic[AbData::scene_coin] = 0;
        AbData::abDataDic[c.key] = 1;
        NewSpawner();
        // Rules are told by their rows, not by their places: the second and third rules, places 2
        // counted from 1 and from 0, are of row 1 and grow.
        for (int k = 0; k < 3; ++k)
            Rule(1, 1, 2);
        RandomMsg& off = Rule(c.row, 1, 2);
        Start();
        // 30 seconds pass the first interval of 10, so each rule of row 1 reaches its cap of one.
        Seconds(3 * kFirst);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(spawner->randomMsgs[k].curCount, 1) << "rule " << k;
        EXPECT_EQ(off.curCount, 0) << "row " << c.row << " grows nothing";
        // A rule that merely lacked a free spot would have moved on to the normal interval.
        // Staying at the first one shows that the rule never came to the growing step.
        EXPECT_FLOAT_EQ(off.curDuration, kFirst) << "its interval stays the first one";
    }
}

}  // namespace
