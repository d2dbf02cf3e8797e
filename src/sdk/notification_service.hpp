#pragma once

// Our stand-in for the device's local-notification service, which this platform does not have: a
// recorder of the channels registered and the notifications scheduled, in order, that cancels
// them all on request. Like the device's, it outlives the app's objects; nothing here starts the
// app from a notification.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class NotificationService {
  public:
    struct Channel {
        std::string id;
        std::string name;
        std::string description;
        int importance = 0;
    };
    struct Notification {
        std::string channel;
        std::string title;
        std::string text;
        std::int64_t fireAtUtcMs = 0;
        std::optional<std::string> smallIcon;  // unset: the service's own
        std::optional<std::string> largeIcon;
        std::optional<std::string> intentData;
        std::optional<std::chrono::seconds> repeatInterval;  // unset: fires once
    };

    static void RegisterChannel(const Channel& channel);
    // Gives the id of the scheduled notification.
    static int Send(Notification notification);
    // Cancels every notification, scheduled or shown.
    static void CancelAll();
    // The intent data of the notification that opened the app; none when it was not opened from
    // one, as always here.
    static std::optional<std::string> LaunchIntentData() { return std::nullopt; }

    // ---- inspection ----
    static const std::vector<Channel>& Channels();
    static const std::vector<Notification>& Scheduled();
};
