#include "game/offline_revenue.hpp"
#include "game/world_context.hpp"

#include <algorithm>
#include <string>

#include "engine/clock.hpp"
#include "engine/preference_store.hpp"
#include "engine/scene_loader.hpp"
#include "framework/log.hpp"
#include "framework/pref_keys.hpp"
#include "framework/stored_number.hpp"
#include "game/packed_date_time.hpp"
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
    if (StoredNumber::ReadInt(receiveKey, 1, 0, 1) == 1)
        prefs.SetString(PrefKeys::OfflineRevenue(world), now);
    prefs.SetString(PrefKeys::LastOffline, now);
    Log::Debug("失去焦点");
}
