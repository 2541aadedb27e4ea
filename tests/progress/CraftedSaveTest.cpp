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
#include "progress/SavedRanges.h"

namespace {

constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr int64_t kLongMin = std::numeric_limits<int64_t>::min();
constexpr int64_t kLongMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kNow = CraftedSaveFixture::kNow;
constexpr int64_t kFourDays = 4 * 86400;
constexpr int kCeiling = saved_game::kCountCeiling;

struct SavedNumberCase {
    const char* name;
    std::function<void(Zenthrop::PlayerPrefs&)> stored;
    const char* script;  // its last line prints the expected values
    nlohmann::json expected;
    friend void PrintTo(const SavedNumberCase& c, std::ostream* os) { *os << c.name; }
};

class SavedNumbers : public CraftedSaveFixture, public ::testing::WithParamInterface<SavedNumberCase> {};

}  // namespace

// Every saved number that meets arithmetic, at a limit of its type: coins and hints load as the
// ceiling of a sane count and go on from there, other counts stop at the limit, times away saturate,
// and nothing overflows (the sanitizer build would abort).
TEST_P(SavedNumbers, StopAtTheirLimitsInsteadOfOverflowing) {
    const SavedNumberCase& c = GetParam();
    writeSave(c.stored);
    const nlohmann::json printed = play(c.script);
    for (const auto& [key, value] : c.expected.items()) EXPECT_EQ(printed[key], value) << key;
}

INSTANTIATE_TEST_SUITE_P(
    CraftedSave, SavedNumbers,
    ::testing::Values(
        // The welcome-back gift on coins at the int maximum: the gift adds to the ceiling, and is saved.
        SavedNumberCase{"WelcomeBackCoinsAtTheLimit",
                        [](auto& p) { p.SetInt("dt", kIntMax), p.SetBool("cnot", true), p.SetLong("nid4", kNow - kFourDays); },
                        "frame\nget coins pref:dt shown:welcomeBack",
                        {{"coins", kCeiling + 20}, {"pref:dt", kCeiling + 20}, {"shown:welcomeBack", true}}},
        SavedNumberCase{"WelcomeBackTenCoinsAtTheLimit",
                        [](auto& p) { p.SetInt("dt", kIntMax - 3), p.SetBool("cnot", true), p.SetLong("nid4", kNow),
                                      p.SetLong("nid3", kNow - kFourDays); },
                        "frame\nget coins", {{"coins", kCeiling + 10}}},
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
                        "frame 2\nads earn\ncall AdsController.showAdCheckReady\nframe 40\nget coins ads.adCount",
                        {{"coins", kCeiling + 5}, {"ads.adCount", kIntMax}}},
        SavedNumberCase{"UnpaidSectionRewardAtTheLimit", [](auto& p) { p.SetInt("dt", 50), p.SetInt("srpay", kIntMax); },
                        "frame\nget coins", {{"coins", kIntMax}}},
        // Hints bought with coins, and the out-of-hints counter.
        SavedNumberCase{"BoughtHintAtTheLimit", [](auto& p) { p.SetInt("dt", 100), p.SetInt("dth", kIntMax); },
                        "call GAME.buyOneHint\nget totalHints coins", {{"totalHints", kCeiling + 1}, {"coins", 85}}},
        SavedNumberCase{"HintPackAtTheLimitOnTheLastPlayPosition",
                        [](auto& p) { p.SetInt("dt", 100), p.SetInt("dth", kIntMax - 1), p.SetInt("order", kIntMax),
                                      p.SetBool("share", true); },
                        "call GAME.add3Hints\nget totalHints coins", {{"totalHints", kCeiling + 3}, {"coins", 70}}},
        SavedNumberCase{"OutOfHintsCounterAtTheLimit", [](auto& p) { p.SetInt("oohv", kIntMax); },
                        "call GAME.activateOutOfHints\nget outOfHintsVideoCount shown:outOfHintsVideo",
                        {{"outOfHintsVideoCount", 0}, {"shown:outOfHintsVideo", true}}},
        // Finds and completions: the found count, the completed-picture and rate-us counters.
        SavedNumberCase{"FoundCountAtTheLimit", [](auto& p) { p.SetInt("found", kIntMax), p.SetInt("ttf", kIntMin); },
                        "call GAME.updateFound\nget found", {{"found", 1}}},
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
                        "frame\npause\nresume\nframe\nget totalAttempts", {{"totalAttempts", 0}}}),
    [](const auto& test) { return std::string(test.param.name); });

namespace {

struct OutOfRangeCase {
    const char* name;
    std::function<void(Zenthrop::PlayerPrefs&)> stored;
    const char* field;     // what the driver's `get` reads
    nlohmann::json value;  // after the load
    const char* warnedKey;  // the key a warning names; nullptr: none, the value is taken as stored
    friend void PrintTo(const OutOfRangeCase& c, std::ostream* os) { *os << c.name; }
};

class OutOfRangeValues : public CraftedSaveFixture, public ::testing::WithParamInterface<OutOfRangeCase> {};

// The scene's tables: 65 play positions and pictures, 10 themes, 10 find-list icons.
constexpr int kLastPlayPosition = 64, kPictures = 65, kLastTheme = 9, kFindIcons = 10;
constexpr int64_t kTenYears = int64_t(10) * 365 * 86400;

}  // namespace

// A value a save cannot mean is brought to the nearest it can, with a warning naming its key; a value
// in range, and every value without a range of meaning, loads as stored and is not mentioned.
TEST_P(OutOfRangeValues, LoadWithinWhatTheyCanMean) {
    const OutOfRangeCase& c = GetParam();
    writeSave(c.stored);
    const auto printed = playLines(std::string("log\nget ") + c.field);
    ASSERT_FALSE(printed.empty());
    EXPECT_EQ(printed.back()[c.field], c.value);
    std::vector<std::string> warnings;
    for (const auto& line : printed)
        if (line.value("level", "") == "warning" && line.value("log", "").starts_with("Saved game: "))
            warnings.push_back(line["log"]);
    if (c.warnedKey) {
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_TRUE(warnings[0].starts_with(std::string("Saved game: ") + c.warnedKey + " of ")) << warnings[0];
    } else {
        EXPECT_TRUE(warnings.empty()) << warnings[0];
    }
}

INSTANTIATE_TEST_SUITE_P(
    CraftedSave, OutOfRangeValues,
    ::testing::Values(
        OutOfRangeCase{"CoinsAtTheIntMinimum", [](auto& p) { p.SetInt("dt", kIntMin); }, "coins", 0, "dt"},
        OutOfRangeCase{"CoinsAtTheIntMaximum", [](auto& p) { p.SetInt("dt", kIntMax); }, "coins", kCeiling, "dt"},
        OutOfRangeCase{"CoinsOfARichPlayer", [](auto& p) { p.SetInt("dt", 123456); }, "coins", 123456, nullptr},
        OutOfRangeCase{"HintsBelowZero", [](auto& p) { p.SetInt("dth", -1); }, "totalHints", 0, "dth"},
        OutOfRangeCase{"HintsAtTheIntMaximum", [](auto& p) { p.SetInt("dth", kIntMax); }, "totalHints", kCeiling, "dth"},
        OutOfRangeCase{"TriesAtTheIntMaximum", [](auto& p) { p.SetInt("ta", kIntMax); }, "totalAttempts", 7, "ta"},
        OutOfRangeCase{"TriesBelowZero", [](auto& p) { p.SetInt("ta", -1); }, "totalAttempts", 0, "ta"},
        OutOfRangeCase{"TriesInStock", [](auto& p) { p.SetInt("ta", 4); }, "totalAttempts", 4, nullptr},
        OutOfRangeCase{"PlayPositionPastTheLast", [](auto& p) { p.SetInt("order", 9999); }, "orderedImage",
                       kLastPlayPosition, "order"},
        OutOfRangeCase{"PlayPositionBelowZero", [](auto& p) { p.SetInt("order", -3); }, "orderedImage", 0, "order"},
        OutOfRangeCase{"ThemePastTheLast", [](auto& p) { p.SetInt("currentSkin", 999); }, "themeNum", kLastTheme,
                       "currentSkin"},
        OutOfRangeCase{"LevelInProgressPastTheLastPicture", [](auto& p) { p.SetInt("cpl", 9999); },
                       "currentPlayingLevel", kPictures, "cpl"},
        OutOfRangeCase{"FoundMoreThanTheObjects", [](auto& p) { p.SetInt("ttf", 5), p.SetInt("found", 999); }, "found", 5,
                       "found"},
        OutOfRangeCase{"ObjectsBeyondTheFindList", [](auto& p) { p.SetInt("ttf", kIntMax); }, "totalToFind", kFindIcons,
                       "ttf"},
        OutOfRangeCase{"RefillClockInTheFuture", [](auto& p) { p.SetLong("time", kNow + kTenYears); }, "startGameTime",
                       kNow, "time"},
        OutOfRangeCase{"RefillClockInThePast", [](auto& p) { p.SetLong("time", kNow - kTenYears); }, "startGameTime",
                       kNow - kTenYears, nullptr},
        // Without a range of meaning: as stored.
        OutOfRangeCase{"OutOfTriesPriceAtTheIntMaximum", [](auto& p) { p.SetInt("ooac", kIntMax); }, "outOfAttemptsCost",
                       kIntMax, nullptr},
        OutOfRangeCase{"TriesUsedBelowZero", [](auto& p) { p.SetInt("att", -4); }, "attempts", -4, nullptr}),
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
// result matches an hour-by-hour count for sane values and stops at a full stock for absurd ones. A
// stock below zero counts from zero; a clock in the future gives nothing and starts again from now.
TEST_P(TriesRefillFromASave, IsCreditedAtOnceOnTheFirstFrame) {
    const RefillCase& c = GetParam();
    writeSave([&c](auto& p) { p.SetInt("ta", c.tries), p.SetLong("time", c.startTime); });
    EXPECT_EQ(play("frame\nget totalAttempts")["totalAttempts"], c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    CraftedSave, TriesRefillFromASave,
    ::testing::Values(RefillCase{"NotYetAnHour", 0, kNow - 3599, 0}, RefillCase{"AnHour", 0, kNow - 3600, 1},
                      RefillCase{"TwoHoursAndAHalf", 2, kNow - 9000, 4}, RefillCase{"TenHours", 6, kNow - 36000, 7},
                      RefillCase{"TwoHoursFromBelowZero", -5, kNow - 7200, 2},
                      RefillCase{"TwoHoursFromTheIntMinimum", kIntMin, kNow - 7200, 2},
                      RefillCase{"ClockInTheFarFuture", 3, kLongMax, 3},
                      RefillCase{"IntMinimumAndTheFarPast", kIntMin, kLongMin, 7},
                      RefillCase{"OneTryAndTheFarPast", 6, kLongMin, 7}),
    [](const auto& test) { return std::string(test.param.name); });
