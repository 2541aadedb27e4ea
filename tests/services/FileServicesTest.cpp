#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/DiskFiles.h"
#include "platform/FileAnalytics.h"
#include "platform/FileNotifications.h"

namespace {

class FileServices : public ::testing::Test {
protected:
    FileServices() {
        dir = std::filesystem::temp_directory_path() /
              ("quillory-services-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        files = std::make_unique<platform::DiskFiles>(dir.string());
    }
    ~FileServices() override { std::filesystem::remove_all(dir); }

    std::vector<nlohmann::json> lines(const std::string& name) {
        std::vector<nlohmann::json> out;
        std::ifstream in(dir / name);
        for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
        return out;
    }

    std::filesystem::path dir;
    std::unique_ptr<platform::DiskFiles> files;
};

}  // namespace

TEST_F(FileServices, AnalyticsStoresNothingBeforeItStartsAndEveryEventAfter) {
    platform::FileAnalytics analytics((dir / platform::FileAnalytics::kFileName).string());
    analytics.design("UseTry:Level 01");
    EXPECT_FALSE(std::filesystem::exists(dir / platform::FileAnalytics::kFileName)) << "dropped, never stored";

    analytics.initialize({"game", "secret"});
    analytics.progression(platform::ProgressionStatus::Complete, "Level 07", 7);
    analytics.design("TimeTaken:Level 07", 42.5f);
    analytics.resource(platform::ResourceFlow::Sink, "coins", 30, "hints", "hints12");
    analytics.customDimension01("First_Time_User");
    const auto events = lines(platform::FileAnalytics::kFileName);
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0], (nlohmann::json{{"type", "progression"}, {"status", "complete"}, {"name", "Level 07"}, {"score", 7}}));
    EXPECT_EQ(events[1], (nlohmann::json{{"type", "design"}, {"name", "TimeTaken:Level 07"}, {"value", 42.5}}));
    EXPECT_EQ(events[2], (nlohmann::json{{"type", "resource"}, {"flow", "sink"}, {"currency", "coins"}, {"amount", 30.0},
                                         {"itemType", "hints"}, {"itemId", "hints12"}}));
    EXPECT_EQ(events[3], (nlohmann::json{{"type", "dimension01"}, {"value", "First_Time_User"}}));
    std::ifstream raw(dir / platform::FileAnalytics::kFileName);
    const std::string text((std::istreambuf_iterator<char>(raw)), {});
    EXPECT_EQ(text.find("secret"), std::string::npos) << "the keys are not written";
}

TEST_F(FileServices, NotificationsOutliveTheProcessUntilCancelled) {
    {
        platform::FileNotifications service(*files);
        service.registerChannel({"channel_idqy101", "Default Channel", "Generic notifications",
                                 platform::NotificationChannel::Importance::High});
        EXPECT_EQ(service.schedule({"QUILLORY", "Lost something?", "channel_idqy101", 1234}), 1);
        EXPECT_EQ(service.schedule({"Tries Refilled!", "Back to it.", "channel_idqy101", 5678}), 2);
    }
    platform::FileNotifications later(*files);
    ASSERT_EQ(later.scheduled().size(), 2u);
    EXPECT_EQ(later.scheduled()[1].id, 2);
    EXPECT_EQ(later.scheduled()[1].notification.title, "Tries Refilled!");
    EXPECT_EQ(later.scheduled()[1].notification.fireTimeTicks, 5678);
    ASSERT_EQ(later.channels().size(), 1u);
    EXPECT_EQ(later.channels()[0].importance, platform::NotificationChannel::Importance::High);
    EXPECT_EQ(later.schedule({"x", "y", "channel_idqy101", 1}), 3) << "ids are not reused";

    later.cancelAll();
    later.registerChannel({"channel_idqy101", "Renamed", "", platform::NotificationChannel::Importance::Low});
    platform::FileNotifications after(*files);
    EXPECT_TRUE(after.scheduled().empty());
    ASSERT_EQ(after.channels().size(), 1u) << "registering again replaces the channel";
    EXPECT_EQ(after.channels()[0].name, "Renamed");
}

TEST_F(FileServices, ADamagedNotificationFileCountsAsNone) {
    for (const char* text : {"not json", "[1, 2]", R"({"scheduled": [{"title": "no id"}]})"}) {
        SCOPED_TRACE(text);
        ASSERT_TRUE(files->writeText((dir / platform::FileNotifications::kFileName).string(), text));
        platform::FileNotifications service(*files);
        EXPECT_TRUE(service.scheduled().empty());
        EXPECT_EQ(service.schedule({"t", "x", "c", 1}), 1);
    }
}
