#include "sdk/notification_manager.hpp"

#include "engine/log.hpp"

NotificationManager& NotificationManager::Instance() {
    static NotificationManager instance;
    return instance;
}

void NotificationManager::Initialize(bool cancelPendingNotifications) {
    initialized = true;
    if (cancelPendingNotifications) Clear();
}

void NotificationManager::SendNotification(const std::string& title, const std::string& text,
                                           int delaySeconds) {
    const std::int64_t now = engine::Clock::Current().UtcMilliseconds();
    scheduled.push_back({title, text, now + std::int64_t{delaySeconds} * 1000, false});
}

void NotificationManager::SendNotification(const std::string& title, const std::string& text,
                                           const engine::LocalDateTime& when, bool repeatsDaily) {
    const std::int64_t wall =
        ((engine::DaysFromCivil(when.year, when.month, when.day) * 24 + when.hour) * 60 +
         when.minute) *
            60000LL +
        when.second * 1000LL + when.millisecond;
    const std::int64_t at = wall - std::int64_t{when.utcOffsetSeconds} * 1000;
    if (at < engine::Clock::Current().UtcMilliseconds()) {
        engine::LogWarning("发送时间已经过去了,无法发送！");
        return;
    }
    scheduled.push_back({title, text, at, repeatsDaily});
}
