/*
 * Pauses, resumes and restarts a headless game under a hand-set clock, and checks the reminders
 * scheduled on leaving and the coins granted on return. A pause stores its time in the preferences
 * and replaces the scheduled set; the return compares that time with the clock. The order of calls
 * matters: set coins and clock, pause, move the clock, resume, then run a frame before looking at
 * the result. The frame also lets a later pause schedule again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Notifications.h"
#include "platform/WallClock.h"
#include "prefs/PlayerPrefs.h"
#include "support/PlayFixture.h"

namespace {

// Needs 64 bits: the value is far beyond the range of a 32-bit int.
constexpr int64_t kRemindersNow = 63'900'000'000;  // wall-clock seconds, in 2025
constexpr const char* kComeBack = "Get 10 FREE coins when you come back to find more items.";

runtime::HeadlessGame::Options atNow() {
    runtime::HeadlessGame::Options o;
    o.clockSeconds = kRemindersNow;
    return o;
}

class Reminders : public PlayFixture {
protected:
    // The clock is set through the options so that start-up in SetUp() already sees this time.
    Reminders() : PlayFixture(atNow()) {}
    void SetUp() override {
        PlayFixture::SetUp();
        // One frame runs before each test body, so its pause comes from a game that is already
        // running.
        app.frame();
    }
    // take() empties the log even when the line is found early, so a second call sees only lines
    // logged since. Look for one line per step.
    bool loggedSinceLastLook(const std::string& line) {
        for (const auto& l : app.log().take())
            if (l.text == line) return true;
        return false;
    }
    const std::vector<platform::FileNotifications::Scheduled>& scheduled() { return app.notifications().scheduled(); }
    // Counts over the whole record, start-up included, so callers compare with an earlier count
    // where start-up makes the same call.
    int calls(const std::string& call) {
        int n = 0;
        for (const auto& e : app.record().ofKind("notification"))
            if (e.value("call", "") == call) ++n;
        return n;
    }
};

struct Reminder {
    std::string title, text;
    // Delay from the moment of the pause.
    int minutes;
};

}  // namespace

TEST_F(Reminders, APauseSchedulesTheRemindersThatFitTheStock) {
    struct Case {
        int tries, coins;
        std::vector<Reminder> expected;
        // Whether the 36-hour reminder for a player without coins is expected, and with it a
        // stored time in nid2.
        bool comeBackCoinsSlot;
    };
    const Reminder lost{"QUILLORY", "Lost something? Come back and find it.", 1440};
    const Reminder twoDays{"QUILLORY", kComeBack, 2880};
    const Reminder threeDays{"You Seem To Be Lost!", kComeBack, 4320};
    const Reminder noCoins{"QUILLORY", "Come back to play and get 10 FREE coins.", 2160};
    // The refill reminder comes 60 minutes per try missing from 7: 4 tries give 3 * 60 = 180
    // minutes, 0 tries give 420, and a full stock gives none. The others are fixed at 1440, 2880
    // and 4320 minutes, which is one, two and three days; 2160 minutes is 36 hours and applies
    // only with no coins.
    const Case cases[] = {
        {7, 30, {lost, twoDays, threeDays}, false},
        {4, 30, {{"Tries Refilled!", "Now you can get back to finding hidden objects.", 180}, lost, twoDays, threeDays}, false},
        {0, 0, {{"Tries Refilled!", "Now you can get back to finding hidden objects.", 420}, lost, noCoins, twoDays, threeDays}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("tries " + std::to_string(c.tries) + ", coins " + std::to_string(c.coins));
        game().totalAttempts = c.tries;
        game().coins = c.coins;
        app.clock().setSeconds(kRemindersNow);
        app.pause();
        ASSERT_EQ(scheduled().size(), c.expected.size());
        for (size_t i = 0; i < c.expected.size(); ++i) {
            const auto& n = scheduled()[i].notification;
            EXPECT_EQ(n.title, c.expected[i].title);
            EXPECT_EQ(n.text, c.expected[i].text);
            EXPECT_EQ(n.channelId, "channel_idqy101");
            // For the one-day reminder this is 63900000000 + 1440 * 60 = 63900086400 seconds,
            // turned into ticks.
            EXPECT_EQ(n.fireTimeTicks,
                      (kRemindersNow + c.expected[i].minutes * 60) * platform::WallClock::kTicksPerSecond);
        }
        EXPECT_EQ(game().identifier, scheduled().back().id);
        EXPECT_TRUE(app.prefs().GetBool("cnot"));
        for (int slot : {1, 3, 4}) EXPECT_EQ(app.prefs().GetLong("nid" + std::to_string(slot)), kRemindersNow);
        // The case without coins runs last, so no earlier pause in this test could have left a
        // time in this slot.
        EXPECT_EQ(app.prefs().GetLong("nid2"), c.comeBackCoinsSlot ? kRemindersNow : 0);
        EXPECT_EQ(game().notCount, 0);
        // Without the resume and a frame, the next case's pause would schedule nothing, as the
        // next test shows.
        app.resume();
        app.frame();
    }
}

TEST_F(Reminders, TwoPausesWithoutAFrameBetweenScheduleOneSet) {
    game().totalAttempts = 7;
    // Start-up has already cancelled once, so only the increase is checked.
    const int cancels = calls("cancelAll");
    app.pause();
    app.pause();
    EXPECT_EQ(calls("schedule"), 3);
    EXPECT_EQ(calls("cancelAll"), cancels + 1);
    EXPECT_TRUE(logged("Paused True"));

    app.resume();
    EXPECT_TRUE(logged("Paused False"));
    EXPECT_EQ(scheduled().size(), 3u) << "coming back cancels nothing";
    app.frame();
    app.pause();
    // Six calls in all but three reminders left, because the second set was preceded by a cancel.
    EXPECT_EQ(calls("schedule"), 6);
    EXPECT_EQ(scheduled().size(), 3u) << "the new set replaces the old";
}

TEST_F(Reminders, TheReturnGrantsCoinsByTimeAway) {
    struct Case {
        int64_t away;
        int coinsAtPause, coinsAtReturn, coinsAfter;
        bool welcomeBack;
    };
    // The limits are strict: 259200 s is three days, 172800 s two days and 129600 s 36 hours, and
    // one second more is needed to pass each. Past three days gives 20 coins (30 to 50), past two
    // days 10. Past 36 hours gives 10 only if the player had no coins both at the pause and at the
    // return.
    const Case cases[] = {
        {259201, 30, 30, 50, true},   // more than three days
        {259200, 30, 30, 40, true},   // exactly three days: the two-day rule
        {172801, 30, 30, 40, true},
        {172800, 30, 30, 30, false},
        {129601, 0, 0, 10, true},     // 36 hours, left and came back with no coins
        {129600, 0, 0, 0, false},
        {129601, 0, 5, 5, false},     // came back with coins
        {129601, 30, 0, 0, false},    // left with coins: no 36-hour reminder, no grant
        {3600, 30, 30, 30, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("away " + std::to_string(c.away) + " s, coins " + std::to_string(c.coinsAtPause));
        // A case before may have opened the panel, which would make a later case without a grant
        // look wrong.
        setShown(game().welcomeBack, false);
        game().coins = c.coinsAtPause;
        app.clock().setSeconds(kRemindersNow);
        app.pause();
        // Changed between pause and return, so the two coin conditions can be told apart.
        game().coins = c.coinsAtReturn;
        // Drops the lines of the pause, so the save found below belongs to the return.
        app.log().take();
        app.clock().setSeconds(kRemindersNow + c.away);
        app.resume();
        app.frame();
        EXPECT_EQ(game().coins, c.coinsAfter);
        EXPECT_EQ(shown("welcomeBack"), c.welcomeBack);
        // The flag set by the pause is cleared on return, and the extra frame below confirms that
        // no second grant follows.
        EXPECT_FALSE(app.prefs().GetBool("cnot"));
        EXPECT_TRUE(loggedSinceLastLook("save game")) << "saved whether or not anything was granted";
        app.frame();
        EXPECT_EQ(game().coins, c.coinsAfter) << "granted once";
    }
}

TEST_F(Reminders, AColdStartAfterAPauseGrantsTheWelcomeBack) {
    game().coins = 30;
    game().saveGame();
    app.clock().setSeconds(kRemindersNow);
    app.pause();
    // The app is killed in the background and started three days and a second later.
    app.restart();
    // Moving the clock after the restart is early enough, since the grant is made in the first
    // frame.
    app.clock().setSeconds(kRemindersNow + 259201);
    // The list is already empty before that frame, so the grant depends on the stored times and
    // not on the reminders themselves.
    EXPECT_EQ(scheduled().size(), 0u) << "start-up cancels every reminder";
    app.frame();
    EXPECT_EQ(game().coins, 50);
    EXPECT_TRUE(shown("welcomeBack"));

    app.restart();
    app.frame();
    EXPECT_EQ(game().coins, 50) << "the grant was saved and is not repeated";
    EXPECT_FALSE(shown("welcomeBack"));
}

TEST_F(Reminders, StartUpCancelsEverythingThenRegistersTheChannel) {
    const auto events = app.record().ofKind("notification");
    // Guards the two indexed reads below; a shorter record ends the test here.
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[0].value("call", ""), "cancelAll");
    EXPECT_EQ(events[1].value("call", ""), "channel");
    ASSERT_EQ(app.notifications().channels().size(), 1u);
    const platform::NotificationChannel& channel = app.notifications().channels()[0];
    EXPECT_EQ(channel.id, "channel_idqy101");
    EXPECT_EQ(channel.name, "Default Channel");
    EXPECT_EQ(channel.description, "Generic notifications");
    EXPECT_EQ(channel.importance, platform::NotificationChannel::Importance::High);
    EXPECT_FALSE(channel.bypassDoNotDisturb || channel.badge || channel.lights || channel.vibration);
    EXPECT_EQ(channel.lockScreenVisibility, 0);
}
