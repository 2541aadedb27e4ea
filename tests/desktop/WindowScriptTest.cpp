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

// The world point under the pointer or the fingers' middle stays there as they zoom in, in the
// window's own events: a wheel notch, notches in a row, a two-finger pinch, off the middle.
TEST(WindowScript, TheWheelAndAPinchHoldTheWorldPointUnderThem) {
    const struct {
        const char* name;
        float x, y;
        std::string gesture;
    } cases[] = {
        {"a wheel notch", 300, 250, "wheel 300 250 1\n"},
        {"wheel notches", 1000, 520, "wheel 1000 520 1\nwheel 1000 520 2\n"},
        {"a pinch", 420, 560, "pinch 420 560 200 420\n"},
    };
    const char* get = "get camera.x camera.y camera.size\n";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto run = play(std::string(kFirstPictureOpen) + get + c.gesture + "wait 0.5\n" + get);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        std::istringstream lines(run.out);
        std::string before, after;
        std::getline(lines, before), std::getline(lines, after);
        // Screen point of world point (wx, wy) with the camera of one output line; 1334x750 pixels.
        auto screenOf = [](const json& camera, float wx, float wy) {
            const float size = camera["camera.size"], w = 1334, h = 750;
            return std::pair{(wx - float(camera["camera.x"])) / (size * w / h) * w / 2 + w / 2,
                             (wy - float(camera["camera.y"])) / size * h / 2 + h / 2};
        };
        const json a = json::parse(before), b = json::parse(after);
        ASSERT_LT(float(b["camera.size"]), float(a["camera.size"]) * 0.97f) << "it did not zoom in";
        const float size = a["camera.size"];
        const float wx = float(a["camera.x"]) + (c.x / 1334 * 2 - 1) * size * 1334 / 750;
        const float wy = float(a["camera.y"]) + (c.y / 750 * 2 - 1) * size;
        const auto [x, y] = screenOf(b, wx, wy);
        EXPECT_NEAR(x, c.x, 3);
        EXPECT_NEAR(y, c.y, 3);
    }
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
