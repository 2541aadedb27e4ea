/*
 * Runs the disk-backed analytics and notification services against a real temporary directory and
 * checks what ends up in their files. The fixture gives a test its own directory, a DiskFiles over
 * it and a recording log. Analytics is judged by parsing the file it writes, one JSON value per
 * line. Notifications are judged by building a second service over the same files, so whatever it
 * reports must have come from disk. The damaged-file tests write the text first and build the
 * service afterwards, then read the recorded warning and the copy set aside.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/DiskFiles.h"
#include "platform/FileAnalytics.h"
#include "platform/FileNotifications.h"
#include "platform/Log.h"

namespace {

class FileServices : public ::testing::Test {
protected:
    FileServices() {
        // The seed and the test's name go into the directory name, so tests of this fixture do not
        // meet in one directory.
        dir = std::filesystem::temp_directory_path() /
              ("quillory-services-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Cleared before use as well as in the destructor, because a run that crashed never
        // reached the destructor and would leave its files for this test.
        std::filesystem::remove_all(dir);
        files = std::make_unique<platform::DiskFiles>(dir.string());
    }
    ~FileServices() override { std::filesystem::remove_all(dir); }

    // Parses each line on its own. A line that is not complete JSON throws and fails the test, and
    // a file that cannot be opened gives an empty vector.
    std::vector<nlohmann::json> lines(const std::string& name) {
        std::vector<nlohmann::json> out;
        std::ifstream in(dir / name);
        for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
        return out;
    }

    std::filesystem::path dir;
    std::unique_ptr<platform::DiskFiles> files;
    platform::RecordingLog log;
};

}  // namespace

TEST_F(FileServices, AnalyticsStoresNothingBeforeItStartsAndEveryEventAfter) {
    platform::FileAnalytics analytics((dir / platform::FileAnalytics::kFileName).string());
    // Sent before initialize(), so it must leave no trace: the file does not exist yet, and the
    // count of four below leaves no room for it to turn up late.
    analytics.design("UseTry:Level 01");
    EXPECT_FALSE(std::filesystem::exists(dir / platform::FileAnalytics::kFileName)) << "dropped, never stored";

    analytics.initialize({"game", "secret"});
    analytics.progression(platform::ProgressionStatus::Complete, "Level 07", 7);
    analytics.design("TimeTaken:Level 07", 42.5f);
    analytics.resource(platform::ResourceFlow::Sink, "coins", 30, "hints", "hints12");
    analytics.customDimension01("First_Time_User");
    // The analytics object is still alive here, so its lines have to be readable on disk without
    // waiting for its destructor.
    const auto events = lines(platform::FileAnalytics::kFileName);
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0], (nlohmann::json{{"type", "progression"}, {"status", "complete"}, {"name", "Level 07"}, {"score", 7}}));
    // 42.5 has an exact binary form, so the float passed in equals the double expected here; a
    // value such as 0.1 would not compare equal.
    EXPECT_EQ(events[1], (nlohmann::json{{"type", "design"}, {"name", "TimeTaken:Level 07"}, {"value", 42.5}}));
    // The JSON library compares whole and floating numbers by value, so 30.0 matches an amount
    // stored as 30 too.
    EXPECT_EQ(events[2], (nlohmann::json{{"type", "resource"}, {"flow", "sink"}, {"currency", "coins"}, {"amount", 30.0},
                                         {"itemType", "hints"}, {"itemId", "hints12"}}));
    EXPECT_EQ(events[3], (nlohmann::json{{"type", "dimension01"}, {"value", "First_Time_User"}}));
    std::ifstream raw(dir / platform::FileAnalytics::kFileName);
    // Searches the raw text rather than the parsed events, so the key would be found under
    // whatever field it was written.
    const std::string text((std::istreambuf_iterator<char>(raw)), {});
    EXPECT_EQ(text.find("secret"), std::string::npos) << "the keys are not written";
}

TEST_F(FileServices, NotificationsOutliveTheProcessUntilCancelled) {
    {
        // The inner scope ends this service before the next one is built, standing in for the end
        // of the process. Only the files carry anything across.
        platform::FileNotifications service(*files, log);
        service.registerChannel({"channel_idqy101", "Default Channel", "Generic notifications",
                                 platform::NotificationChannel::Importance::High});
        EXPECT_EQ(service.schedule({"QUILLORY", "Lost something?", "channel_idqy101", 1234}), 1);
        EXPECT_EQ(service.schedule({"Tries Refilled!", "Back to it.", "channel_idqy101", 5678}), 2);
    }
    platform::FileNotifications later(*files, log);
    ASSERT_EQ(later.scheduled().size(), 2u);
    EXPECT_EQ(later.scheduled()[1].id, 2);
    EXPECT_EQ(later.scheduled()[1].notification.title, "Tries Refilled!");
    EXPECT_EQ(later.scheduled()[1].notification.fireTimeTicks, 5678);
    ASSERT_EQ(later.channels().size(), 1u);
    EXPECT_EQ(later.channels()[0].importance, platform::NotificationChannel::Importance::High);
    // Two reminders with ids 1 and 2 were loaded from disk, so numbering has to go on at 3 in the
    // new service.
    EXPECT_EQ(later.schedule({"x", "y", "channel_idqy101", 1}), 3) << "ids are not reused";

    later.cancelAll();
    // Same channel id with another name and importance, registered after the cancel, so that the
    // third service can show which version was kept.
    later.registerChannel({"channel_idqy101", "Renamed", "", platform::NotificationChannel::Importance::Low});
    platform::FileNotifications after(*files, log);
    EXPECT_TRUE(after.scheduled().empty());
    ASSERT_EQ(after.channels().size(), 1u) << "registering again replaces the channel";
    EXPECT_EQ(after.channels()[0].name, "Renamed");
}

// A reminder file the game cannot take counts as none: it is kept aside as it was, a warning names it
// and where it went, and the next reminder writes a new file.
TEST_F(FileServices, ADamagedNotificationFileIsKeptAsideAndCountsAsNone) {
    const std::string path = (dir / platform::FileNotifications::kFileName).string();
    // Each case pairs a file text with a part of the reason the warning must give. The numbers sit
    // just outside their types: 1e10 is above the int limit of 2147483647, 4294967296 is 2^32 and
    // would wrap to 0 in 32 bits, and 6.387e20 is above the 64-bit limit of about 9.22e18. The
    // forty brackets inside an object make 41 levels against a limit of 32, and the padding of 2
    // << 20 is 2097152 bytes, twice the size limit.
    const struct {
        const char* name;
        std::string text;
        const char* why;
    } cases[] = {
        {"NoJson", "not json", "parse error"},
        {"NoObject", "[1, 2]", "no JSON object"},
        {"ReminderWithoutId", R"({"scheduled": [{"title": "no id"}]})", "key 'id' not found"},
        {"IdOfTheWrongKind", R"({"scheduled": [{"id": "seven"}]})", "(/scheduled/0/id) type must be a whole number"},
        // Numbers outside the type they are read into, which a plain cast reads with undefined behaviour.
        {"IdPastTheIntRange", R"({"scheduled": [{"id": 1e10}]})", "(/scheduled/0/id) type must be a whole number"},
        {"FractionalId", R"({"scheduled": [{"id": 1.5}]})", "(/scheduled/0/id) type must be a whole number"},
        {"FireTimePastTheLongRange", R"({"scheduled": [{"id": 1, "fireTimeTicks": 6.387e20}]})", "fireTimeTicks"},
        {"NextIdPastTheIntRange", R"({"nextId": 4294967296})", "(/nextId) type must be a whole number"},
        {"DeeplyNested", std::string(100000, '[') + std::string(100000, ']'), "nests deeper than 32 levels"},
        {"NestedInsideAnObject", R"({"channels": )" + std::string(40, '[') + std::string(40, ']') + "}",
         "nests deeper than 32 levels"},
        {"Huge", R"({"channels": [], "scheduled": [], "nextId": 1, "pad": ")" + std::string(2 << 20, 'x') + R"("})",
         "larger than 1048576 bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from an empty directory. A copy left by the case before would already
        // hold the damaged-1 name expected below.
        std::filesystem::remove_all(dir);
        files = std::make_unique<platform::DiskFiles>(dir.string());
        ASSERT_TRUE(files->writeText(path, c.text));
        platform::FileNotifications service(*files, log);
        EXPECT_TRUE(service.scheduled().empty());
        EXPECT_TRUE(service.channels().empty());
        // The log is shared by all cases, so a count of one also relies on take() emptying it and
        // on the previous case's second service having logged nothing.
        const auto lines = log.take();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].level, platform::LogLevel::Warning);
        EXPECT_TRUE(lines[0].text.starts_with("Reminders: " + path + " cannot be taken (")) << lines[0].text;
        EXPECT_NE(lines[0].text.find(c.why), std::string::npos) << lines[0].text;
        EXPECT_TRUE(lines[0].text.ends_with("); kept as " + path + ".damaged-1, starting with none")) << lines[0].text;
        // The copy must match the written text exactly, so nothing of the player's data is lost by
        // refusing it.
        EXPECT_EQ(files->readText(path + ".damaged-1"), c.text);
        // The original name is free again until schedule() writes the new file.
        EXPECT_FALSE(std::filesystem::exists(path));

        // Numbering starts over at 1: no id or next id is carried over from the refused file.
        EXPECT_EQ(service.schedule({"t", "x", "c", 1}), 1);
        platform::FileNotifications next(*files, log);
        ASSERT_EQ(next.scheduled().size(), 1u) << "the new file is taken";
        EXPECT_FALSE(std::filesystem::exists(path + ".damaged-2"));
    }
}

// Nesting the game never writes but within the limit, and brackets inside texts, still load.
TEST_F(FileServices, ANotificationFileWithBracketsInItsTextsLoads) {
    const std::string path = (dir / platform::FileNotifications::kFileName).string();
    // The raw string holds a backslash, a quote and a brace, which JSON reads as a quote and a
    // brace. A depth check that counted brackets inside texts would see over 100 levels, and one
    // that took the escaped quote for the end of the text would count the brace.
    const std::string title = std::string(100, '[') + R"(\"{)";  // an escaped quote, then a brace
    // The 29 arrays inside the outer object make 30 levels, just under the limit of 32.
    ASSERT_TRUE(files->writeText(path, R"({"scheduled": [{"id": 4, "title": ")" + title + R"("}], "x": )" +
                                           std::string(29, '[') + std::string(29, ']') + "}"));
    platform::FileNotifications service(*files, log);
    ASSERT_EQ(service.scheduled().size(), 1u);
    EXPECT_EQ(service.scheduled()[0].notification.title, std::string(100, '[') + "\"{");
    // Still under its own name, so it was not set aside.
    EXPECT_TRUE(files->exists(path));
}
