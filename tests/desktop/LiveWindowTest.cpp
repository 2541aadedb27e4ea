// The game as a person plays it: the window opened without a script, clicked with real X pointer
// events (xdotool), and closed the way the desktop closes it. What it saved must load. Fast clicks
// (press and release with nothing between) find objects as slow ones do. Each click waits for what
// the game logs, however slowly a busy machine runs it: the same game played headless says which
// lines come before each click.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <thread>

#include "core/GAME.h"
#include "desktop/WindowRun.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Ui.h"
#include "engine/UiLayout.h"
#include "runtime/HeadlessGame.h"

extern char** environ;

namespace {

using window_test::shell;

// The window's screen point (top-left origin, as X counts) of an interface element's centre, as the
// same game lays it out at the same size.
struct Point {
    int x, y;
};

Point topLeft(platform::Vec3 p, int height) { return {int(p.x + 0.5f), int(float(height) - p.y + 0.5f)}; }

Point centreOf(runtime::HeadlessGame& g, const char* name) {
    const platform::GameObject* o = g.engine().scene.find(name);
    const platform::UiRect* r = o ? g.engine().interfaceLayout().rectOf(*o) : nullptr;
    if (!r) return {-1, -1};
    return topLeft(r->toScreen.apply(r->pivot), g.engine().screen.height);
}

void sleepFor(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

// The log lines that tell where play has got to: a picture started, its find-what popup, the first
// picture's finger at the lantern, a click taken, a tip opened, a wrong tap, a find counted.
bool marksProgress(const std::string& line) {
    for (const char* start : {"Play Image ", "find-what popup", "tutorial: ", "click: ", "tip: ", "use attempt", "found "})
        if (line.rfind(start, 0) == 0) return true;
    return false;
}

// The lines of the headless game's log so far that mark its progress, in order.
std::vector<std::string> progressOf(runtime::HeadlessGame& g) {
    std::vector<std::string> out;
    for (const auto& line : g.log().lines())
        if (marksProgress(line.text)) out.push_back(line.text);
    return out;
}

class LiveWindow : public ::testing::Test {
protected:
    void TearDown() override {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    void open(const std::string& dataDir) {
        std::string program = QUILLORY_BINARY, flag = "--data-dir", dir = dataDir;
        char* argv[] = {program.data(), flag.data(), dir.data(), nullptr};
        log_ = dataDir + "/../" + std::filesystem::path(dataDir).filename().string() + ".log";
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 2, log_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_EQ(posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv, environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        // The window is there once X knows it by name.
        for (int i = 0; i < 100 && window_.empty(); ++i) {
            sleepFor(0.1);
            window_ = shell("xdotool search --onlyvisible --name '^Quillory$' 2>/dev/null | head -1").out;
            while (!window_.empty() && window_.back() == '\n') window_.pop_back();
        }
        ASSERT_FALSE(window_.empty()) << "no window named Quillory appeared";
    }
    // Whether the game's log holds each of these lines (a part of a line of the log) at least as
    // often as it comes in the list, in any order, within that many seconds.
    bool logHolds(const std::vector<std::string>& lines, double seconds, std::string* missing = nullptr) {
        for (double waited = 0;; waited += 0.1) {
            std::ifstream in(log_);
            std::vector<std::string> left = lines;
            for (std::string line; !left.empty() && std::getline(in, line);) {
                auto it = std::find_if(left.begin(), left.end(), [&](const std::string& l) { return line.find(l) != std::string::npos; });
                if (it != left.end()) left.erase(it);
            }
            if (left.empty()) return true;
            if (waited >= seconds) {
                if (missing) *missing = left.front();
                return false;
            }
            sleepFor(0.1);
        }
    }
    // Waits up to three minutes for those lines.
    void waitForLog(const std::vector<std::string>& lines) {
        std::string missing;
        if (!logHolds(lines, 180, &missing)) FAIL() << "the game never logged '" << missing << "'";
    }
    void waitForLog(const std::string& text) { waitForLog(std::vector<std::string>{text}); }
    // The first click on a window just opened, on a button: sent again until the game logs that the
    // button took it, as a window that has only just appeared on a busy machine may not take the
    // pointer yet. The button waits for its click meanwhile.
    void firstClick(Point p, const std::string& button, const std::string& how = "mousedown 1 sleep 0.05 mouseup 1") {
        for (int tries = 0; tries < 9; ++tries) {
            click(p, how);
            if (logHolds({"click: " + button}, 20)) return;
        }
        FAIL() << "the window never took a click on " << button;
    }
    // A click as X sends it: `how` is what xdotool does at the point ("click 1" sends the press and
    // the release with nothing between, as a trackpad's tap does).
    void click(Point p, const std::string& how = "mousedown 1 sleep 0.05 mouseup 1") {
        ASSERT_EQ(shell("xdotool mousemove --window " + window_ + " " + std::to_string(p.x) + " " +
                        std::to_string(p.y) + " " + how)
                      .exitCode,
                  0);
    }
    // The desktop asks the app to quit (as a session's end or a kill does); the exit code.
    int close() { return closeBy([this] { kill(pid_, SIGTERM); }); }
    // Ends the app the given way; its exit code, -1 when a signal ended it.
    int closeBy(const std::function<void()>& how) {
        how();
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    pid_t pid_ = -1;
    std::string window_, log_;
};

TEST_F(LiveWindow, MouseClicksFindTheLanternAndClosingTheWindowLeavesASaveThatLoads) {
    if (shell("command -v xdotool").exitCode != 0) GTEST_SKIP() << "xdotool is missing";
    // Where to click, from the same game at the window's size.
    runtime::HeadlessGame plan;
    plan.start();
    plan.frame(30);
    const Point accept = centreOf(plan, "ppAcceptButton");
    plan.engine().scene.find("ppAcceptButton")->get<platform::Button>()->click();
    plan.wait(0.6f);
    const std::vector<std::string> popupOpen = progressOf(plan);
    ASSERT_EQ(popupOpen.back().rfind("find-what popup", 0), 0u) << "the plan clicks before the popup is up";
    const Point play = centreOf(plan, "findPlayButton");
    plan.engine().scene.find("findPlayButton")->get<platform::Button>()->click();
    plan.wait(6);
    // By the finger's coming, the tutorial's camera has come to rest, in the window as here.
    const std::vector<std::string> fingerAtLantern = progressOf(plan);
    ASSERT_EQ(fingerAtLantern.back(), "tutorial: the finger points at the lantern");
    const Point lantern = topLeft(plan.game().mainCamera->worldToScreen({2.84f, 2.5f, 0}), 750);

    const std::string data = window_test::freshFolder("live");
    open(data);
    // The adverts report ready through the frame loop: the game is drawing frames by then.
    waitForLog("Ads Initialised");
    firstClick(accept, "ppAcceptButton");
    waitForLog(popupOpen);
    click(play);
    waitForLog(fingerAtLantern);
    click(lantern);
    waitForLog("found 1 of ");
    EXPECT_EQ(close(), 0);

    const auto loaded = window_test::play("start\nframe 30\nget found shown:pp shown:mainMenu\n",
                                          "--data-dir " + data, true);
    ASSERT_EQ(loaded.exitCode, 0) << loaded.err;
    EXPECT_EQ(nlohmann::json::parse(loaded.out),
              (nlohmann::json{{"found", 1}, {"shown:pp", false}, {"shown:mainMenu", true}}));
}

TEST_F(LiveWindow, FastClicksOnlyPlayTheFirstPictureToItsEnd) {
    if (shell("command -v xdotool").exitCode != 0) GTEST_SKIP() << "xdotool is missing";
    // The same game headless, played with the same steps and waits, says where each click goes. The
    // waits are long enough for the camera to settle in both.
    runtime::HeadlessGame plan;
    plan.start();
    plan.frame(30);
    struct Click {
        Point at;
        float wait;  // seconds after it, as in the plan: the game's timers (a dog's hint, a tip) run meanwhile
        std::optional<Point> dragTo;  // a drag of the picture from `at` instead of a click
        std::vector<std::string> after;  // the progress the game has logged before it
    };
    std::vector<Click> clicks;
    auto pressed = [&](const char* name, float wait) {
        clicks.push_back({centreOf(plan, name), wait, std::nullopt, progressOf(plan)});
        // The window's click logs itself; the plan's press goes round the pointer.
        plan.log().info(std::string("click: ") + name);
        plan.engine().scene.find(name)->get<platform::Button>()->click();
        plan.wait(wait);
    };
    // The first picture's tips close as a player closes them.
    auto closeTips = [&] {
        for (const char* tip : {"tutorial_hints", "tutorial_tries"})
            if (plan.engine().scene.find(tip)->activeSelf())
                pressed(std::string(tip) == "tutorial_hints" ? "tutorialHintsClose" : "tutorialTriesClose", 2);
    };
    auto tapped = [&](platform::Vec3 world, float wait) {
        // A point off the screen or under the play bar is dragged into view first, as a player does.
        for (const auto& d : plan.bringIntoView(world.x, world.y))
            clicks.push_back({topLeft(d.from, 750), 0.5f, topLeft(d.to, 750), progressOf(plan)});
        clicks.push_back({topLeft(plan.game().mainCamera->worldToScreen(world), 750), wait, std::nullopt,
                          progressOf(plan)});
        plan.tapWorld(world.x, world.y);
        plan.wait(wait);
        closeTips();
    };
    pressed("ppAcceptButton", 2);
    pressed("findPlayButton", 5);
    tapped({2.84f, 2.5f, 0}, 6);  // the lantern the tutorial points at
    ASSERT_EQ(plan.game().found, 1);
    pressed("tutorialContinueButton", 5);
    tapped({-1.25f, 1.75f, 0}, 5);  // empty picture: sends the dog and its hint away
    for (auto* s : plan.engine().scene.findWithTag("Solution")) {
        const platform::GameObject* tick = s->child("tick");
        if (!(tick && tick->activeSelf())) tapped(s->position(), 5);
    }
    ASSERT_TRUE(plan.game().congrats->activeSelf()) << "the plan does not complete the picture";

    const std::vector<std::string> completed = progressOf(plan);

    const std::string data = window_test::freshFolder("fast");
    open(data);
    waitForLog("Ads Initialised");
    for (size_t i = 0; i < clicks.size(); ++i) {
        SCOPED_TRACE("click " + std::to_string(i + 1) + " of " + std::to_string(clicks.size()));
        waitForLog(clicks[i].after);
        // Both fast kinds: one xdotool click, and a press and a release sent back to back.
        if (const auto& to = clicks[i].dragTo)
            click(clicks[i].at, "mousedown 1 sleep 0.1 mousemove --window " + window_ + " " + std::to_string(to->x) + " " +
                                    std::to_string(to->y) + " sleep 0.2 mouseup 1");
        else if (i == 0)
            firstClick(clicks[i].at, "ppAcceptButton", "mousedown 1 mouseup 1");
        else
            click(clicks[i].at, i % 2 ? "click 1" : "mousedown 1 mouseup 1");
        sleepFor(clicks[i].wait);
    }
    waitForLog(completed);
    EXPECT_EQ(close(), 0);

    const auto loaded = window_test::play("start\nget pref:tic found\n", "--data-dir " + data, true);
    ASSERT_EQ(loaded.exitCode, 0) << loaded.err;
    EXPECT_EQ(nlohmann::json::parse(loaded.out)["pref:tic"], 1) << loaded.out;
}

// Each way the desktop can end the game: a polite quit, a hang-up of its session, and its window
// destroyed by another client. Each exits 0 after saving; the log file is written without the device
// id, and the data folder's files are the player's alone.
TEST_F(LiveWindow, EveryWayOfClosingSavesAndExitsCleanly) {
    if (shell("command -v xdotool").exitCode != 0) GTEST_SKIP() << "xdotool is missing";
    runtime::HeadlessGame plan;
    plan.start();
    plan.frame(30);
    const Point accept = centreOf(plan, "ppAcceptButton");
    plan.engine().scene.find("ppAcceptButton")->get<platform::Button>()->click();
    const std::vector<std::string> accepted = progressOf(plan);
    const struct {
        const char* name;
        std::function<void()> close;
    } ways[] = {
        {"SIGTERM", [this] { kill(pid_, SIGTERM); }},
        {"SIGHUP", [this] { kill(pid_, SIGHUP); }},
        {"WindowDestroyed", [this] { shell("xdotool windowclose " + window_); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        const std::string data = window_test::freshFolder((std::string("close-") + way.name).c_str());
        open(data);
        waitForLog("Ads Initialised");
        firstClick(accept, "ppAcceptButton");  // accepting the notice is kept by the save on the way out
        waitForLog(accepted);
        EXPECT_EQ(closeBy(way.close), 0);
        window_.clear();

        const auto loaded = window_test::play("start\nframe\nget shown:pp\n", "--data-dir " + data, true);
        ASSERT_EQ(loaded.exitCode, 0) << loaded.err;
        EXPECT_EQ(nlohmann::json::parse(loaded.out), (nlohmann::json{{"shown:pp", false}}));

        auto text = [](const std::string& file) {
            std::ifstream in(file);
            return std::string((std::istreambuf_iterator<char>(in)), {});
        };
        const std::string id = text(data + "/device-id"), logFile = text(data + "/quillory.log");
        ASSERT_EQ(id.size(), 32u);
        EXPECT_NE(logFile.find("[info] Ads Initialised"), std::string::npos) << "the log file is written";
        EXPECT_EQ(logFile.find(id), std::string::npos) << "the device id is in the log file";
        EXPECT_EQ(text(log_).find(id), std::string::npos) << "the device id is on standard error";
        for (const auto& entry : std::filesystem::directory_iterator(data)) {
            struct stat s {};
            ASSERT_EQ(::stat(entry.path().c_str(), &s), 0);
            EXPECT_EQ(s.st_mode & 0777, 0600u) << entry.path();
        }
    }
}

}  // namespace
