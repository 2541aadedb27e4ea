#include <gtest/gtest.h>

#include "progress/ProgressFixture.h"
#include "services/AdsController.h"

namespace {

constexpr int kTimerPosition = 6;

class TriesRefill : public ProgressFixture {
protected:
    // Spends tries in a picture; the first one from the full stock starts the refill clock.
    void leaveWith(int tries) {
        playWithoutTutorials(kTimerPosition);
        spendTries(game().totalAttempts - tries);
        ASSERT_EQ(game().totalAttempts, tries);
        refillStart = game().startGameTime;
    }
    int64_t refillStart = 0;
};

}  // namespace

TEST_F(TriesRefill, AFullStockShowsNoCountdownAndNeverRefills) {
    app.frame();
    for (const char* counter : {"triesText", "triesText2", "triesText3", "triesText4"}) EXPECT_EQ(text(counter), "7/7");
    for (const char* countdown : {"timerText", "timerText2", "timerText3"}) EXPECT_EQ(text(countdown), "");
    setClock(clockSeconds() + 40 * 3600);
    app.frame();
    EXPECT_EQ(game().totalAttempts, 7);
    EXPECT_EQ(text("timerText"), "");
}

TEST_F(TriesRefill, TheCountdownReadsHoursMinutesAndSecondsWithLeadingZeros) {
    leaveWith(6);
    EXPECT_EQ(refillStart, clockSeconds()) << "the first try spent from a full stock starts the clock";
    struct Case {
        int64_t sinceStart;
        const char* text;
    };
    const Case cases[] = {
        {0, "+1 free in 01:00:00"},      {1, "+1 free in 00:59:59"},  {55, "+1 free in 00:59:05"},
        {3600 - 600, "+1 free in 00:10:00"}, {3600 - 599, "+1 free in 00:09:59"}, {3600 - 60, "+1 free in 00:01:00"},
        {3600 - 10, "+1 free in 00:00:10"}, {3600 - 9, "+1 free in 00:00:09"}, {3600 - 1, "+1 free in 00:00:01"},
        // A clock set back past the start starts the hour again: the wait is never longer than an hour.
        {-1, "+1 free in 01:00:00"}, {-9 * 3600, "+1 free in 01:00:00"},
    };
    for (const Case& c : cases) {
        setClock(refillStart + c.sinceStart);
        app.frame();
        EXPECT_EQ(text("timerText"), c.text) << c.sinceStart << " s after the clock started";
        EXPECT_EQ(text("timerText2"), c.text);
        EXPECT_EQ(text("timerText3"), c.text);
        EXPECT_EQ(text("triesText4"), "6/7");
    }
    EXPECT_EQ(game().totalAttempts, 6) << "no try is due before the hour is over";
}

TEST_F(TriesRefill, AnHourAfterTheFirstTrySpentTheStockIsFullAgain) {
    leaveWith(6);
    setClock(refillStart + 3599);
    app.frame();
    EXPECT_EQ(game().totalAttempts, 6);
    setClock(refillStart + 3600);
    app.frame();
    EXPECT_EQ(game().totalAttempts, 7);
    app.frame();
    EXPECT_EQ(text("timerText"), "");
    EXPECT_EQ(text("triesText"), "7/7");
}

struct TimeAwayCase {
    int tries;
    int64_t away;
    int expected;
    const char* countdown;  // right after the credit
};

class TimeAway : public TriesRefill, public ::testing::WithParamInterface<TimeAwayCase> {};

TEST_P(TimeAway, IsCreditedOnTheFirstFrameAfterARestart) {
    const TimeAwayCase& c = GetParam();
    leaveWith(c.tries);
    setClock(refillStart + c.away);
    app.restart();
    app.frame();
    EXPECT_EQ(game().totalAttempts, c.expected);
    app.frame();
    EXPECT_EQ(text("timerText"), c.countdown);
    // The credit saves nothing by itself: killed now, the next start credits the same absence from
    // the saved clock and ends with the same stock, not with more.
    app.restart();
    app.frame();
    EXPECT_EQ(game().totalAttempts, c.expected);
}

// Ten hours give a stock of 6 one try, not ten; two and a half hours give a stock of 2 two tries,
// and the half hour beyond them is lost.
INSTANTIATE_TEST_SUITE_P(Stocks, TimeAway,
                         ::testing::Values(TimeAwayCase{6, 10 * 3600, 7, ""},
                                           TimeAwayCase{2, 2 * 3600 + 1800, 4, "+1 free in 01:00:00"}));

TEST_F(TriesRefill, AClockSetForwardGrantsAtOnceAndOneSetBackStartsTheHourAgain) {
    leaveWith(3);
    // Back two hours: the hour starts again from the clock's new time, and a try comes an hour later.
    const int64_t setBack = refillStart - 2 * 3600;
    setClock(setBack);
    app.frame();
    EXPECT_EQ(text("timerText"), "+1 free in 01:00:00");
    EXPECT_EQ(game().startGameTime, setBack);
    setClock(setBack + 3599);
    app.frame();
    EXPECT_EQ(game().totalAttempts, 3);
    setClock(setBack + 3600);
    app.frame();
    EXPECT_EQ(game().totalAttempts, 4);
    // Forward five hours from there: the stock stops at 7.
    setClock(setBack + 3600 + 5 * 3600);
    app.frame();
    EXPECT_EQ(game().totalAttempts, 7);
}

// A save from a clock far ahead (or a clock since set far back): the countdown reads one hour, never
// a garbled or endless one, and the try comes an hour later.
TEST_F(TriesRefill, ARefillClockFarInTheFutureStartsAgainFromNow) {
    const int64_t now = clockSeconds();
    setClock(300'000'000'000);  // the year 9507
    leaveWith(6);
    app.restart();
    setClock(now);
    app.frame();
    EXPECT_EQ(text("timerText"), "+1 free in 01:00:00");
    EXPECT_EQ(game().startGameTime, now);
    setClock(now + 3600);
    app.frame();
    EXPECT_EQ(game().totalAttempts, 7);
}

TEST_F(TriesRefill, TheFreeCoinAdvertLimitLiftsAfterSixteenHours) {
    game().ads->adCount = 7;
    game().setFreeAdTimer();
    EXPECT_EQ(app.prefs().GetLong("sfat"), clockSeconds());
    EXPECT_TRUE(logged("sg32"));
    const int64_t stamped = clockSeconds();
    setClock(stamped + 57600);
    app.frame();
    EXPECT_EQ(game().ads->adCount, 7) << "exactly sixteen hours is not yet more than sixteen";
    setClock(stamped + 57601);
    app.frame();
    EXPECT_EQ(game().ads->adCount, 0);
    EXPECT_EQ(app.prefs().GetLong("sfat"), stamped + 57601);
    EXPECT_TRUE(logged("sg19"));
    app.restart();
    EXPECT_EQ(game().ads->adCount, 0) << "the reset was saved";
}

class FirstDays : public TriesRefill, public ::testing::WithParamInterface<int> {};

// "dim" is 1 from the start of the first-run tutorial; a player who never reached it sends nothing.
TEST_P(FirstDays, TheDimensionIsSentOnceAndOnlyAfterTheTutorialStarted) {
    const int dim = GetParam();
    app.prefs().SetInt("dim", dim);
    setClock(game().startGameTime + 57600);
    app.frame();
    EXPECT_TRUE(analytics("dimension01").empty()) << "not before more than sixteen hours";
    setClock(game().startGameTime + 57601);
    app.frame(3);
    const auto sent = analytics("dimension01");
    ASSERT_EQ(sent.size(), dim == 1 ? 1u : 0u);
    if (dim != 1) return;
    EXPECT_EQ(sent[0]["value"], "First_3_Days");
    EXPECT_EQ(app.prefs().GetInt("dim"), 2);
    app.restart();
    app.frame(3);
    EXPECT_EQ(analytics("dimension01").size(), 1u) << "sent at most once, across restarts too";
}

INSTANTIATE_TEST_SUITE_P(Dim, FirstDays, ::testing::Values(0, 1));
