#include "game/offline_revenue.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "framework/pref_keys.hpp"
#include "game/packed_date_time.hpp"
#include "world_fixture.hpp"

namespace {

class OfflineStamp : public WorldFixture {};

// Time away is measured from the world's quit stamp; a stamp ahead of the clock (the device clock
// set back) counts as no time away, so it lengthens no timer that subtracts it.
TEST_F(OfflineStamp, TimeAwayIsNeverNegative) {
    struct Case {
        const char* name;
        int world;
        std::optional<std::int64_t> stampOffsetMs;  // from now; nothing: no stamp
        float expected;
    };
    const Case cases[] = {
        {"two minutes away", 2, -120'000, 120},
        {"stamp of another world only", 1, std::nullopt, 0},
        {"stamp an hour ahead", 2, 3'600'000, 0},
    };
    for (const Case& c : cases) {
        prefs->DeleteAll();
        prefs->SetInt(PrefKeys::World, c.world);
        if (c.stampOffsetMs)
            prefs->SetString(PrefKeys::PlayerOfflineTime(c.world),
                             PackedDateTime::Pack(clock.UtcMilliseconds() + *c.stampOffsetMs));
        prefs->SetString(PrefKeys::PlayerOfflineTime(3),
                         PackedDateTime::Pack(clock.UtcMilliseconds() - 999'000));
        OfflineRevenue::lastQuitTime = -1;
        OfflineRevenue::focusStatus = false;
        Add<OfflineRevenue>("Offline").Start();
        EXPECT_FLOAT_EQ(OfflineRevenue::lastQuitTime, c.expected) << c.name;
        EXPECT_TRUE(OfflineRevenue::focusStatus) << c.name;
    }
}

TEST_F(OfflineStamp, LosingFocusStampsTheMomentOfLeaving) {
    prefs->SetInt(PrefKeys::World, 2);
    OfflineRevenue& offline = Add<OfflineRevenue>("Offline");
    const std::string now = PackedDateTime::Pack(clock.UtcMilliseconds());

    offline.OnApplicationFocus(true);
    EXPECT_FALSE(prefs->HasKey(PrefKeys::LastOffline)) << "gaining focus stamps nothing";

    offline.OnApplicationFocus(false);
    EXPECT_EQ(prefs->GetString(PrefKeys::OfflineRevenue(2)), now);
    EXPECT_EQ(prefs->GetString(PrefKeys::LastOffline), now);

    // While the world's earnings are not collected, only the shared stamp moves.
    clock.Advance(60'000);
    prefs->SetInt("receive_revenue_2", 0);
    offline.OnApplicationFocus(false);
    EXPECT_EQ(prefs->GetString(PrefKeys::OfflineRevenue(2)), now);
    EXPECT_EQ(prefs->GetString(PrefKeys::LastOffline),
              PackedDateTime::Pack(clock.UtcMilliseconds()));
}

}  // namespace
