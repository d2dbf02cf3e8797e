#include "progression/daily_login.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/preference_store.hpp"
#include "framework/pref_keys.hpp"

namespace {

std::vector<DailyLoginData> Track(int weeks) {
    std::vector<DailyLoginData> table;
    for (int w = 0; w < weeks; ++w) {
        DailyLoginData week;
        week.id = w + 1;
        for (int slot = 0; slot < DailyLoginTrack::kDaySpace; ++slot)
            week.dailyReward.push_back({"Diamond", 10 * (w * 7 + slot + 1), 0});
        table.push_back(week);
    }
    return table;
}

class DailyLoginTrackTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::PreferenceStore::SetCurrent(prefs.get()); }
    void TearDown() override { engine::PreferenceStore::SetCurrent(nullptr); }

    // Claims what today's week offers as one press of the claim button does; the days paid.
    std::vector<int> Press(int today) {
        DailyLoginWeek week = DailyLoginTrack::Build(table, today);
        std::vector<int> paid;
        for (DailyLoginItemUI& slot : week.slots)
            if (DailyLoginTrack::IsClaimable(week, slot))
                DailyLoginTrack::Claim(slot, today, [&] {
                    paid.push_back(slot.day);
                    return true;
                });
        return paid;
    }

    std::unique_ptr<engine::PreferenceStore> prefs = engine::PreferenceStore::OpenInMemory();
    std::vector<DailyLoginData> table = Track(2);
};

TEST_F(DailyLoginTrackTest, ShowsOnEveryDayOfPlayButTheFirstRunAndADayAlreadyClaimed) {
    EXPECT_FALSE(DailyLoginTrack::ShowsToday(0, true)) << "the installation's first run";
    EXPECT_TRUE(DailyLoginTrack::ShowsToday(1, false));
    prefs->SetInt(PrefKeys::DailyLoginRewardGainedDay, 1);
    EXPECT_FALSE(DailyLoginTrack::ShowsToday(1, false));
    EXPECT_TRUE(DailyLoginTrack::ShowsToday(2, false));
}

// The late first claim takes day 0 and day 1 in one press; missed calendar days lose no slot;
// the same day shows its claimed slot; after the last week nothing is offered.
TEST_F(DailyLoginTrackTest, ClaimsAdvanceOneSlotPerDayOfPlay) {
    EXPECT_EQ(Press(1), (std::vector<int>{0, 1}));
    EXPECT_EQ(DailyLoginTrack::ClaimCount(), 2);
    EXPECT_EQ(prefs->GetInt(PrefKeys::DailyLoginReward(0)), 1);
    EXPECT_EQ(prefs->GetInt(PrefKeys::DailyLoginReward(1)), 1);

    const DailyLoginWeek sameDay = DailyLoginTrack::Build(table, 1);
    EXPECT_EQ(sameDay.index, 1) << "today's claimed slot is shown";
    EXPECT_TRUE(Press(1).empty());

    EXPECT_EQ(Press(5), (std::vector<int>{2})) << "days 2 to 4 were missed";
    for (int day = 6; day < 6 + 11; ++day)
        EXPECT_EQ(Press(day).size(), 1u) << "day " << day;
    EXPECT_EQ(DailyLoginTrack::ClaimCount(), 14);
    EXPECT_TRUE(DailyLoginTrack::Build(table, 20).over);
    EXPECT_TRUE(Press(20).empty());
}

// A slot pays once, and is stored as claimed only once it was paid: a refused grant (an ad that
// did not pay) leaves it claimable, and no other slot is marked with it.
TEST_F(DailyLoginTrackTest, ASlotIsStoredOnlyAfterItsGrantAndPaysOnce) {
    DailyLoginWeek week = DailyLoginTrack::Build(table, 1);
    DailyLoginItemUI& day1 = week.slots[1];
    EXPECT_FALSE(DailyLoginTrack::Claim(day1, 1, [] { return false; }));
    EXPECT_FALSE(prefs->HasKey(PrefKeys::DailyLoginReward(1)));
    EXPECT_EQ(DailyLoginTrack::ClaimCount(), 0);

    int grants = 0;
    auto grant = [&] { return ++grants > 0; };
    EXPECT_TRUE(DailyLoginTrack::Claim(day1, 1, grant));
    EXPECT_FALSE(DailyLoginTrack::Claim(day1, 1, grant));
    DailyLoginItemUI copy = DailyLoginTrack::Build(table, 1).slots[1];
    EXPECT_FALSE(DailyLoginTrack::Claim(copy, 1, grant)) << "a stale copy of the slot";
    EXPECT_EQ(grants, 1);
    EXPECT_FALSE(prefs->HasKey(PrefKeys::DailyLoginReward(0))) << "day 0 was not paid";
    EXPECT_TRUE(DailyLoginTrack::IsClaimable(DailyLoginTrack::Build(table, 1),
                                             DailyLoginTrack::Build(table, 1).slots[0]));
}

}  // namespace
