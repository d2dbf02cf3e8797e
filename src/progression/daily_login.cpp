/*
 * Tracks daily-login claims by their count rather than by the calendar, so a missed day skips no
 * reward. Build picks the week and marks its slots, IsClaimable judges one of them, and Claim pays
 * and stores it, which moves a later day's Build onward.
 */
#include "progression/daily_login.hpp"

#include <algorithm>
#include <climits>

#include "engine/preference_store.hpp"
#include "framework/pref_keys.hpp"
#include "framework/stored_number.hpp"

namespace DailyLoginTrack {

namespace {

engine::PreferenceStore& Prefs() {
    return engine::PreferenceStore::Current();
}

int GainedDay() {
    return StoredNumber::ReadInt(Prefs(), PrefKeys::DailyLoginRewardGainedDay, -1, -1, INT_MAX);
}

bool SlotClaimed(int day) {
    return StoredNumber::ReadInt(Prefs(), PrefKeys::DailyLoginReward(day), 0, 0, 1) == 1;
}

}  // namespace

int ClaimCount() {
    return StoredNumber::ReadInt(Prefs(), PrefKeys::DailyLoginRewardGainedCount, 0, 0, INT_MAX);
}

bool ClaimedOn(int today) {
    return GainedDay() == today;
}

bool ShowsToday(int today, bool firstRun) {
    return !ClaimedOn(today) && !firstRun;
}

DailyLoginWeek Build(const std::vector<DailyLoginData>& table, int today) {
    DailyLoginWeek week;
    const int count = ClaimCount();
    week.index = count;
    // After the third claim the count is 3, but slot 2 stays on show for the rest of the day;
    // after the seventh, this also keeps week 0 from giving way to week 1 at once.
    if (ClaimedOn(today)) week.index = std::max(count - 1, 0);  // today's claim is shown
    if (today >= 1 && count == 0) week.index = 1;  // the first claim comes after the first day
    const int w = week.index / kDaySpace;
    if (w >= static_cast<int>(table.size())) {
        week.over = true;
        return week;
    }
    const std::vector<DailyReward>& rewards = table[w].dailyReward;
    for (int slot = 0; slot < static_cast<int>(rewards.size()) && slot < kDaySpace; ++slot) {
        DailyLoginItemUI item;
        // Copies only the part that comes from the table; day and receive are set separately
        // below.
        static_cast<DailyReward&>(item) = rewards[slot];
        item.day = w * kDaySpace + slot;
        item.receive = SlotClaimed(item.day);
        week.slots.push_back(item);
    }
    week.withDay0 = week.index == 1 && !week.slots.empty() && !week.slots[0].receive;
    return week;
}

bool IsClaimable(const DailyLoginWeek& week, const DailyLoginItemUI& slot) {
    if (slot.receive || week.over) return false;
    return slot.day == week.index || (week.withDay0 && slot.day == 0);
}

bool Claim(DailyLoginItemUI& slot, int today, const std::function<bool()>& grant) {
    // The slot may be an old copy, so the store is asked too.
    if (slot.receive || SlotClaimed(slot.day)) return false;
    // Paying comes before storing, so a failed grant leaves the slot claimable.
    if (!grant || !grant()) return false;
    slot.receive = true;
    engine::PreferenceStore& prefs = Prefs();
    prefs.SetInt(PrefKeys::DailyLoginReward(slot.day), 1);
    prefs.SetInt(PrefKeys::DailyLoginRewardGainedDay, today);
    prefs.SetInt(PrefKeys::DailyLoginRewardGainedCount, ClaimCount() + 1);
    return true;
}

}  // namespace DailyLoginTrack
