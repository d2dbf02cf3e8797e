/*
 * Schedules notifications by turning a delay or a moment into one absolute time in UTC
 * milliseconds and handing a filled record to the notification service. Both public send forms
 * meet in Send, which stamps each record with the channel that Initialize registers, so Initialize
 * belongs before the first send. Data attached to a notification is the counterpart of what the
 * launch query returns.
 */
#include "sdk/notification_manager.hpp"

#include <cstdint>
#include <utility>

#include "engine/clock.hpp"
#include "engine/engine.hpp"
#include "engine/scene.hpp"
#include "framework/log.hpp"
#include "sdk/notification_service.hpp"

namespace {

constexpr int kImportanceHigh = 4;

std::int64_t NowUtcMs() {
    return engine::Clock::Current().UtcMilliseconds();
}

}  // namespace

void NotificationManager::Awake() {
    engine::Engine::Current().scenes().DontDestroyOnLoad(gameObject());
}

void NotificationManager::Initialize(bool cancelPendingNotifications) {
    // The channel is registered once per object, but a later call can still clear the pending
    // notifications.
    if (!initialized) {
        NotificationService::RegisterChannel(
            {channelID, "Default Channel", "Generic notifications", kImportanceHigh});
        initialized = true;
    }
    if (cancelPendingNotifications) Clear();
}

void NotificationManager::SendNotification(const std::string& title, const std::string& text,
                                           std::chrono::seconds timeDelayFromNow,
                                           const std::optional<std::string>& smallIcon,
                                           const std::optional<std::string>& largeIcon,
                                           const std::optional<std::string>& customData,
                                           Repeat repeatInterval) {
    // The delay becomes milliseconds to match the clock: 90 seconds adds 90000 to the present
    // time.
    const auto delay = std::chrono::duration_cast<std::chrono::milliseconds>(timeDelayFromNow);
    Send(title, text, NowUtcMs() + delay.count(), smallIcon, largeIcon, customData, repeatInterval);
}

void NotificationManager::SendNotification(const std::string& title, const std::string& text,
                                           Moment timeSend,
                                           const std::optional<std::string>& smallIcon,
                                           const std::optional<std::string>& largeIcon,
                                           const std::optional<std::string>& customData,
                                           Repeat repeatInterval) {
    // The bare count is compared with UTC milliseconds, so Moment has to tick in milliseconds from
    // the same epoch as the clock.
    const std::int64_t at = timeSend.time_since_epoch().count();
    // A moment equal to the present still goes out; only an earlier one is dropped, with a warning
    // and no error for the caller.
    if (at < NowUtcMs()) {
        Log::Warn("发送时间已经过去了,无法发送！");
        return;
    }
    Send(title, text, at, smallIcon, largeIcon, customData, repeatInterval);
}

void NotificationManager::Send(const std::string& title, const std::string& text,
                               std::int64_t fireAtUtcMs,
                               const std::optional<std::string>& smallIcon,
                               const std::optional<std::string>& largeIcon,
                               const std::optional<std::string>& customData,
                               Repeat repeatInterval) {
    NotificationService::Notification notification;
    notification.channel = channelID;
    notification.title = title;
    notification.text = text;
    notification.repeatInterval = repeatInterval;
    // The large icon is taken over only together with a small one; given alone, it is left out of
    // the record.
    if (smallIcon) {
        notification.smallIcon = smallIcon;
        notification.largeIcon = largeIcon;
    }
    // Carried as intent data, the kind that AppWasOpenFromNotification asks the service for after
    // a launch.
    notification.intentData = customData;
    notification.fireAtUtcMs = fireAtUtcMs;
    // The record is given away here, so every field has to be set before this line.
    NotificationService::Send(std::move(notification));
}

void NotificationManager::Clear() {
    // Cancels through the service as a whole, not just what this object has sent.
    NotificationService::CancelAll();
}

std::optional<std::string> NotificationManager::AppWasOpenFromNotification() const {
    return NotificationService::LaunchIntentData();
}
