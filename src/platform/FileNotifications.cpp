/*
 * Keeps notification channels and scheduled reminders in memory and mirrors them in one JSON file.
 * The constructor loads that file through read() and take(); cancelAll(), registerChannel() and
 * schedule() each change the lists and then rewrite the whole file, so a restart resumes from the
 * last change that reached the disk. Nothing here acts on a fire time.
 */
#include "platform/FileNotifications.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "base/BoundedJson.h"
#include "base/JsonNumbers.h"
#include "platform/KeepAside.h"

namespace platform {

using nlohmann::json;

namespace {

json toJson(const NotificationChannel& c) {
    return {{"id", c.id},
            {"name", c.name},
            {"description", c.description},
            {"importance", int(c.importance)},
            {"bypassDoNotDisturb", c.bypassDoNotDisturb},
            {"badge", c.badge},
            {"lights", c.lights},
            {"vibration", c.vibration},
            {"lockScreenVisibility", c.lockScreenVisibility}};
}

NotificationChannel channelFrom(const json& j) {
    NotificationChannel c;
    // The id is the one required field: at() throws when it is missing, which makes take() refuse
    // the whole file.
    c.id = j.at("id").get<std::string>();
    c.name = j.value("name", "");
    c.description = j.value("description", "");
    const int importance = integerOr(j, "importance", int(NotificationChannel::Importance::Default));
    // The number must name an enumerator before the cast: 0 to 2 are taken, while a 7 leaves the
    // channel at Default.
    if (importance >= 0 && importance <= int(NotificationChannel::Importance::High))
        c.importance = NotificationChannel::Importance(importance);
    c.bypassDoNotDisturb = j.value("bypassDoNotDisturb", false);
    c.badge = j.value("badge", false);
    c.lights = j.value("lights", false);
    c.vibration = j.value("vibration", false);
    c.lockScreenVisibility = integerOr(j, "lockScreenVisibility", 0);
    return c;
}

}  // namespace

FileNotifications::FileNotifications(Files& files, Log& log)
    : files_(files), log_(log), path_(files.dataDirectory() + "/" + kFileName) {
    read();
}

void FileNotifications::read() {
    const auto text = files_.readText(path_, kDataFileLimits.maxBytes);
    // An unreadable or missing file, as on a first run, leaves the lists empty without a warning.
    if (!text) return;
    const std::string why = take(*text);
    if (why.empty()) return;
    // take() fills the members as it goes, so a reminder without an id fails only after the
    // channels were added. Clearing drops such partial results.
    channels_.clear();
    scheduled_.clear();
    nextId_ = 1;
    const std::string aside = keepAside(files_, path_);
    log_.warning("Reminders: " + path_ + " cannot be taken (" + why + "); " +
                 (aside.empty() ? "it could not be kept aside" : "kept as " + aside) + ", starting with none");
}

std::string FileNotifications::take(const std::string& text) {
    std::string why;
    const auto j = parseBoundedJson(text, kDataFileLimits, why);
    if (!j) return why;
    if (!j->is_object()) return "it holds no JSON object";
    try {
        // The lists themselves, not copies, so that an error says where in the file it is.
        static const json none = json::array();
        auto listOf = [&](const char* key) -> const json& {
            // A missing key counts as an empty list. The reference returned outlives the call
            // because it points into the parsed document or the static array.
            const auto found = j->find(key);
            return found == j->end() ? none : *found;
        };
        for (const auto& c : listOf("channels")) channels_.push_back(channelFrom(c));
        for (const auto& s : listOf("scheduled"))
            scheduled_.push_back({integerOf<int>(s.at("id")),
                                  {s.value("title", ""), s.value("text", ""), s.value("channel", ""),
                                   integerOr(s, "fireTimeTicks", int64_t(0))}});
        // Ids stay positive even if the file says otherwise: a stored 0 or -5 becomes 1.
        nextId_ = std::max(1, integerOr(*j, "nextId", 1));
    } catch (const json::exception& e) {
        return e.what();
    }
    return {};
}

void FileNotifications::write() {
    json channels = json::array(), scheduled = json::array();
    for (const auto& c : channels_) channels.push_back(toJson(c));
    for (const auto& s : scheduled_)
        scheduled.push_back({{"id", s.id},
                             {"title", s.notification.title},
                             {"text", s.notification.text},
                             {"channel", s.notification.channelId},
                             {"fireTimeTicks", s.notification.fireTimeTicks}});
    // A failed write loses only reminders; the game never reads them back.
    files_.replaceDurably(path_, json{{"channels", channels}, {"scheduled", scheduled}, {"nextId", nextId_}}.dump(1));
}

void FileNotifications::cancelAll() {
    // The id counter is kept: after reminders 1 and 2 are cancelled, the next one gets 3.
    scheduled_.clear();
    write();
}

void FileNotifications::registerChannel(const NotificationChannel& channel) {
    // Registering a channel again replaces it, as the system service does.
    std::erase_if(channels_, [&](const NotificationChannel& c) { return c.id == channel.id; });
    channels_.push_back(channel);
    write();
}

int FileNotifications::schedule(const LocalNotification& notification) {
    const int id = nextId_;
    // Ids start again from 1 after the largest: the game cancels every reminder before it schedules.
    nextId_ = id < std::numeric_limits<int>::max() ? id + 1 : 1;
    // The counter has already moved on, so the file stores the id after this one: the first
    // reminder gets 1 and nextId is written as 2.
    scheduled_.push_back({id, notification});
    write();
    return id;
}

}  // namespace platform
