// The reminders the play-time clock schedules when the app loses focus, in a running world scene
// and before one.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "app/app.hpp"
#include "continued_world.hpp"
#include "data/data_center.hpp"
#include "data/language_manager.hpp"
#include "engine/resources.hpp"
#include "framework/pref_keys.hpp"
#include "sdk/notification_service.hpp"
#include "venues/arrival/vault.hpp"

namespace {

using Notification = NotificationService::Notification;

// The reminder whose title is the text of `titleKey` (each reminder has its own), or null.
const Notification* Reminder(const std::string& titleKey) {
    const std::string title = LanguageManager::Instance().GetNewLanguage(titleKey);
    for (const Notification& n : NotificationService::Scheduled())
        if (n.title == title) return &n;
    return nullptr;
}

const StartConfig& Texts() {
    return DataCenter::Instance().Ltext.startConfig;
}

class Reminders : public ContinuedWorld {};

// Without a stored world the guide of world 1 is the one asked about; the daily reminders fall
// on the next 12:00 and 19:00 (exactly noon now: tomorrow) and repeat daily; every reminder has
// the empty icons and data.
TEST_F(Reminders, AMissingWorldReadsOneAndTheDailyOnesRepeat) {
    engine::Resources::SetRoot(FUNERAL_RESOURCES_DIR);
    ASSERT_TRUE(DataCenter::Instance().Load(1));
    LanguageManager::Instance();
    prefs->SetInt(PrefKeys::NewbieGuide(1), 1);
    App::Instance().OnApplicationFocus(false);
    const std::int64_t now = clock.UtcMilliseconds();  // 12:00:00 local
    ASSERT_TRUE(Reminder(Texts().offlineMaxTimeTips.title)) << "the guide of world 1 is done";
    const Notification* noon = Reminder(Texts().onClock12Tips.title);
    const Notification* evening = Reminder(Texts().onClock19Tips.title);
    ASSERT_TRUE(noon && evening);
    EXPECT_EQ(noon->fireAtUtcMs - now, 24 * 3'600'000LL);
    EXPECT_EQ(evening->fireAtUtcMs - now, 7 * 3'600'000LL);
    EXPECT_EQ(noon->repeatInterval, std::chrono::hours(24));
    for (const Notification& n : NotificationService::Scheduled()) {
        EXPECT_EQ(n.smallIcon, "") << n.title;
        EXPECT_EQ(n.largeIcon, "") << n.title;
        EXPECT_EQ(n.intentData, "") << n.title;
    }
    EXPECT_FALSE(Reminder(Texts().gratuityMaxTips.title)) << "no world scene yet";
}

// On the night the clocks go forward the daily reminders still come at 12:00 and 19:00 on the
// clock.
TEST_F(Reminders, TheDailyOnesKeepToTheClockOverAChangeOfSummerTime) {
    engine::Resources::SetRoot(FUNERAL_RESOURCES_DIR);
    ASSERT_TRUE(DataCenter::Instance().Load(1));
    clock.Set(LocalToUtc(kZone, 2025, 3, 30, 0, 30));
    App::Instance().OnApplicationFocus(false);
    const Notification* noon = Reminder(Texts().onClock12Tips.title);
    const Notification* evening = Reminder(Texts().onClock19Tips.title);
    ASSERT_TRUE(noon && evening);
    EXPECT_EQ(noon->fireAtUtcMs, LocalToUtc(kZone, 2025, 3, 30, 12, 0));
    EXPECT_EQ(evening->fireAtUtcMs, LocalToUtc(kZone, 2025, 3, 30, 19, 0));
}

// In a world past its guide the tip vault's reminder comes when the vault fills while away; not
// while the guide runs. A second focus loss leaves one set.
TEST_F(Reminders, TheVaultsReminderComesOnlyPastTheGuide) {
    GameManager* game = Continue(1);
    ASSERT_TRUE(game);
    const Vault* vault = engine::FindObjectOfType<Vault>();
    ASSERT_TRUE(vault);
    const int full = static_cast<int>(std::floor(vault->MaxOfflineGratuityTime())) +
                     DataCenter::Instance().gd->offlineConfig.offlineMinSeconds;
    ASSERT_GT(full, 0);
    App& app = App::Instance();
    app.OnApplicationFocus(false);
    const std::size_t set = NotificationService::Scheduled().size();
    app.OnApplicationFocus(false);
    EXPECT_EQ(NotificationService::Scheduled().size(), set);
    const Notification* tips = Reminder(Texts().gratuityMaxTips.title);
    ASSERT_TRUE(tips);
    EXPECT_EQ(tips->fireAtUtcMs - clock.UtcMilliseconds(), full * 1000LL);

    game->context().newbieGuide = true;
    app.OnApplicationFocus(false);
    EXPECT_FALSE(Reminder(Texts().gratuityMaxTips.title));
    EXPECT_EQ(NotificationService::Scheduled().size(), set - 1);
}

}  // namespace
