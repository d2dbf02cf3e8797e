/*
 * Measures play time per day and in total as a stored base plus the whole seconds since the login
 * stamp. AppStart loads the stamp and bases from the preferences, and Update recomputes both sums
 * while the app has focus. Losing focus writes the sums out; regaining it sets a new stamp and
 * loads them back as bases, so time in the background is not counted. A separate coroutine reports
 * how many calendar days have passed since the first login.
 */
#include "game/app.hpp"

#include <charconv>
#include <string>

#include "engine/clock.hpp"
#include "engine/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/log.hpp"
#include "engine/preference_store.hpp"
#include "framework/pref_keys.hpp"
#include "game/packed_date_time.hpp"
#include "sdk/game_ga_event.hpp"
#include "ui/panel_status.hpp"

namespace {

std::int64_t NowMs() {
    return engine::Clock::Current().UtcMilliseconds();
}

// The stored decimal number of `key`; `fallback` when it is empty, and with a log line when it is
// no number.
std::int64_t StoredNumber(const char* key, std::int64_t fallback) {
    const std::string text = engine::PreferenceStore::Current().GetString(key);
    if (text.empty()) return fallback;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text: "12a" stops at the letter and gives the fallback, as
    // does a value too large for 64 bits.
    if (error != std::errc() || end != text.data() + text.size()) {
        engine::LogWarning("App: preference \"" + std::string(key) + "\" holds no number: " + text);
        return fallback;
    }
    return value;
}

}  // namespace

void App::Awake() {
    engine::Engine::Current().scenes().DontDestroyOnLoad(gameObject());
}

void App::AppStart() {
    if (IsStart) return;
    LoadTime();
    IsStart = true;
}

void App::AppResetStart() {
    if (!IsStart) return;
    ClearPeriod();
    LoadTime();
}

void App::ClearPeriod() {
    loginTime = 0;
    sumDayTimeMS = 0;
    sumAllTimeMS = 0;
}

void App::LoadTime() {
    engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
    const auto first = PackedDateTime::Unpack(prefs.GetString(PrefKeys::FirstLoginTime));
    // Without a readable first login the current time stands in, so the day count starts at 0.
    firstLoginTime = first ? *first : NowMs();
    if (prefs.GetString(PrefKeys::LoginTimeStamp).empty()) {
        loginTime = NowMs();
        prefs.SetString(PrefKeys::LoginTimeStamp, std::to_string(loginTime));
        return;
    }
    loginTime = StoredNumber(PrefKeys::LoginTimeStamp, NowMs());
    m_startAllTime = StoredNumber(PrefKeys::SumAllTime, m_startAllTime);
    m_startDayTime = StoredNumber(PrefKeys::SumDayTime, m_startDayTime);
}

void App::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape) ||
        engine::Input::GetKeyDown(engine::KeyCode::LeftArrow))
        PanelStatus::HideCurPlane();
    if (!IsStart || !FocusStatus) return;
    // Dividing by 1000 makes both sums seconds. With a base of 100, a stamp of 5000 and a time of
    // 12900, elapsed is 7 and the sum 107. Adding to a fixed base keeps rounding from piling up
    // over the frames.
    const std::int64_t elapsed = (NowMs() - loginTime) / 1000;
    sumDayTimeMS = m_startDayTime + elapsed;
    sumAllTimeMS = m_startAllTime + elapsed;
}

void App::OnApplicationFocus(bool hasFocus) {
    FocusStatus = hasFocus;
    engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
    if (hasFocus) {
        // The stamp must be written before LoadTime reads it, or the time spent away would count
        // as play.
        prefs.SetString(PrefKeys::LoginTimeStamp, std::to_string(NowMs()));
        if (IsStart) {
            ClearPeriod();
            LoadTime();
        }
        return;
    }
    prefs.SetString(PrefKeys::SumDayTime, std::to_string(sumDayTimeMS));
    prefs.SetString(PrefKeys::SumAllTime, std::to_string(sumAllTimeMS));
}

int App::DaysSinceFirstLogin() const {
    const engine::Clock& clock = engine::Clock::Current();
    // Compares local calendar dates, not 24-hour spans: from 23:50 to 00:10 counts as one day.
    const auto dayIndex = [&clock](std::int64_t utcMs) {
        const engine::LocalDateTime local = clock.ToLocal(utcMs);
        return engine::DaysFromCivil(local.year, local.month, local.day);
    };
    return static_cast<int>(dayIndex(NowMs()) - dayIndex(firstLoginTime));
}

void App::SendLoadStartMessage() {
    StartCoroutine(RetentionPing());
}

engine::Routine App::RetentionPing() {
    co_await engine::WaitForSecondsRealtime{2};
    for (;;) {
        // Worked out afresh on each round, so a session that runs past midnight reports the new
        // day.
        GameGAEvent::RetainedEvent(DaysSinceFirstLogin());
        co_await engine::WaitForSecondsRealtime{1800};
    }
}
