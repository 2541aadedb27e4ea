/*
 * Schedules the local reminders when the game is paused and records when the player left. onPause
 * decides which reminders apply, and sendNotification turns each delay into a fire time and stores
 * the departure under its slot's key. checkNotifications later reads those keys to work out the
 * reward for coming back.
 */
#include <algorithm>

#include "core/GAME.h"
#include "engine/Engine.h"
#include "platform/Log.h"
#include "platform/Notifications.h"
#include "base/Saturating.h"
#include "platform/WallClock.h"
#include "prefs/PlayerPrefs.h"

namespace {
constexpr const char* kChannelId = "channel_idqy101";
constexpr int kTriesCapacity = 7;
constexpr const char* kComeBackTitle = "QUILLORY";
constexpr const char* kFreeCoinsText = "Get 10 FREE coins when you come back to find more items.";
}  // namespace

void GAME::setupNotifications() {
    platform::NotificationChannel channel;
    channel.id = kChannelId;
    channel.name = "Default Channel";
    channel.description = "Generic notifications";
    channel.importance = platform::NotificationChannel::Importance::High;
    engine().services.notifications.registerChannel(channel);
}

void GAME::onPause(bool pause) {
    engine().log().info(std::string("Paused ") + (pause ? "True" : "False"));
    // The system may report the pause more than once; one set of reminders per frame is enough.
    if (!pause || notCount <= 0) return;
    // Reminders still pending from an earlier pause go first, or they would fire beside the new
    // set.
    engine().services.notifications.cancelAll();
    // checkNotifications credits an absence only while this flag is set, and clears it when it
    // does.
    prefs->SetBool("cnot", true);
    // A stock misses at most its capacity, whatever number the saved game holds.
    if (totalAttempts < kTriesCapacity)
        sendNotification(0, std::min(platform::saturatingSub(kTriesCapacity, totalAttempts), kTriesCapacity) * 60,
                         "Tries Refilled!",
                         "Now you can get back to finding hidden objects.");
    sendNotification(1, 1440, kComeBackTitle, "Lost something? Come back and find it.");
    // Slot 2 belongs to a player without coins. Zero in its key makes checkNotifications skip that
    // reward, which requires nid2 > 0.
    if (coins == 0)
        sendNotification(2, 2160, kComeBackTitle, "Come back to play and get 10 FREE coins.");
    else
        prefs->SetLong("nid2", 0);
    sendNotification(3, 2880, kComeBackTitle, kFreeCoinsText);
    sendNotification(4, 4320, "You Seem To Be Lost!", kFreeCoinsText);
    saveGame();
    notCount = 0;
}

// addMinutes counts from now: with 3 tries left onPause passes (7 - 3) * 60 = 240, four hours
// ahead.
void GAME::sendNotification(int saveSlot, int addMinutes, const std::string& title, const std::string& message) {
    const platform::WallClock& clock = engine().services.clock;
    // This is the moment of leaving, not the fire time; checkNotifications measures the absence
    // from it.
    prefs->SetLong("nid" + std::to_string(saveSlot), clock.seconds());
    platform::LocalNotification notification;
    notification.title = title;
    notification.text = message;
    notification.channelId = kChannelId;
    // The fire time is on the local clock, so the offset is converted to ticks and added first.
    const int64_t localNow = clock.ticks() + clock.localOffsetSeconds() * platform::WallClock::kTicksPerSecond;
    notification.fireTimeTicks = localNow + int64_t(addMinutes) * 60 * platform::WallClock::kTicksPerSecond;
    identifier = engine().services.notifications.schedule(notification);
}
