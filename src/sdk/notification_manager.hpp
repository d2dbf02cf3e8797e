#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The game's wrapper over the device's local notifications. So far only a recording stand-in:
// without a notification service on this machine, the notifications it would hand to the device
// are kept in order, so that tests and tools see what was scheduled.
class NotificationManager {
  public:
    struct Scheduled {
        std::string title;
        std::string text;
        std::int64_t fireAtUtcMs = 0;
        bool repeatsDaily = false;
    };

    static NotificationManager& Instance();

    // Readies the service (nothing to register here); with `cancelPendingNotifications` cancels
    // every notification.
    void Initialize(bool cancelPendingNotifications) {
        if (cancelPendingNotifications) Clear();
    }
    // After `delaySeconds` seconds from now, once.
    void SendNotification(const std::string& title, const std::string& text, int delaySeconds);
    // At a moment (UTC milliseconds); a moment already past is refused with a warning.
    void SendNotificationAt(const std::string& title, const std::string& text,
                            std::int64_t fireAtUtcMs, bool repeatsDaily);
    // Cancels every notification.
    void Clear() { scheduled.clear(); }

    std::vector<Scheduled> scheduled;
};
