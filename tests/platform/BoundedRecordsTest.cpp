/*
 * Checks that records kept in memory and on disk stay within their limits while the newest entries
 * survive. The in-memory tests overfill a log or an event record, take its contents, and compare
 * what was written with what came back and the reported drop count. The file tests write small
 * files in a temporary folder of their own and read them back, where a higher number at the end of
 * a name means older lines.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/FileAnalytics.h"
#include "platform/FileLog.h"
#include "platform/Log.h"
#include "platform/RotatingFile.h"
#include "backends/headless/EventRecord.h"

namespace {

// A missing file gives an empty list, and the newline that ends the last line adds no empty entry.
std::vector<std::string> linesOf(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// The test framework builds a new fixture object for each test, so each gets its own empty folder
// and no rotated file carries over into the next.
class RotatingFiles : public ::testing::Test {
protected:
    ~RotatingFiles() override { std::filesystem::remove_all(dir); }
    static std::filesystem::path makeFolder() {
        // mkdtemp writes the unique name over the six X characters in place, so it needs a string
        // it can change.
        std::string pattern = (std::filesystem::temp_directory_path() / "quillory-rotating-XXXXXX").string();
        return mkdtemp(pattern.data());
    }
    std::filesystem::path dir = makeFolder();
};

}  // namespace

// A log written for days holds its recent lines only; the reader still gets every line written
// since it last took them, and learns how many it missed when more came than the log holds.
TEST(BoundedRecords, TheLogKeepsItsRecentLinesAndSaysHowManyItDropped) {
    platform::RecordingLog log;
    const size_t limit = platform::RecordingLog::kLimit;
    for (int i = 0; i < 100; ++i) log.info("early " + std::to_string(i));
    EXPECT_EQ(log.take().size(), 100u) << "all lines since the last take";

    // More than three times the limit, so lines must be dropped however many the log discards at a
    // time.
    const size_t written = 3 * limit + 7;
    for (size_t i = 0; i < written; ++i) log.info("line " + std::to_string(i));
    EXPECT_LE(log.lines().size(), limit);
    const auto taken = log.take();
    ASSERT_GE(taken.size(), 2u);
    EXPECT_EQ(taken.front().level, platform::LogLevel::Warning);
    const size_t dropped = written - (taken.size() - 1);
    EXPECT_EQ(taken.front().text, std::to_string(dropped) + " earlier log lines were dropped for room");
    EXPECT_EQ(taken[1].text, "line " + std::to_string(dropped)) << "the kept lines follow in order";
    EXPECT_EQ(taken.back().text, "line " + std::to_string(written - 1));
    EXPECT_TRUE(log.contains("line " + std::to_string(written - 1)));
    EXPECT_FALSE(log.contains("early 0"));

    log.info("after");
    const auto next = log.take();
    ASSERT_EQ(next.size(), 1u) << "no drop note once the reader has caught up";
    EXPECT_EQ(next[0].text, "after");
}

TEST(BoundedRecords, TheEventRecordKeepsItsRecentEntriesAndSaysHowManyItDropped) {
    platform::headless::EventRecord record;
    const size_t written = 2 * platform::headless::EventRecord::kLimit + 1;
    for (size_t i = 0; i < written; ++i) record.add({{"kind", "analytics"}, {"n", i}});
    EXPECT_LE(record.all().size(), platform::headless::EventRecord::kLimit);
    const auto taken = record.take();
    ASSERT_GE(taken.size(), 2u);
    EXPECT_EQ(taken.front()["kind"], "dropped");
    // The front entry only reports the loss, so the dropped count plus the other entries must add
    // up to everything written.
    EXPECT_EQ(taken.front()["count"].get<size_t>() + taken.size() - 1, written);
    EXPECT_EQ(taken.back()["n"], written - 1);
}

// Past its limit the file moves aside and a new one starts; the older files shift along and the
// oldest beyond the kept number goes. No file passes the limit and no line is split.
TEST_F(RotatingFiles, AFileMovesAsideAtItsLimitKeepingTheNewestLines) {
    // At most 100 bytes a file, with two older files kept beside the current one.
    platform::RotatingFile file((dir / "game.log").string(), 100, 2);
    EXPECT_FALSE(std::filesystem::exists(dir / "game.log")) << "nothing before the first line";
    // Starting at 100 keeps every line the same length: 20 characters and a newline make 21 bytes,
    // so at most four fit in a file. Forty lines need at least ten files, far more than the three
    // that remain.
    for (int i = 0; i < 40; ++i) ASSERT_TRUE(file.append("entry " + std::to_string(100 + i) + " of the run"));
    std::vector<std::string> all;
    // Oldest file first, so the joined lines should read in the order they were written.
    for (const char* name : {"game.log.2", "game.log.1", "game.log"}) {
        ASSERT_TRUE(std::filesystem::exists(dir / name)) << name;
        EXPECT_LE(std::filesystem::file_size(dir / name), 100u) << name;
        for (const auto& line : linesOf(dir / name)) all.push_back(line);
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "game.log.3"));
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(all.back(), "entry 139 of the run") << "the newest line is in the file itself";
    // substr(6) skips "entry " and stoi stops at the space after the number. A lost or repeated
    // line between two files would break the step of one.
    for (size_t i = 1; i < all.size(); ++i)
        EXPECT_EQ(std::stoi(all[i].substr(6)), std::stoi(all[i - 1].substr(6)) + 1) << "consecutive, whole lines";
}

TEST_F(RotatingFiles, AFileThatWasAlreadyFullMovesAsideAtTheFirstLine) {
    // 99 characters and a newline are exactly the 100-byte limit, so one more line must not go in
    // this file. The size has to come from the file on disk, as this RotatingFile has written
    // nothing yet.
    std::ofstream(dir / "game.log") << std::string(99, 'x') << '\n';
    platform::RotatingFile file((dir / "game.log").string(), 100, 1);
    file.append("fresh");
    EXPECT_EQ(linesOf(dir / "game.log"), std::vector<std::string>{"fresh"});
    EXPECT_EQ(std::filesystem::file_size(dir / "game.log.1"), 100u);
}

TEST_F(RotatingFiles, TheLogFileWritesOneEntryALineInTheDataFolder) {
    platform::RecordingLog log;
    platform::FileLog file(dir.string());
    log.forward = &file;
    log.info("save game");
    // The message holds a real newline, while the file must hold a backslash and an "n". Otherwise
    // the second half would read as an entry of its own.
    log.error("Saved game damaged\nforged line");
    EXPECT_EQ(linesOf(dir / platform::FileLog::kFileName),
              (std::vector<std::string>{"[info] save game", "[error] Saved game damaged\\nforged line"}));
    EXPECT_EQ(log.lines().size(), 2u) << "the lines stay in memory too";
}

TEST_F(RotatingFiles, TheLogFileRotatesKeepingThreeOlderFiles) {
    // Only the size is given, so the three older files come from the default. Each line takes at
    // least 14 bytes, so 200 lines need at least 2800, well over the 800 that four files can hold.
    platform::FileLog file(dir.string(), 200);
    for (int i = 0; i < 200; ++i) file.write(platform::LogLevel::Info, "line " + std::to_string(i));
    // file_size throws for a missing file, so this also checks that all four exist.
    for (const char* name : {"quillory.log", "quillory.log.1", "quillory.log.2", "quillory.log.3"})
        EXPECT_LE(std::filesystem::file_size(dir / name), 200u) << name;
    EXPECT_FALSE(std::filesystem::exists(dir / "quillory.log.4"));
    EXPECT_EQ(linesOf(dir / "quillory.log").back(), "[info] line 199");
}

// The analytics file keeps the newest events: one older file, the events before it gone.
TEST_F(RotatingFiles, TheAnalyticsFileKeepsTheNewestEvents) {
    const auto path = dir / platform::FileAnalytics::kFileName;
    platform::FileAnalytics analytics(path.string(), 300);
    analytics.initialize({"game", "secret"});
    for (int i = 0; i < 100; ++i) analytics.design("Event " + std::to_string(i));
    EXPECT_LE(std::filesystem::file_size(path), 300u);
    EXPECT_LE(std::filesystem::file_size(path.string() + ".1"), 300u);
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".2"));
    const auto newest = linesOf(path);
    ASSERT_FALSE(newest.empty());
    EXPECT_EQ(nlohmann::json::parse(newest.back())["name"], "Event 99");
    // parse throws on broken JSON, so an event cut in two by the move to the older file would fail
    // here.
    EXPECT_EQ(nlohmann::json::parse(linesOf(path.string() + ".1").front())["type"], "design") << "whole events";
}
