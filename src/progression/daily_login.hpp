#pragma once

#include <functional>
#include <vector>

#include "data/world_records.hpp"

// One slot of the week the daily login shows: the reward of one absolute day of the track.
struct DailyLoginItemUI : DailyReward {
    int day = 0;           // week × 7 + slot
    bool receive = false;  // claimed
};

// The week of the track the daily login shows today.
struct DailyLoginWeek {
    int index = 0;          // the absolute day of the slot to claim today
    bool over = false;      // every week of the track is claimed: nothing to show
    bool withDay0 = false;  // the first claim, one day late: day 0 is claimed with day 1
    std::vector<DailyLoginItemUI> slots;
};

// The daily-login track kept in the preference store: one slot claimed per day of play, in
// order, whatever the calendar days missed in between.
namespace DailyLoginTrack {

inline constexpr int kDaySpace = 7;  // slots of a week

// The panel opens by itself: today has no claim yet and this is not the installation's first run.
bool ShowsToday(int today, bool firstRun);
// The week holding today's slot, with the claimed state of each slot.
DailyLoginWeek Build(const std::vector<DailyLoginData>& table, int today);
// The slot may be claimed now: today's slot, or day 0 beside a late first claim.
bool IsClaimable(const DailyLoginWeek& week, const DailyLoginItemUI& slot);
// Claims `slot` once: `grant` pays it and answers whether it did; only then is the slot stored as
// claimed and the claim counted. False when it was claimed before or the grant failed.
bool Claim(DailyLoginItemUI& slot, int today, const std::function<bool()>& grant);
// Slots claimed so far.
int ClaimCount();
// A claim was made on the day `today`.
bool ClaimedOn(int today);

}  // namespace DailyLoginTrack
