#pragma once
#include <string>
#include <vector>

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Notifications.h"

namespace platform {

// Local notifications for builds without an operating-system service: the channels and the
// scheduled notifications are kept in a file of the data folder, so they outlive the process as
// the system's would, and nothing is ever shown.
class FileNotifications : public Notifications {
public:
    struct Scheduled {
        int id = 0;
        LocalNotification notification;
    };
    static constexpr const char* kFileName = "notifications.json";

    // Reads what an earlier run left. A file it cannot take (too large, too deep, no JSON, values of
    // the wrong kind) is kept aside as `notifications.json.damaged-<n>`, with a warning naming it, and
    // counts as none; the next change writes a new one.
    FileNotifications(Files& files, Log& log);

    void cancelAll() override;
    void registerChannel(const NotificationChannel& channel) override;
    int schedule(const LocalNotification& notification) override;

    const std::vector<Scheduled>& scheduled() const { return scheduled_; }
    const std::vector<NotificationChannel>& channels() const { return channels_; }

private:
    void read();
    // Why the file's content cannot be taken; empty when it was.
    std::string take(const std::string& text);
    void write();

    Files& files_;
    Log& log_;
    std::string path_;
    std::vector<NotificationChannel> channels_;
    std::vector<Scheduled> scheduled_;
    int nextId_ = 1;
};

}  // namespace platform
