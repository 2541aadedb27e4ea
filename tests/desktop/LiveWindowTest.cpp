// The game as a person plays it: the window opened without a script, clicked with real X pointer
// events (xdotool), and closed the way the desktop closes it. What it saved must load.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <thread>

#include "core/GAME.h"
#include "desktop/WindowRun.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Ui.h"
#include "platform/UiLayout.h"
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
    platform::UiLayout layout;
    layout.compute(*g.engine().scene.find("canvas"), g.engine().screen);
    const platform::GameObject* o = g.engine().scene.find(name);
    const platform::UiRect* r = o ? layout.rectOf(*o) : nullptr;
    if (!r) return {-1, -1};
    return topLeft(r->toScreen.apply(r->pivot), g.engine().screen.height);
}

void sleepFor(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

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
            window_ = shell("xdotool search --name '^Quillory$' 2>/dev/null | head -1").out;
            while (!window_.empty() && window_.back() == '\n') window_.pop_back();
        }
        ASSERT_FALSE(window_.empty()) << "no window named Quillory appeared";
    }
    // Waits (up to a minute) for a line of the game's log: its frames are running.
    void waitForLog(const std::string& text) {
        for (int i = 0; i < 600; ++i) {
            std::ifstream in(log_);
            const std::string all((std::istreambuf_iterator<char>(in)), {});
            if (all.find(text) != std::string::npos) return;
            sleepFor(0.1);
        }
        FAIL() << "the game never logged '" << text << "'";
    }
    void click(Point p) {
        ASSERT_EQ(shell("xdotool mousemove --window " + window_ + " " + std::to_string(p.x) + " " +
                        std::to_string(p.y) + " mousedown 1 sleep 0.05 mouseup 1")
                      .exitCode,
                  0);
    }
    // The desktop asks the app to quit (as a session's end or a kill does); the exit code.
    int close() {
        kill(pid_, SIGTERM);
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
    const Point play = centreOf(plan, "findPlayButton");
    plan.engine().scene.find("findPlayButton")->get<platform::Button>()->click();
    plan.wait(6);  // the tutorial's camera has come to rest, as it has in the window by the click
    const Point lantern = topLeft(plan.game().mainCamera->worldToScreen({2.84f, 2.5f, 0}), 750);

    const std::string data = window_test::freshFolder("live");
    open(data);
    // The adverts report ready through the frame loop: the game is drawing frames by then.
    waitForLog("Ads Initialised");
    // Seconds of margin for a busy machine, where software GL draws slowly.
    sleepFor(2);
    click(accept);
    sleepFor(2);
    click(play);
    sleepFor(5);
    click(lantern);
    sleepFor(8);
    EXPECT_EQ(close(), 0);

    const auto loaded = window_test::play("start\nframe 30\nget found shown:pp shown:mainMenu\n",
                                          "--data-dir " + data, true);
    ASSERT_EQ(loaded.exitCode, 0) << loaded.err;
    EXPECT_EQ(nlohmann::json::parse(loaded.out),
              (nlohmann::json{{"found", 1}, {"shown:pp", false}, {"shown:mainMenu", true}}));
}

}  // namespace
