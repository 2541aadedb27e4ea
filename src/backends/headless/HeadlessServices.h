#pragma once
#include <vector>

#include "platform/Dispatcher.h"
#include "platform/FileAnalytics.h"
#include "platform/FileNotifications.h"
#include "platform/Haptics.h"
#include "platform/SocialNetwork.h"
#include "backends/headless/EventRecord.h"

namespace platform::headless {

// The file-backed analytics that also records every event it is handed, started or not, so that a
// test or script sees what the consent rule let through.
class HeadlessAnalytics : public FileAnalytics {
public:
    HeadlessAnalytics(EventRecord& record, std::string path) : FileAnalytics(std::move(path)), record_(record) {}
    void initialize(const Keys& keys) override;

protected:
    void deliver(const nlohmann::json& event) override;

private:
    EventRecord& record_;
};

class HeadlessHaptics : public Haptics {
public:
    explicit HeadlessHaptics(EventRecord& record) : record_(record) {}
    void play(HapticPattern pattern, bool fallBackToVibration) override;
    std::vector<HapticPattern> played;

private:
    EventRecord& record_;
};

// The file-backed notifications that also record every call.
class HeadlessNotifications : public FileNotifications {
public:
    HeadlessNotifications(Files& files, Log& log, EventRecord& record)
        : FileNotifications(files, log), record_(record) {}
    void cancelAll() override;
    void registerChannel(const NotificationChannel& channel) override;
    int schedule(const LocalNotification& notification) override;

private:
    EventRecord& record_;
};

// A social network whose initialisation completes on the next frame; its outcome and share outcomes
// are set beforehand.
class HeadlessSocialNetwork : public SocialNetwork {
public:
    HeadlessSocialNetwork(Dispatcher& dispatcher, EventRecord& record) : dispatcher_(dispatcher), record_(record) {}
    bool isInitialized() const override { return initialized_; }
    void initialize(const Settings& settings, std::function<void()> onInitialized,
                    std::function<void(bool)> onHideGame) override;
    void activateApp() override;
    bool isLoggedIn() const override { return loggedIn; }
    void shareLink(const std::string& url, const std::string& title, const std::string& description,
                   std::function<void(const ShareResult&)> onResult) override;
    void logAppEvent(const std::string& name) override;

    bool initializeSucceeds = true;
    bool loggedIn = false;
    ShareResult nextShare;

private:
    Dispatcher& dispatcher_;
    EventRecord& record_;
    bool initialized_ = false;
};

}  // namespace platform::headless
