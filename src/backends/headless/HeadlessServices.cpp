/*
 * Stands in for the analytics, haptics, notification and social services, writing what they are
 * asked into one shared EventRecord. Analytics and notifications also do the file-backed work of
 * their base classes, while haptics and the social network have no effect outside the process.
 * Social answers go through the dispatcher, so callers get them after their own call has returned.
 */
#include "backends/headless/HeadlessServices.h"

#include "platform/WallClock.h"

namespace platform::headless {

void HeadlessAnalytics::initialize(const Keys& keys) {
    FileAnalytics::initialize(keys);
    // The keys stay out of the record: it is printed by the driver.
    record_.add({{"kind", "analytics"}, {"type", "initialize"}});
}

void HeadlessAnalytics::deliver(const nlohmann::json& event) {
    // The order of merging matters: update() overwrites equal keys, so an event with its own
    // "kind" would replace "analytics", while "started" is set last and wins over the event's. The
    // base class gets the event without these additions.
    nlohmann::json recorded = {{"kind", "analytics"}};
    recorded.update(event);
    recorded["started"] = started();
    record_.add(std::move(recorded));
    FileAnalytics::deliver(event);
}

void HeadlessHaptics::play(HapticPattern pattern, bool fallBackToVibration) {
    played.push_back(pattern);
    record_.add({{"kind", "haptic"}, {"pattern", hapticPatternName(pattern)}, {"fallback", fallBackToVibration}});
}

void HeadlessNotifications::cancelAll() {
    FileNotifications::cancelAll();
    record_.add({{"kind", "notification"}, {"call", "cancelAll"}});
}

void HeadlessNotifications::registerChannel(const NotificationChannel& channel) {
    FileNotifications::registerChannel(channel);
    record_.add({{"kind", "notification"}, {"call", "channel"}, {"id", channel.id}, {"name", channel.name}});
}

int HeadlessNotifications::schedule(const LocalNotification& n) {
    // The base class runs first because the record needs the id it gives out.
    const int id = FileNotifications::schedule(n);
    record_.add({{"kind", "notification"},
                 {"call", "schedule"},
                 {"id", id},
                 {"title", n.title},
                 {"text", n.text},
                 {"channel", n.channelId},
                 {"fireSeconds", n.fireTimeTicks / WallClock::kTicksPerSecond}});
    return id;
}

void HeadlessSocialNetwork::initialize(const Settings&, std::function<void()> onInitialized,
                                       std::function<void(bool)>) {
    record_.add({{"kind", "social"}, {"call", "initialize"}});
    // The task uses this object, which must still exist when the dispatcher runs it. Settings and
    // the hide-game callback are ignored.
    dispatcher_.post([this, cb = std::move(onInitialized)] {
        // Read when the task runs, so a test may still change initializeSucceeds after calling
        // initialize. The callback comes on failure too, and isInitialized() tells the two apart.
        initialized_ = initializeSucceeds;
        if (cb) cb();
    });
}

void HeadlessSocialNetwork::activateApp() { record_.add({{"kind", "social"}, {"call", "activateApp"}}); }

void HeadlessSocialNetwork::shareLink(const std::string& url, const std::string& title,
                                      const std::string& description,
                                      std::function<void(const ShareResult&)> onResult) {
    record_.add({{"kind", "social"}, {"call", "shareLink"}, {"url", url}, {"title", title}, {"description", description}});
    // Unlike the initialisation outcome, the share result is copied at the call; setting nextShare
    // afterwards touches later shares alone.
    dispatcher_.post([result = nextShare, cb = std::move(onResult)] {
        if (cb) cb(result);
    });
}

void HeadlessSocialNetwork::logAppEvent(const std::string& name) {
    record_.add({{"kind", "social"}, {"call", "appEvent"}, {"name", name}});
}

}  // namespace platform::headless
