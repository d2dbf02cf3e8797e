/*
 * Measures how long the player was away and turns an absence into a payout. The component reads a
 * packed quit stamp at scene start into a process-wide static, and writes packed stamps when focus
 * is lost. The OfflinePay functions work apart from it: Stamp and MillisecondsAway share one key
 * per world that holds plain millisecond text, while Offer expects seconds already held to the
 * limit from CapSeconds.
 */
#include "game/offline_revenue.hpp"
#include "game/world_context.hpp"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <string>

#include "engine/clock.hpp"
#include "engine/preference_store.hpp"
#include "engine/scene_loader.hpp"
#include "framework/log.hpp"
#include "framework/pref_keys.hpp"
#include "framework/stored_number.hpp"
#include "game/packed_date_time.hpp"
#include "game/shop_state.hpp"
#include "game/time_manager.hpp"

void OfflineRevenue::RegisterType() {
    engine::ComponentRegistry::Register<OfflineRevenue>("OfflineRevenue");
}

void OfflineRevenue::Start() {
    engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
    lastQuitTime = 0;
    const std::string quitKey = PrefKeys::PlayerOfflineTime(WorldContext::StoredWorld());
    // The read brings a stamp ahead of the clock back to now: no time away.
    if (PackedDateTime::ReadStoredPast(quitKey)) {
        const int seconds = TimeManager::TimeDistance(prefs.GetString(quitKey));
        // The clamp turns a negative distance into 0, while the log line below keeps the raw
        // number.
        lastQuitTime = static_cast<float>(std::max(seconds, 0));
        Log::Debug("距离上次退出游戏的时间间隔为：" + std::to_string(seconds) + "s");
    }
    focusStatus = true;
}

void OfflineRevenue::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) return;
    engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
    const int world = WorldContext::StoredWorld();
    const std::string now = PackedDateTime::Pack(engine::Clock::Current().UtcMilliseconds());
    // Keyed per world: "receive_revenue_" + world.
    const std::string receiveKey = PrefKeys::ReceiveRevenue(world);
    // A missing flag reads as 1, so the revenue stamp is written. While the flag is 0 the earlier
    // stamp stays in place and just the last-offline stamp moves on.
    if (StoredNumber::ReadInt(receiveKey, 1, 0, 1) == 1)
        prefs.SetString(PrefKeys::OfflineRevenue(world), now);
    prefs.SetString(PrefKeys::LastOffline, now);
    Log::Debug("失去焦点");
}

namespace OfflinePay {

// Each negative input counts as 0. The sum runs in 64 bits and is cut to INT_MAX at the end.
// Example: base 7200, one bought manager with reward 2, 30 minutes and 600 vault seconds give 7200
// + 7200 + 1800 + 600 = 16800.
int CapSeconds(int baseSeconds, const std::vector<ManagerProductData>& managers, int offlineMinutes,
               int vaultSeconds) {
    std::int64_t cap = std::max(baseSeconds, 0);
    for (const ManagerProductData& manager : managers)
        if (ShopState::IsBoughtDirector(manager.productId))
            cap += static_cast<std::int64_t>(std::max(manager.reward, 0)) * 3600;
    cap += static_cast<std::int64_t>(std::max(offlineMinutes, 0)) * 60;
    cap += std::max(vaultSeconds, 0);
    return static_cast<int>(std::min<std::int64_t>(cap, INT_MAX));
}

OfflineOffer Offer(int seconds, const StarLevelRelationConfig& star, int visitorPrice,
                   float profitMax) {
    OfflineOffer offer;
    offer.countedSeconds = std::max(seconds, 0);
    // Both times are divisors below, so a zero must not get past here. The returned offer still
    // carries the counted seconds.
    if (star.OfflineBurialTime <= 0 || star.OfflineVaultTime <= 0) {
        Log::Warn("OfflinePay: the star row has no positive burial or tip time; nothing is paid");
        return offer;
    }
    // Whole division drops an unfinished burial. Example: 3650 seconds at 60 per burial and 300
    // per tip give 60 burials and 12 tips; at a price of 50 the money is 3000, and a profitMax of
    // 2500 cuts the bonus to 2500.
    offer.burials = offer.countedSeconds / star.OfflineBurialTime;
    offer.tips = offer.countedSeconds / star.OfflineVaultTime;
    const double money = std::floor(static_cast<double>(std::max(visitorPrice, 0)) * offer.burials);
    offer.bonus =
        static_cast<int>(std::clamp(money, 0.0, static_cast<double>(std::max(profitMax, 0.0f))));
    return offer;
}

// The result is in milliseconds, while Offer takes seconds. No stamp gives nullopt, which a caller
// can tell from 0, an absence of no length.
std::optional<std::int64_t> MillisecondsAway(int world) {
    const std::string key = PrefKeys::OfflineTimestamp(world);
    engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
    if (prefs.GetString(key).empty()) return std::nullopt;
    // A damaged stamp reads as now: no absence to pay.
    const std::int64_t now = engine::Clock::Current().UtcMilliseconds();
    const std::int64_t stamp =
        StoredNumber::ReadIntText(prefs, key, now, 0, std::numeric_limits<std::int64_t>::max());
    return std::max<std::int64_t>(now - stamp, 0);
}

// Overwrites the previous stamp, so the next MillisecondsAway for this world counts from here.
void Stamp(int world) {
    engine::PreferenceStore::Current().SetString(
        PrefKeys::OfflineTimestamp(world),
        std::to_string(engine::Clock::Current().UtcMilliseconds()));
}

}  // namespace OfflinePay
