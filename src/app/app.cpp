/*
 * Measures play time by difference: a period begins at loginTime, and each counted frame sets the
 * sums to the values stored before the period plus the whole seconds since then. Nothing is
 * counted before AppStart. Losing focus stores the sums and schedules the reminders; regaining it
 * stamps a new period and reloads those sums, which leaves the time away out. The day's sum is
 * kept in App, the total in ProcessState.
 */
#include "app/app.hpp"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdint>
#include <string>

#include "app/game_manager.hpp"
#include "data/data_center.hpp"
#include "data/language_manager.hpp"
#include "engine/clock.hpp"
#include "engine/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/log.hpp"
#include "engine/preference_store.hpp"
#include "framework/pref_keys.hpp"
#include "framework/saturating.hpp"
#include "framework/stored_number.hpp"
#include "game/packed_date_time.hpp"
#include "game/process_state.hpp"
#include "game/time_manager.hpp"
#include "game/world_context.hpp"
#include "rewards/roulette_manager.hpp"
#include "sdk/game_ga_event.hpp"
#include "sdk/notification_manager.hpp"
#include "ui/panel_status.hpp"
#include "venues/arrival/vault.hpp"

namespace {

std::int64_t NowMs() {
    return engine::Clock::Current().UtcMilliseconds();
}

// Time stamps before this (2000-01-01) are damage, not a player's login.
constexpr std::int64_t kEarliestStampMs = 946'684'800'000;

constexpr int kNoon = 12;
constexpr int kEvening = 19;
constexpr std::int64_t kDayMs = 86'400'000;

// The next moment, later than now, at which the local clock shows `hour`:00:00; a change of the
// zone's offset in between (summer time) moves it with the clock.
NotificationManager::Moment NextLocalHour(int hour) {
    // At 10:30 local time noon is now - 10.5 h + 12 h, so 1.5 h ahead. At 13:00 the same sum lies
    // an hour back, and the second try adds a day: 23 h ahead.
    const engine::Clock& clock = engine::Clock::Current();
    const std::int64_t now = clock.UtcMilliseconds();
    const engine::LocalDateTime local = clock.ToLocal(now);
    const std::int64_t sinceMidnight =
        ((local.hour * 60 + local.minute) * 60 + local.second) * 1000LL + local.millisecond;
    // Shifts a moment by the difference between the offset now and the offset then. If the clock
    // goes from +1 h to +2 h in between, the moment comes one hour earlier, so the local clock
    // still shows the wanted hour.
    const auto onTheClock = [&](std::int64_t at) {
        return at + (local.utcOffsetSeconds - clock.ToLocal(at).utcOffsetSeconds) * 1000LL;
    };
    std::int64_t at = onTheClock(now - sinceMidnight + hour * 3'600'000LL);
    if (at <= now) at = onTheClock(now - sinceMidnight + hour * 3'600'000LL + kDayMs);
    return NotificationManager::Moment(std::chrono::milliseconds(at));
}

}  // namespace

void App::Awake() {
    engine::Engine::Current().scenes().DontDestroyOnLoad(gameObject());
    NotificationManager::Instance().Initialize(true);
}

void App::AppStart() {
    // A second call would reload the period in the middle of the run, so it returns at once.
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
    ProcessState::Current().sumAllTimeMS = 0;
}

void App::LoadTime() {
    engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
    const auto first = PackedDateTime::ReadStoredPast(PrefKeys::FirstLoginTime);
    firstLoginTime = first ? *first : NowMs();
    // With no stamp stored the period begins now, and the stamp is written at once for later loads
    // to find.
    if (prefs.GetString(PrefKeys::LoginTimeStamp).empty()) {
        loginTime = NowMs();
        prefs.SetString(PrefKeys::LoginTimeStamp, std::to_string(loginTime));
        return;
    }
    // One reading of the clock is passed both as the fallback and as the latest stamp, so the two
    // cannot differ.
    const std::int64_t now = NowMs();
    loginTime = StoredNumber::ReadIntText(PrefKeys::LoginTimeStamp, now, kEarliestStampMs, now);
    m_startAllTime = StoredNumber::ReadIntText(PrefKeys::SumAllTime, m_startAllTime, 0, INT64_MAX);
    m_startDayTime = StoredNumber::ReadIntText(PrefKeys::SumDayTime, m_startDayTime, 0, INT64_MAX);
}

void App::Update() {
    // Stands before the test below, so the keys also work while the play-time clock is not
    // running.
    if (engine::Input::GetKeyDown(engine::KeyCode::Back) ||
        engine::Input::GetKeyDown(engine::KeyCode::LeftArrow))
        PanelStatus::HideCurPlane();
    if (!IsStart || !FocusStatus) return;
    // Whole seconds: 90,500 ms give 90, and with 600 stored the sum is 690. It is added to the
    // stored base, not to the last frame's sum, so no second is counted twice.
    const std::int64_t elapsed = (NowMs() - loginTime) / 1000;
    // The stored base may be as large as INT64_MAX, where a plain addition would overflow.
    sumDayTimeMS = SaturatingAdd(m_startDayTime, elapsed);
    ProcessState::Current().sumAllTimeMS = SaturatingAdd(m_startAllTime, elapsed);
}

void App::OnApplicationFocus(bool hasFocus) {
    FocusStatus = hasFocus;
    engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
    if (hasFocus) {
        // Must come before LoadTime, which reads this stamp back as loginTime; with the old stamp
        // the time away would count as play.
        prefs.SetString(PrefKeys::LoginTimeStamp, std::to_string(NowMs()));
        if (IsStart) {
            ClearPeriod();
            LoadTime();
        }
        return;
    }
    // These are the sums of the last counted frame, and the next focus gain reads them back as its
    // base.
    prefs.SetString(PrefKeys::SumDayTime, std::to_string(sumDayTimeMS));
    prefs.SetString(PrefKeys::SumAllTime, std::to_string(ProcessState::Current().sumAllTimeMS));
    NotificationMsgs();
}

void App::NotificationMsgs() {
    NotificationManager& notices = NotificationManager::Instance();
    // Comes first, or the reminders of an earlier focus loss would stay beside the new ones.
    notices.Clear();
    const StartConfig& texts = DataCenter::Instance().Ltext.startConfig;
    const LanguageManager& language = LanguageManager::Instance();
    // Every reminder names the empty icon and carries empty data.
    const std::string none;
    const auto after = [&](const NotificationMsg& msg, int seconds) {
        notices.SendNotification(language.GetNewLanguage(msg.title),
                                 language.GetNewLanguage(msg.message),
                                 std::chrono::seconds(seconds), none, none, none);
    };
    const auto daily = [&](const NotificationMsg& msg, int hour) {
        notices.SendNotification(language.GetNewLanguage(msg.title),
                                 language.GetNewLanguage(msg.message), NextLocalHour(hour), none,
                                 none, none, std::chrono::hours(24));
    };
    engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
    const int world = WorldContext::StoredWorld();
    // May be null; the reminders that need its offline settings are then left out and the others
    // still go out.
    const GameData* data = DataCenter::Instance().gd.get();
    after(texts.offlineSecTips, texts.offlineNotificationSec);
    if (prefs.GetInt(PrefKeys::NewbieGuide(world)) == 1 && data)
        after(texts.offlineMaxTimeTips, data->offlineConfig.offlineMaxSeconds);
    daily(texts.onClock12Tips, kNoon);
    daily(texts.onClock19Tips, kEvening);
    // The countdown and the open flag of the stored world's own crematorium area: a world without
    // one, or whose area is open, has no reminder.
    if (StoredNumber::ReadInt(PrefKeys::CrematoriumUnlock(world), 0, 0, 1) != 1) {
        const int unlockIn =
            StoredNumber::ReadInt(PrefKeys::CrematoriumUnlockTime(world), 0, 0, INT_MAX);
        if (unlockIn > 0) after(texts.cremationUnlockTips, unlockIn);
    }
    // The reminders below read objects of the running world scene, so they are tied to it; the
    // ones above need only stored values and texts.
    if (!IsOnGameScene) return;
    const GameManager* game = engine::FindObjectOfType<GameManager>();
    const Vault* vault = engine::FindObjectOfType<Vault>();
    if (game && !game->context().newbieGuide && vault && data) {
        // The fraction of a second is dropped before the minimum is added: 90.7 and 60 give 150.
        const int full = static_cast<int>(std::floor(vault->MaxOfflineGratuityTime())) +
                         data->offlineConfig.offlineMinSeconds;
        if (full > 0) after(texts.gratuityMaxTips, full);
    }
    // Counted from now: the roulette reads its clock only while a countdown shows.
    const RouletteManager* roulette = RouletteManager::Instance();
    if (roulette && roulette->OpenUI) {
        // Kept in 64 bits and cut to INT_MAX below, because the reminder takes its delay as an
        // int. A wait of zero or less means the spin is already due and sends nothing.
        const std::int64_t wait = roulette->NextSpinTime - RouletteManager::NowSeconds();
        if (wait > 0)
            after(texts.RouletteCDTips, static_cast<int>(std::min<std::int64_t>(wait, INT_MAX)));
    }
}

int App::DaysSinceFirstLogin() const {
    // Subtracts day numbers, not elapsed time: a first launch at 23:50 and a call at 00:10 are 20
    // minutes apart but count as 1 day.
    return static_cast<int>(TimeManager::LocalDay(NowMs()) - TimeManager::LocalDay(firstLoginTime));
}

void App::SendLoadStartMessage() {
    // The app lives across world scenes: one ping routine for the whole run.
    if (retentionPingStarted_) return;
    retentionPingStarted_ = true;
    StartCoroutine(RetentionPing());
}

engine::Routine App::RetentionPing() {
    co_await engine::WaitForSecondsRealtime{2};
    // The loop has no end of its own. The days are worked out again for each ping, so a run that
    // passes midnight reports the new number.
    for (;;) {
        GameGAEvent::RetainedEvent(DaysSinceFirstLogin());
        co_await engine::WaitForSecondsRealtime{1800};
    }
}
