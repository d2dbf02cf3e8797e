/*
 * Keeps channels and scheduled notifications in one shared record that the static methods reach
 * through TheDevice(). Sending appends to the list and cancelling empties it, while the channels
 * and the id counter stay as they were.
 */
#include "sdk/notification_service.hpp"

#include <utility>

#include "framework/process_static.hpp"

namespace {

struct Device {
    std::vector<NotificationService::Channel> channels;
    std::vector<NotificationService::Notification> scheduled;
    int lastId = 0;
};

Device& TheDevice() {
    static ProcessStatic<Device> device;
    return device;
}

}  // namespace

void NotificationService::RegisterChannel(const Channel& channel) {
    TheDevice().channels.push_back(channel);
}

int NotificationService::Send(Notification notification) {
    Device& device = TheDevice();
    device.scheduled.push_back(std::move(notification));
    // Ids start at 1 and keep rising after CancelAll, so an id is not a position in Scheduled().
    return ++device.lastId;
}

void NotificationService::CancelAll() {
    TheDevice().scheduled.clear();
}

const std::vector<NotificationService::Channel>& NotificationService::Channels() {
    return TheDevice().channels;
}

const std::vector<NotificationService::Notification>& NotificationService::Scheduled() {
    return TheDevice().scheduled;
}
