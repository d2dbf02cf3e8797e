// The wrapper over the device's local notifications, over the recorder that stands in for the
// device.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>

#include "engine/clock.hpp"
#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/log.hpp"
#include "framework/process_static.hpp"
#include "sdk/notification_manager.hpp"
#include "sdk/notification_service.hpp"

namespace {

using std::chrono::seconds;
constexpr std::int64_t kNow = 1'750'000'000'000;

class Notifications : public ::testing::Test {
  protected:
    void SetUp() override { ProcessStatics::ResetAll(); }
    void TearDown() override { ProcessStatics::ResetAll(); }

    engine::ManualClock clock{kNow, "UTC"};
    engine::ScopedClock installed{clock};
    engine::Engine engine;
};

// One channel, registered by the first Initialize; Initialize(true) cancels whatever is
// scheduled every time, Initialize(false) nothing.
TEST_F(Notifications, TheChannelIsRegisteredOnceAndTrueCancelsEveryTime) {
    NotificationManager& notices = NotificationManager::Instance();
    EXPECT_EQ(notices.gameObject().name(), "NotificationManager");
    notices.Initialize(true);
    notices.SendNotification("t", "m", seconds(5));
    notices.Initialize(false);
    EXPECT_EQ(NotificationService::Scheduled().size(), 1u);
    notices.Initialize(true);
    EXPECT_TRUE(NotificationService::Scheduled().empty());
    ASSERT_EQ(NotificationService::Channels().size(), 1u);
    const NotificationService::Channel& channel = NotificationService::Channels()[0];
    EXPECT_EQ(channel.id, "channel_id");
    EXPECT_EQ(channel.name, "Default Channel");
    EXPECT_EQ(channel.description, "Generic notifications");
    EXPECT_EQ(channel.importance, 4);
    EXPECT_FALSE(notices.AppWasOpenFromNotification()) << "started from its icon";
}

// The delay counts from now; icons are set only with a small icon (the large one with it, even
// when absent), the data only when given; a moment already past is refused with a warning.
TEST_F(Notifications, FieldsAreSetOnlyWhenGivenAndAPastMomentIsRefused) {
    NotificationManager& notices = NotificationManager::Instance();
    notices.SendNotification("a", "b", seconds(90));
    notices.SendNotification("c", "d", seconds(1), std::string(), std::nullopt, std::string("x"),
                             std::chrono::hours(24));
    const auto at = [](std::int64_t ms) {
        return NotificationManager::Moment(std::chrono::milliseconds(ms));
    };
    notices.SendNotification("e", "f", at(kNow));  // now is not past
    engine::Logger::ClearConsole();
    notices.SendNotification("g", "h", at(kNow - 1));
    EXPECT_TRUE(engine::Logger::ConsoleContains("发送时间已经过去了,无法发送！",
                                                engine::LogLevel::Warning));

    const auto& sent = NotificationService::Scheduled();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].channel, "channel_id");
    EXPECT_EQ(sent[0].fireAtUtcMs, kNow + 90'000);
    EXPECT_FALSE(sent[0].smallIcon);
    EXPECT_FALSE(sent[0].largeIcon);
    EXPECT_FALSE(sent[0].intentData);
    EXPECT_FALSE(sent[0].repeatInterval);
    EXPECT_EQ(sent[1].smallIcon, "");
    EXPECT_FALSE(sent[1].largeIcon);
    EXPECT_EQ(sent[1].intentData, "x");
    EXPECT_EQ(sent[1].repeatInterval, seconds(86'400));
    EXPECT_EQ(sent[2].fireAtUtcMs, kNow);
    engine::Logger::ClearConsole();
}

}  // namespace
