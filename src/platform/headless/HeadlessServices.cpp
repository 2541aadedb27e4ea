/*
 * Turns calls to the analytics, haptics, notification and social services into JSON entries in a
 * shared EventRecord. Analytics events other than initialize pass through a private add that
 * stamps them with the started state; the other services write to the record directly, and some
 * also keep typed copies in public lists. Only the social network answers through callbacks, which
 * it posts to the dispatcher instead of running them inside the request.
 */
#include "platform/headless/HeadlessServices.h"

#include "platform/Dispatcher.h"

namespace platform::headless {

namespace {
const char* statusName(ProgressionStatus s) {
    switch (s) {
        case ProgressionStatus::Start: return "start";
        case ProgressionStatus::Complete: return "complete";
        case ProgressionStatus::Fail: return "fail";
    }
    // Reached by a value the switch does not name. With no default case, a compiler can warn when
    // the enum gains a status.
    return "start";
}
}  // namespace

void HeadlessAnalytics::add(nlohmann::json event) {
    // Stamped as the event is handed over, so events sent before initialize() can be told apart by
    // a false here.
    event["started"] = started_;
    record_.add(std::move(event));
}

void HeadlessAnalytics::initialize() {
    started_ = true;
    // Goes past add(), so this entry carries no started field.
    record_.add({{"kind", "analytics"}, {"type", "initialize"}});
}

void HeadlessAnalytics::progression(ProgressionStatus status, const std::string& name, int score) {
    add({{"kind", "analytics"}, {"type", "progression"}, {"status", statusName(status)}, {"name", name}, {"score", score}});
}

void HeadlessAnalytics::design(const std::string& name) {
    add({{"kind", "analytics"}, {"type", "design"}, {"name", name}});
}

void HeadlessAnalytics::design(const std::string& name, float value) {
    add({{"kind", "analytics"}, {"type", "design"}, {"name", name}, {"value", value}});
}

void HeadlessAnalytics::resource(ResourceFlow flow, const std::string& currency, float amount,
                                 const std::string& itemType, const std::string& itemId) {
    add({{"kind", "analytics"},
         {"type", "resource"},
         {"flow", flow == ResourceFlow::Source ? "source" : "sink"},
         {"currency", currency},
         {"amount", amount},
         {"itemType", itemType},
         {"itemId", itemId}});
}

void HeadlessAnalytics::customDimension01(const std::string& value) {
    add({{"kind", "analytics"}, {"type", "dimension01"}, {"value", value}});
}

void HeadlessHaptics::play(HapticPattern pattern, bool fallBackToVibration) {
    played.push_back(pattern);
    record_.add({{"kind", "haptic"}, {"pattern", hapticPatternName(pattern)}, {"fallback", fallBackToVibration}});
}

void HeadlessNotifications::cancelAll() {
    ++cancelAllCalls;
    // Only the pending list is emptied: channels stay registered and nextId_ keeps counting, so an
    // id is not given out again after a cancel.
    scheduled.clear();
    record_.add({{"kind", "notification"}, {"call", "cancelAll"}});
}

void HeadlessNotifications::registerChannel(const NotificationChannel& channel) {
    channels.push_back(channel);
    record_.add({{"kind", "notification"}, {"call", "channel"}, {"id", channel.id}, {"name", channel.name}});
}

int HeadlessNotifications::schedule(const LocalNotification& n) {
    scheduled.push_back(n);
    // Ten million ticks make one second, so a time of 50'000'000 ticks is recorded as fireSeconds
    // 5.
    record_.add({{"kind", "notification"},
                 {"call", "schedule"},
                 {"title", n.title},
                 {"text", n.text},
                 {"channel", n.channelId},
                 {"fireSeconds", n.fireTimeTicks / 10'000'000}});
    return nextId_++;
}

void HeadlessSocialNetwork::initialize(std::function<void()> onInitialized, std::function<void(bool)> onHideGame) {
    record_.add({{"kind", "social"}, {"call", "initialize"}});
    (void)onHideGame;
    // isInitialized() stays false until the dispatcher runs this, and turns true before the
    // callback, which may therefore rely on it. The lambda holds this, so the object must still
    // exist when it runs.
    dispatcher_.post([this, cb = std::move(onInitialized)] {
        initialized_ = true;
        if (cb) cb();
    });
}

void HeadlessSocialNetwork::activateApp() { record_.add({{"kind", "social"}, {"call", "activateApp"}}); }

void HeadlessSocialNetwork::shareLink(const std::string& url, const std::string& title,
                                      const std::string& description,
                                      std::function<void(const ShareResult&)> onResult) {
    record_.add({{"kind", "social"}, {"call", "shareLink"}, {"url", url}, {"title", title}, {"description", description}});
    // nextShare is copied during the call, so changing it afterwards does not alter an answer
    // already on its way.
    dispatcher_.post([result = nextShare, cb = std::move(onResult)] {
        if (cb) cb(result);
    });
}

void HeadlessSocialNetwork::logAppEvent(const std::string& name) {
    record_.add({{"kind", "social"}, {"call", "appEvent"}, {"name", name}});
}

}  // namespace platform::headless
