#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "framework/singleton_auto_mono.hpp"

// The game's wrapper over the device's local notifications: one channel ("channel_id"),
// notifications after a delay or at a moment with an optional repeat, cancelling all, and the
// data of the notification that opened the app. It lives on its own scene object, made on first
// use and kept across scene loads.
class NotificationManager : public SingletonAutoMono<NotificationManager> {
  public:
    static constexpr const char* channelID = "channel_id";

    using Moment = std::chrono::sys_time<std::chrono::milliseconds>;  // UTC
    using Repeat = std::optional<std::chrono::seconds>;

    void Awake() override;

    // On the first call registers the channel; on every call with `cancelPendingNotifications`
    // cancels every notification.
    void Initialize(bool cancelPendingNotifications);
    // At now + `timeDelayFromNow`. Icons are set only when `smallIcon` is given (the large one
    // with it), the intent data only when `customData` is.
    void SendNotification(const std::string& title, const std::string& text,
                          std::chrono::seconds timeDelayFromNow,
                          const std::optional<std::string>& smallIcon = std::nullopt,
                          const std::optional<std::string>& largeIcon = std::nullopt,
                          const std::optional<std::string>& customData = std::nullopt,
                          Repeat repeatInterval = std::nullopt);
    // At `timeSend`; a moment earlier than now is refused with a warning.
    void SendNotification(const std::string& title, const std::string& text, Moment timeSend,
                          const std::optional<std::string>& smallIcon = std::nullopt,
                          const std::optional<std::string>& largeIcon = std::nullopt,
                          const std::optional<std::string>& customData = std::nullopt,
                          Repeat repeatInterval = std::nullopt);
    // Cancels every notification, scheduled or shown.
    void Clear();
    // The intent data of the notification that opened the app; none when it was not opened from
    // one.
    std::optional<std::string> AppWasOpenFromNotification() const;

    bool initialized = false;

  private:
    void Send(const std::string& title, const std::string& text, std::int64_t fireAtUtcMs,
              const std::optional<std::string>& smallIcon,
              const std::optional<std::string>& largeIcon,
              const std::optional<std::string>& customData, Repeat repeatInterval);
};
