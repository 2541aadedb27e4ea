// The game in a real window under a virtual display: scripts played through the window's own event
// queue give what the headless backend gives, the wheel zooms, Escape finds the way out, and the
// drawn frame is written at the window's size.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "desktop/WindowRun.h"
#include "support/FileBytes.h"

namespace {

using nlohmann::json;
using window_test::play;

using test_support::fileBytes;

// The last line of a script's output, as JSON.
json lastLine(const std::string& out) {
    std::istringstream in(out);
    std::string line, last;
    while (std::getline(in, line))
        if (!line.empty()) last = line;
    return json::parse(last, nullptr, false);
}

// The first picture reached with its tutorial done, ready for free play.
const char* kFirstPictureOpen = R"(start
frame 30
press ppAcceptButton
wait 0.6
press findPlayButton
wait 2
tapworld 2.84 2.5
wait 4
press tutorialContinueButton
wait 0.3
)";

TEST(WindowScript, TheFirstPictureExamplePlaysInTheWindowAsOnTheHeadlessBackend) {
    const std::string example = fileBytes(std::string(QUILLORY_EXAMPLES_DIR) + "/first-picture.txt");
    ASSERT_FALSE(example.empty());
    const auto headless = play(example, "", true);
    const auto window = play(example);
    ASSERT_EQ(headless.exitCode, 0) << headless.err;
    ASSERT_EQ(window.exitCode, 0) << window.err;
    EXPECT_EQ(window.out, headless.out);
    EXPECT_NE(window.out.find("\"found\":1"), std::string::npos) << "the lantern was found by a tap in the window";
}

TEST(WindowScript, TapsOnTheLanternAtItsScreenPointFindIt) {
    const auto run = play(std::string(kFirstPictureOpen) + "get found\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(lastLine(run.out)["found"], 1);
}

TEST(WindowScript, AWheelStepZoomsAsATwoFingerPinchCentredOnThePointer) {
    // Away from the player zooms in, toward zooms out, by the same amount as a pinch of one step.
    const auto window = play(std::string(kFirstPictureOpen) +
                             "get camera.size\nwheel 900 300 1\nget camera.size\nwheel 900 300 -2\nget camera.size\n");
    const auto headless =
        play(std::string(kFirstPictureOpen) +
                 "get camera.size\npinch 900 300 400 500\nget camera.size\npinch 900 300 500 300\nget camera.size\n",
             "", true);
    ASSERT_EQ(window.exitCode, 0) << window.err;
    ASSERT_EQ(headless.exitCode, 0) << headless.err;
    EXPECT_EQ(window.out, headless.out);
    std::istringstream lines(window.out);
    std::string a, b, c;
    std::getline(lines, a), std::getline(lines, b), std::getline(lines, c);
    const float before = json::parse(a)["camera.size"], in = json::parse(b)["camera.size"],
                out = json::parse(c)["camera.size"];
    EXPECT_LT(in, before);
    EXPECT_GT(out, in);
}

TEST(WindowScript, TheZoomKeysZoomAsAWheelNotchAboutTheMiddle) {
    const auto window = play(std::string(kFirstPictureOpen) + "key plus\nget camera.size\nkey minus\nget camera.size\n");
    const auto headless = play(std::string(kFirstPictureOpen) +
                                   "pinch 667 375 400 500\nget camera.size\npinch 667 375 400 300\nget camera.size\n",
                               "", true);
    ASSERT_EQ(window.exitCode, 0) << window.err;
    ASSERT_EQ(headless.exitCode, 0) << headless.err;
    EXPECT_EQ(window.out, headless.out);
    EXPECT_LT(json::parse(window.out.substr(0, window.out.find('\n')))["camera.size"], 3.0);
}

TEST(WindowScript, EscapeOpensTheSettingsThenClosesThem) {
    const auto run = play(std::string(kFirstPictureOpen) + R"(get shown:settingsPopup
key escape
wait 0.6
get shown:settingsPopup
key escape
wait 0.6
get shown:settingsPopup
)");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out,
              "{\"shown:settingsPopup\":false}\n{\"shown:settingsPopup\":true}\n{\"shown:settingsPopup\":false}\n");
}

TEST(WindowScript, WindowCommandsNeedTheWindow) {
    const auto run = play("start\nshot /tmp/never.png\n", "", true);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("needs the window"), std::string::npos) << run.err;
}

}  // namespace
