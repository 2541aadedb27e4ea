#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <thread>

#include "support/FileBytes.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kAlreadyRunning = "Quillory is already running with this data folder\n";

std::string makeFolder(const char* name) {
    std::string pattern = (fs::temp_directory_path() / (std::string(name) + "-XXXXXX")).string();
    return mkdtemp(pattern.data());
}

// Every file of the folder with its bytes.
std::map<std::string, std::string> contentsOf(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder))
        files[entry.path().filename().string()] = test_support::fileBytes(entry.path());
    return files;
}

// The game run to its end from a shell command line; its exit code and everything it printed.
struct Finished {
    int code;
    std::string output;
};
Finished runToEnd(const std::string& command) {
    Finished r{-1, {}};
    FILE* p = popen((command + " 2>&1").c_str(), "r");
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, p)) r.output.append(buffer, n);
    r.code = WEXITSTATUS(pclose(p));
    return r;
}

// A copy of the game that keeps playing a script fed line by line, its output in a file of its own.
class RunningCopy {
public:
    RunningCopy(const std::string& dataDir, const std::string& outputFile) : output_(outputFile) {
        pipe_ = popen((std::string(QUILLORY_BINARY) + " --headless --data-dir " + dataDir + " --script - >" +
                       outputFile + " 2>&1").c_str(),
                      "w");
    }
    ~RunningCopy() {
        if (pipe_) finish();
    }
    void send(const std::string& lines) {
        fputs(lines.c_str(), pipe_);
        fflush(pipe_);
    }
    // Waits (a minute at most) until the copy has printed the text, so it has played up to there.
    bool waitFor(const std::string& text) {
        for (int i = 0; i < 600; ++i) {
            if (test_support::fileBytes(output_).find(text) != std::string::npos) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return false;
    }
    int finish() {
        const int status = pclose(pipe_);
        pipe_ = nullptr;
        return WEXITSTATUS(status);
    }
    std::string output() const { return test_support::fileBytes(output_); }

private:
    std::string output_;
    FILE* pipe_ = nullptr;
};

class OneGamePerDataFolder : public ::testing::Test {
protected:
    ~OneGamePerDataFolder() override {
        fs::remove_all(dir);
        fs::remove_all(scratch);
    }
    std::string dir = makeFolder("quillory-folder");
    std::string scratch = makeFolder("quillory-output");
};

}  // namespace

// While one copy plays on a folder, a second one started on it says so and leaves at once, whether it
// was to play a script or open the window (no display: the words go to standard error), and writes
// nothing: the first copy's save and every other file stay as they are. The first copy plays on
// through its own restarts; once it has ended, the folder is free again.
TEST_F(OneGamePerDataFolder, ASecondCopyLeavesWithoutWritingAndTheFirstPlaysOn) {
    RunningCopy first(dir, scratch + "/first.jsonl");
    first.send("start\ncall GAME.ppIsRead\nrestart\nget ppread\n");
    ASSERT_TRUE(first.waitFor("\"ppread\"")) << first.output();
    const auto before = contentsOf(dir);
    ASSERT_TRUE(before.contains("hr2x.txt"));
    ASSERT_TRUE(before.contains("quillory.lock"));
    struct stat lockFile {};
    ASSERT_EQ(::stat((dir + "/quillory.lock").c_str(), &lockFile), 0);
    EXPECT_EQ(lockFile.st_mode & 0777, 0600u);

    const std::string binary = QUILLORY_BINARY;
    for (const std::string& second :
         {"printf 'start\\ncall GAME.saveGame\\n' | " + binary + " --headless --data-dir " + dir + " --script -",
          "printf 'start\\n' | " + binary + " --data-dir " + dir + " --script -",
          "env -u DISPLAY -u WAYLAND_DISPLAY " + binary + " --data-dir " + dir}) {
        const Finished refused = runToEnd(second);
        EXPECT_EQ(refused.code, 1) << second;
        EXPECT_EQ(refused.output, kAlreadyRunning) << second;
        EXPECT_EQ(contentsOf(dir), before) << second;
    }

    first.send("call GAME.saveGame\nget ppread\n");
    EXPECT_EQ(first.finish(), 0) << first.output();
    EXPECT_NE(first.output().find("{\"ppread\":true}"), std::string::npos) << first.output();

    const Finished third = runToEnd("printf 'start\\nget ppread\\n' | " + binary + " --headless --data-dir " + dir +
                                    " --script -");
    EXPECT_EQ(third.code, 0) << third.output;
    EXPECT_EQ(third.output, "{\"ppread\":true}\n");
}
