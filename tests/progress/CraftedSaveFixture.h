#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Culture.h"
#include "platform/DiskFiles.h"
#include "platform/Log.h"
#include "prefs/PlayerPrefs.h"
#include "progress/SavedGameKeys.h"
#include "runtime/ScriptDriver.h"

// A save file as a hostile player could leave it, and the game launched on it through the script
// driver, at a fixed wall-clock time.
class CraftedSaveFixture : public ::testing::Test {
public:
    static constexpr int64_t kNow = 63'889'000'000;  // wall-clock seconds, mid 2025

protected:
    ~CraftedSaveFixture() override { std::filesystem::remove_all(dir); }

    // A save with the privacy notice read, then whatever the case stores.
    void writeSave(const std::function<void(Zenthrop::PlayerPrefs&)>& fill) {
        platform::DiskFiles files(dir);
        platform::RecordingLog log;
        Zenthrop::PlayerPrefs prefs(files, culture, log);
        prefs.SetInt("SG", saved_game::kSaveMarker);
        prefs.SetBool("PP", true);
        fill(prefs);
        ASSERT_TRUE(prefs.saveGameOnDevice());
    }

    // Starts the game on the save and runs the script's lines; returns every line printed.
    std::vector<nlohmann::json> playLines(const std::string& script) {
        runtime::HeadlessGame::Options options;
        options.dataDir = dir;
        options.clockSeconds = kNow;
        runtime::ScriptDriver driver(options);
        std::istringstream in("start\n" + script);
        std::ostringstream out, err;
        EXPECT_EQ(driver.run(in, out, err), 0) << err.str();
        std::vector<nlohmann::json> printed;
        std::istringstream lines(out.str());
        for (std::string line; std::getline(lines, line);) printed.push_back(nlohmann::json::parse(line));
        return printed;
    }
    // What the last line printed.
    nlohmann::json play(const std::string& script) {
        const auto printed = playLines(script);
        return printed.empty() ? nlohmann::json() : printed.back();
    }

    static std::string makeDataFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quillory-crafted-XXXXXX").string();
        return mkdtemp(pattern.data());
    }

    platform::Culture culture = platform::Culture::invariant();
    std::string dir = makeDataFolder();
};
