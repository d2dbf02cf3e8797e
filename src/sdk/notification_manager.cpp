#include "sdk/notification_manager.hpp"

#include "engine/clock.hpp"
#include "engine/log.hpp"

NotificationManager& NotificationManager::Instance() {
    static NotificationManager instance;
    return instance;
}

void NotificationManager::SendNotification(const std::string& title, const std::string& text,
                                           int delaySeconds) {
    const std::int64_t now = engine::Clock::Current().UtcMilliseconds();
    scheduled.push_back({title, text, now + std::int64_t{delaySeconds} * 1000, false});
}

void NotificationManager::SendNotificationAt(const std::string& title, const std::string& text,
                                             std::int64_t fireAtUtcMs, bool repeatsDaily) {
    if (fireAtUtcMs < engine::Clock::Current().UtcMilliseconds()) {
        engine::LogWarning("发送时间已经过去了,无法发送！");
        return;
    }
    scheduled.push_back({title, text, fireAtUtcMs, repeatsDaily});
}
