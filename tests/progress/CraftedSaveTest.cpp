#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/FileNotifications.h"
#include "progress/CraftedSaveFixture.h"

namespace {

constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr int64_t kLongMin = std::numeric_limits<int64_t>::min();
constexpr int64_t kLongMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kNow = CraftedSaveFixture::kNow;
constexpr int64_t kFourDays = 4 * 86400;

struct SavedNumberCase {
    const char* name;
    std::function<void(Zenthrop::PlayerPrefs&)> stored;
    const char* script;  // its last line prints the expected values
    nlohmann::json expected;
    friend void PrintTo(const SavedNumberCase& c, std::ostream* os) { *os << c.name; }
};

class SavedNumbers : public CraftedSaveFixture, public ::testing::WithParamInterface<SavedNumberCase> {};

}  // namespace

// Every saved number that meets arithmetic, at a limit of its type: counts stop at the limit, times
// away saturate, and nothing overflows (the sanitizer build would abort).
TEST_P(SavedNumbers, StopAtTheirLimitsInsteadOfOverflowing) {
    const SavedNumberCase& c = GetParam();
    writeSave(c.stored);
    const nlohmann::json printed = play(c.script);
    for (const auto& [key, value] : c.expected.items()) EXPECT_EQ(printed[key], value) << key;
}

INSTANTIATE_TEST_SUITE_P(
    CraftedSave, SavedNumbers,
    ::testing::Values(
        // The welcome-back gift on coins at the int maximum: the coins stay there, and so does the save.
        SavedNumberCase{"WelcomeBackCoinsAtTheLimit",
                        [](auto& p) { p.SetInt("dt", kIntMax), p.SetBool("cnot", true), p.SetLong("nid4", kNow - kFourDays); },
                        "frame\nget coins pref:dt shown:welcomeBack",
                        {{"coins", kIntMax}, {"pref:dt", kIntMax}, {"shown:welcomeBack", true}}},
        SavedNumberCase{"WelcomeBackTenCoinsAtTheLimit",
                        [](auto& p) { p.SetInt("dt", kIntMax - 3), p.SetBool("cnot", true), p.SetLong("nid4", kNow),
                                      p.SetLong("nid3", kNow - kFourDays); },
                        "frame\nget coins", {{"coins", kIntMax}}},
        // Reminder times at the far past read as a very long absence.
        SavedNumberCase{"ThreeDayReminderAtTheFarPast",
                        [](auto& p) { p.SetInt("dt", 100), p.SetBool("cnot", true), p.SetLong("nid4", kLongMin); },
                        "frame\nget coins shown:welcomeBack", {{"coins", 120}, {"shown:welcomeBack", true}}},
        SavedNumberCase{"TwoDayReminderAtTheFarPast",
                        [](auto& p) { p.SetInt("dt", 100), p.SetBool("cnot", true), p.SetLong("nid4", kNow),
                                      p.SetLong("nid3", kLongMin); },
                        "frame\nget coins", {{"coins", 110}}},
        SavedNumberCase{"ComeBackReminderAtTheFarPastIsNoReminder",
                        [](auto& p) { p.SetBool("cnot", true), p.SetLong("nid4", kNow), p.SetLong("nid3", kNow),
                                      p.SetLong("nid2", kLongMin); },
                        "frame\nget coins shown:welcomeBack", {{"coins", 0}, {"shown:welcomeBack", false}}},
        SavedNumberCase{"RemindersInTheFarFutureGiveNothing",
                        [](auto& p) { p.SetInt("dt", 100), p.SetBool("cnot", true), p.SetLong("nid4", kLongMax),
                                      p.SetLong("nid3", kLongMax), p.SetLong("nid2", kLongMax); },
                        "frame\nget coins", {{"coins", 100}}},
        // Coins from an advert, from a section reward not yet paid.
        SavedNumberCase{"AdvertCoinsAtTheLimit", [](auto& p) { p.SetInt("dt", kIntMax), p.SetInt("adcnt", kIntMax), p.SetLong("sfat", kNow); },
                        "frame\nads earn\ncall AdsController.showAdCheckReady\nframe 30\nget coins ads.adCount",
                        {{"coins", kIntMax}, {"ads.adCount", kIntMax}}},
        SavedNumberCase{"UnpaidSectionRewardAtTheLimit", [](auto& p) { p.SetInt("dt", 50), p.SetInt("srpay", kIntMax); },
                        "frame\nget coins", {{"coins", kIntMax}}},
        // Hints bought with coins, and the out-of-hints counter.
        SavedNumberCase{"BoughtHintAtTheLimit", [](auto& p) { p.SetInt("dt", 100), p.SetInt("dth", kIntMax); },
                        "call GAME.buyOneHint\nget totalHints coins", {{"totalHints", kIntMax}, {"coins", 85}}},
        SavedNumberCase{"HintPackAtTheLimitOnTheLastPlayPosition",
                        [](auto& p) { p.SetInt("dt", 100), p.SetInt("dth", kIntMax - 1), p.SetInt("order", kIntMax),
                                      p.SetBool("share", true); },
                        "call GAME.add3Hints\nget totalHints coins", {{"totalHints", kIntMax}, {"coins", 70}}},
        SavedNumberCase{"OutOfHintsCounterAtTheLimit", [](auto& p) { p.SetInt("oohv", kIntMax); },
                        "call GAME.activateOutOfHints\nget outOfHintsVideoCount shown:outOfHintsVideo",
                        {{"outOfHintsVideoCount", 0}, {"shown:outOfHintsVideo", true}}},
        // Finds and completions: the found count, the completed-picture and rate-us counters.
        SavedNumberCase{"FoundCountAtTheLimit", [](auto& p) { p.SetInt("found", kIntMax), p.SetInt("ttf", kIntMin); },
                        "call GAME.updateFound\nget found", {{"found", kIntMax}}},
        SavedNumberCase{"CompletionCountersAtTheLimit",
                        [](auto& p) { p.SetInt("found", 4), p.SetInt("ttf", 5), p.SetInt("order", 2),
                                      p.SetInt("tic", kIntMax), p.SetInt("ratec", kIntMax); },
                        "call GAME.updateFound\nget totalImagesCompleted rateUsLevelCount",
                        {{"totalImagesCompleted", kIntMax}, {"rateUsLevelCount", 1}}},
        // A try bought on the last play position; tries at the int minimum when the app goes away.
        SavedNumberCase{"TryBoughtOnTheLastPlayPosition",
                        [](auto& p) { p.SetInt("dt", 100), p.SetInt("ta", 3), p.SetInt("order", kIntMax), p.SetBool("share", true); },
                        "call GAME.buyOneTry\nget totalAttempts", {{"totalAttempts", 4}}},
        SavedNumberCase{"TriesAtTheIntMinimumWhenPaused", [](auto& p) { p.SetInt("ta", kIntMin), p.SetLong("time", kNow); },
                        "frame\npause\nresume\nframe\nget totalAttempts", {{"totalAttempts", kIntMin}}}),
    [](const auto& test) { return std::string(test.param.name); });

// The reminder file's next id at the int maximum: the ids start again from 1.
TEST_F(CraftedSaveFixture, ReminderIdsStartAgainAfterTheLargest) {
    std::ofstream(dir + "/" + platform::FileNotifications::kFileName)
        << R"({"channels": [], "scheduled": [], "nextId": 2147483647})";
    platform::DiskFiles files(dir);
    platform::RecordingLog log;
    platform::FileNotifications notifications(files, log);
    EXPECT_EQ(notifications.schedule({}), kIntMax);
    EXPECT_EQ(notifications.schedule({}), 1);
}

namespace {

struct RefillCase {
    const char* name;
    int tries;
    int64_t startTime;
    int expected;
    friend void PrintTo(const RefillCase& c, std::ostream* os) { *os << c.name; }
};

class TriesRefillFromASave : public CraftedSaveFixture, public ::testing::WithParamInterface<RefillCase> {};

}  // namespace

// The first frame credits the tries due for the time since the saved refill clock, at once; the
// result matches an hour-by-hour count for sane values and stops at a full stock for absurd ones.
TEST_P(TriesRefillFromASave, IsCreditedAtOnceOnTheFirstFrame) {
    const RefillCase& c = GetParam();
    writeSave([&c](auto& p) { p.SetInt("ta", c.tries), p.SetLong("time", c.startTime); });
    EXPECT_EQ(play("frame\nget totalAttempts")["totalAttempts"], c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    CraftedSave, TriesRefillFromASave,
    ::testing::Values(RefillCase{"NotYetAnHour", 0, kNow - 3599, 0}, RefillCase{"AnHour", 0, kNow - 3600, 1},
                      RefillCase{"TwoHoursAndAHalf", 2, kNow - 9000, 4}, RefillCase{"TenHours", 6, kNow - 36000, 7},
                      RefillCase{"TwoHoursFromBelowZero", -5, kNow - 7200, -3},
                      RefillCase{"TwoHoursFromTheIntMinimum", kIntMin, kNow - 7200, kIntMin + 2},
                      RefillCase{"ClockInTheFarFuture", 3, kLongMax, 3},
                      RefillCase{"IntMinimumAndTheFarPast", kIntMin, kLongMin, 7},
                      RefillCase{"OneTryAndTheFarPast", 6, kLongMin, 7}),
    [](const auto& test) { return std::string(test.param.name); });
