#include "game/time_manager.hpp"
#include "game/process_state.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>

#include "devtools/gm.hpp"
#include "engine/clock.hpp"
#include "engine/engine.hpp"
#include "engine/preference_store.hpp"
#include "engine/scene_loader.hpp"
#include "framework/log.hpp"
#include "framework/pref_keys.hpp"
#include "framework/stored_number.hpp"
#include "game/packed_date_time.hpp"

namespace {

constexpr std::int64_t kMillisecondsPerDay = 86'400'000;

int SaturatedInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

// The day index of the last daily refresh: any int (a moved first login may leave it below 0).
int StoredLoginDay() {
    return StoredNumber::ReadInt(PrefKeys::GameLoginDay, 0, std::numeric_limits<int>::min(),
                                 std::numeric_limits<int>::max());
}

std::optional<std::int64_t> StoredFirstLogin() {
    return PackedDateTime::ReadStoredPast(PrefKeys::FirstLoginTime);
}

}  // namespace

std::int64_t TimeManager::LocalDay(std::int64_t utcMilliseconds) {
    const engine::LocalDateTime local = engine::Clock::Current().ToLocal(utcMilliseconds);
    return engine::DaysFromCivil(local.year, local.month, local.day);
}

int TimeManager::GetTodayIndex() {
    engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
    if (!prefs.HasKey(PrefKeys::FirstLoginTime)) {
        Log::Debug("没有第一次登录的数据");
        return 0;
    }
    const std::optional<std::int64_t> first = StoredFirstLogin();
    if (!first) return 0;
    const engine::Clock& clock = engine::Clock::Current();
    return SaturatedInt(LocalDay(clock.UtcMilliseconds()) - LocalDay(*first) + GM::GmDay);
}

void TimeManager::StampFirstLogin() {
    engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
    const engine::Clock& clock = engine::Clock::Current();
    const std::int64_t now = clock.UtcMilliseconds();
    if (const std::optional<std::int64_t> old = StoredFirstLogin()) {
        const std::int64_t shift = LocalDay(now) - LocalDay(*old);
        prefs.SetInt(PrefKeys::GameLoginDay, SaturatedInt(std::int64_t{StoredLoginDay()} - shift));
    }
    prefs.SetString(PrefKeys::FirstLoginTime, PackedDateTime::Pack(now));
    isFirstLogin = true;
}

void TimeManager::BeforeDawn() {
    engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
    const int today = GetTodayIndex();
    const int stored = StoredLoginDay();
    if (stored < today) {
        ProcessState::Current().isDailyRefresh = true;  // the next one-second tick resets the day
    } else if (stored > today) {
        Log::Warn("TimeManager: \"" + std::string(PrefKeys::GameLoginDay) + "\" " +
                  std::to_string(stored) + " is ahead of the day index " + std::to_string(today) +
                  "; new days count from today");
        prefs.SetInt(PrefKeys::GameLoginDay, today);
    }
}

int TimeManager::TimeDistance(std::string_view text) {
    const std::optional<std::int64_t> moment = PackedDateTime::Unpack(text);
    if (!moment) {
        Log::Warn("TimeManager::TimeDistance: no date-time in \"" + std::string(text) + "\"");
        return 0;
    }
    return SaturatedInt((engine::Clock::Current().UtcMilliseconds() - *moment) / 1000);
}

std::string TimeManager::GetTimeWithHours(float seconds) {
    const double whole = std::isfinite(seconds) ? std::trunc(static_cast<double>(seconds)) : 0.0;
    const int s = static_cast<int>(std::clamp<double>(whole, std::numeric_limits<int>::min(),
                                                      std::numeric_limits<int>::max()));
    char text[40];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", s / 3600, s % 3600 / 60, s % 60);
    return text;
}

int TimeManager::GetToNextDayDistanceTime() const {
    const engine::Clock& clock = engine::Clock::Current();
    const std::int64_t now = clock.UtcMilliseconds();
    // Local midnight as wall time, turned into UTC with the offset in force at midnight itself
    // (found from the offset now and corrected once), so a change of daylight saving today
    // counts.
    const std::int64_t midnightWall = (LocalDay(now) + 1) * kMillisecondsPerDay;
    const std::int64_t guess = midnightWall - std::int64_t{clock.UtcOffsetSeconds(now)} * 1000;
    const std::int64_t midnight = midnightWall - std::int64_t{clock.UtcOffsetSeconds(guess)} * 1000;
    return SaturatedInt((midnight - now) / 1000);
}

void TimeManager::RegisterType() {
    engine::ComponentRegistry::Register<TimeManager>("TimeManager");
}

void TimeManager::Awake() {
    engine::Engine::Current().scenes().DontDestroyOnLoad(gameObject());
}

void TimeManager::Start() {
    BeforeDawn();
    ProcessState::Current().dailyRefreshDataAction +=
        CallBack<>::Bind<&TimeManager::BeforeDawn>(*this);
}

void TimeManager::OnDestroy() {
    ProcessState::Current().dailyRefreshDataAction -=
        CallBack<>::Bind<&TimeManager::BeforeDawn>(*this);
}
