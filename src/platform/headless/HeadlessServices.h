/*
 * Declares in-memory versions of four platform services whose calls can be inspected afterwards.
 * They hold an EventRecord by reference, so it must outlive them, and sharing one puts their
 * entries in a common order. Beside the record, public members keep typed copies of what was
 * asked, or hold settings such as nextShare that must be in place before the call they answer.
 */
#pragma once
#include <vector>

#include "platform/Analytics.h"
#include "platform/Dispatcher.h"
#include "platform/Haptics.h"
#include "platform/Notifications.h"
#include "platform/SocialNetwork.h"
#include "platform/headless/EventRecord.h"

namespace platform::headless {

// Analytics that records every event it is handed, and whether it had been started.
class HeadlessAnalytics : public Analytics {
public:
    explicit HeadlessAnalytics(EventRecord& record) : record_(record) {}
    void initialize() override;
    bool started() const override { return started_; }
    void progression(ProgressionStatus status, const std::string& name, int score) override;
    void design(const std::string& name) override;
    void design(const std::string& name, float value) override;
    void resource(ResourceFlow flow, const std::string& currency, float amount, const std::string& itemType,
                  const std::string& itemId) override;
    void customDimension01(const std::string& value) override;

private:
    // Adds the started flag to an event and passes it on to the record; new event types should go
    // through here to carry it.
    void add(nlohmann::json event);
    EventRecord& record_;
    // Turned on by initialize() and not turned off again.
    bool started_ = false;
};

// Keeps each pattern in played and writes its name to the record, without driving any device.
class HeadlessHaptics : public Haptics {
public:
    explicit HeadlessHaptics(EventRecord& record) : record_(record) {}
    void play(HapticPattern pattern, bool fallBackToVibration) override;
    std::vector<HapticPattern> played;

private:
    EventRecord& record_;
};

// Keeps channels and notifications in lists without delivering anything, so a fire time that
// passes has no effect.
class HeadlessNotifications : public Notifications {
public:
    explicit HeadlessNotifications(EventRecord& record) : record_(record) {}
    void cancelAll() override;
    void registerChannel(const NotificationChannel& channel) override;
    int schedule(const LocalNotification& notification) override;

    std::vector<NotificationChannel> channels;
    // What was scheduled since the last cancelAll(). The ids that schedule() returned are not
    // stored with the entries.
    std::vector<LocalNotification> scheduled;
    int cancelAllCalls = 0;

private:
    EventRecord& record_;
    // The id the next schedule() returns: 1 for the first, 2 for the second, and so on.
    int nextId_ = 1;
};

// A social network whose initialisation completes on the next frame; share outcomes are set beforehand.
class HeadlessSocialNetwork : public SocialNetwork {
public:
    HeadlessSocialNetwork(Dispatcher& dispatcher, EventRecord& record) : dispatcher_(dispatcher), record_(record) {}
    bool isInitialized() const override { return initialized_; }
    void initialize(std::function<void()> onInitialized, std::function<void(bool)> onHideGame) override;
    void activateApp() override;
    bool isLoggedIn() const override { return loggedIn; }
    void shareLink(const std::string& url, const std::string& title, const std::string& description,
                   std::function<void(const ShareResult&)> onResult) override;
    void logAppEvent(const std::string& name) override;

    // Set from outside; neither initialize() nor activateApp() changes it.
    bool loggedIn = false;
    ShareResult nextShare;

private:
    Dispatcher& dispatcher_;
    EventRecord& record_;
    bool initialized_ = false;
};

}  // namespace platform::headless
