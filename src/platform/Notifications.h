#pragma once
#include <cstdint>
#include <string>

namespace platform {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    enum class Importance { Low, Default, High } importance = Importance::Default;
    bool bypassDoNotDisturb = false, badge = false, lights = false, vibration = false;
    int lockScreenVisibility = 0;  // 0: private
};

// A notification with the app's default icon and every other property at the service's default.
struct LocalNotification {
    std::string title;
    std::string text;
    std::string channelId;
    int64_t fireTimeTicks = 0;  // the device's local time, 100-ns ticks since 0001-01-01
};

// The operating system's local-notification service.
class Notifications {
public:
    virtual ~Notifications() = default;
    // Cancels the app's notifications, pending and shown.
    virtual void cancelAll() = 0;
    virtual void registerChannel(const NotificationChannel& channel) = 0;
    // Returns the service's id for the scheduled notification.
    virtual int schedule(const LocalNotification& notification) = 0;
};

}  // namespace platform
