// The game in its window, on whatever display the benchmark runs on (scripts/bench uses a virtual X
// server with Mesa's software GL): the time from starting the process to its first drawn main-menu
// frame, and the resident memory over a long session of play.
#include <benchmark/benchmark.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

// The game playing a script from a pipe, its output read line by line.
class Game {
public:
    // contentDir: the content to read, the build's when empty.
    explicit Game(const std::string& dataDir, const std::string& contentDir = {}) {
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addclose(&actions, in[1]);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        // QUILLORY_BENCH_BINARY measures another build of the game (an earlier one, side by side).
        const char* other = std::getenv("QUILLORY_BENCH_BINARY");
        std::string program = other ? other : QUILLORY_BINARY, dataFlag = "--data-dir", dir = dataDir, scriptFlag = "--script",
                    stdinName = "-";
        std::string contentFlag = "--content-dir", content = contentDir;
        std::vector<char*> argv = {program.data(), dataFlag.data(), dir.data(), scriptFlag.data(), stdinName.data()};
        if (!content.empty()) argv.insert(argv.end(), {contentFlag.data(), content.data()});
        argv.push_back(nullptr);
        started_ = std::chrono::steady_clock::now();
        if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(in[0]);
        close(out[1]);
        toGame_ = fdopen(in[1], "w");
        fromGame_ = fdopen(out[0], "r");
    }
    ~Game() {
        if (toGame_) fclose(toGame_);
        if (fromGame_) fclose(fromGame_);
        if (pid_ > 0) waitpid(pid_, nullptr, 0);
    }
    bool ok() const { return pid_ > 0 && toGame_ && fromGame_; }
    void send(const std::string& lines) {
        fputs(lines.c_str(), toGame_);
        fflush(toGame_);
    }
    // The next output line; empty at the end.
    std::string line() {
        char buffer[4096];
        return fgets(buffer, sizeof buffer, fromGame_) ? std::string(buffer) : std::string();
    }
    double secondsSinceStart() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
    }
    // Resident size now, in megabytes.
    double residentMegabytes() const { return statusMegabytes("VmRSS:"); }
    // The highest resident size so far, as the kernel keeps it: no peak between samples is missed.
    double peakResidentMegabytes() const { return statusMegabytes("VmHWM:"); }
    double statusMegabytes(const std::string& wanted) const {
        std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
        for (std::string key; status >> key;) {
            if (key == wanted) {
                double kb = 0;
                status >> kb;
                return kb / 1024;
            }
            status.ignore(1 << 12, '\n');
        }
        return 0;
    }

    // User and system CPU seconds the game has used, its GL driver's threads included.
    double cpuSeconds() const {
        std::ifstream stat("/proc/" + std::to_string(pid_) + "/stat");
        const std::string all((std::istreambuf_iterator<char>(stat)), {});
        const size_t name = all.rfind(')');
        if (name == std::string::npos) return 0;
        std::istringstream fields(all.substr(name + 2));
        std::string field;
        double ticks = 0;
        for (int i = 3; i <= 15 && fields >> field; ++i)
            if (i >= 14) ticks += std::stod(field);  // utime, stime
        return ticks / double(sysconf(_SC_CLK_TCK));
    }

private:
    pid_t pid_ = -1;
    FILE* toGame_ = nullptr;
    FILE* fromGame_ = nullptr;
    std::chrono::steady_clock::time_point started_;
};

std::string freshFolder() {
    auto path = std::filesystem::temp_directory_path() / ("quillory-bench-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(path);
    return path.string();
}

// A data folder whose player has taken the privacy notice, so the game opens on the main menu.
std::string returningPlayer() {
    const std::string dir = freshFolder();
    Game g(dir);
    g.send("start\nframe 30\npress ppAcceptButton\nwait 1\npause\n");
    return dir;
}

// Times one start of `g` to its first frame, which must be the main menu; false (the run skipped
// with the reason) when it is not.
bool timeFirstMainMenuFrame(benchmark::State& state, Game& g) {
    if (!g.ok()) {
        state.SkipWithError("cannot start the game");
        return false;
    }
    g.send("start\nframe\nget shown:mainMenu\n");
    const std::string answer = g.line();
    state.SetIterationTime(g.secondsSinceStart());
    if (answer.find("\"shown:mainMenu\":true") == std::string::npos) {
        state.SkipWithError(("the first frame is not the main menu: " + answer).c_str());
        return false;
    }
    return true;
}

void BM_StartToFirstMainMenuFrame(benchmark::State& state) {
    const std::string dir = returningPlayer();
    for (auto _ : state) {
        Game g(dir);
        if (!timeFirstMainMenuFrame(state, g)) return;
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_StartToFirstMainMenuFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The same from cold, as near as a user without root gets: the content read from a fresh copy of
// its folder (files the game has never opened) and GL's shader cache off, so every shader compiles.
// One start a repetition, so the median over repetitions is the median start.
void BM_StartToFirstMainMenuFrameCold(benchmark::State& state) {
    const std::string dir = returningPlayer();
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    for (auto _ : state) {
        state.PauseTiming();
        const std::string content = freshFolder();
        std::filesystem::copy(QUILLORY_CONTENT_DIR, content, std::filesystem::copy_options::recursive);
        state.ResumeTiming();
        Game g(dir, content);
        const bool timed = timeFirstMainMenuFrame(state, g);
        std::filesystem::remove_all(content);
        if (!timed) return;
    }
    unsetenv("MESA_SHADER_CACHE_DISABLE");
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_StartToFirstMainMenuFrameCold)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

// What a screen left alone costs the machine: the game in its window brought to the screen, left a
// couple of seconds for what moves to come to rest, then ten seconds of frames timed by the CPU the
// process used (its GL driver's threads too), as a share of one core at 60 frames a second (the
// window's loop sleeps out the rest of each frame). The main menu (its rays turn and its Play button
// pulses, by design), the settings popup standing over it, a new player's privacy notice, and a
// picture at rest in play (its hint button wiggles a while every ten seconds).
void BM_ScreenLeftAloneCpuShare(benchmark::State& state) {
    const char* returning = "start\nframe 120\n";
    const char* reach[] = {
        returning,
        "start\nframe 30\npress mainMenuOptionsButton\nwait 2\n",
        "start\nframe 120\n",
        "start\nframe 30\nhide pp\ncall GAME.setOrderedImage 6\ncall GAME.playImage 6\nwait 0.6\n"
        "press findPlayButton\nwait 3\n",
    };
    const int screen = int(state.range(0));
    std::vector<double> shares;
    for (auto _ : state) {
        const std::string dir = screen <= 1 ? returningPlayer() : freshFolder();
        constexpr int kFrames = 600;
        double share = -1;
        {
            Game g(dir);
            g.send(std::string(reach[screen]) + "get found\n");
            if (!g.line().empty()) {
                const double cpu = g.cpuSeconds();
                g.send("frame " + std::to_string(kFrames) + "\nget found\n");
                if (!g.line().empty()) share = (g.cpuSeconds() - cpu) / (kFrames / 60.0);
            }
        }
        std::filesystem::remove_all(dir);
        if (share < 0) {
            state.SkipWithError("the game stopped");
            return;
        }
        shares.push_back(share);
        state.SetIterationTime(kFrames / 60.0);
    }
    std::sort(shares.begin(), shares.end());
    state.counters["cpu_share_of_a_core"] = shares[shares.size() / 2];
}
BENCHMARK(BM_ScreenLeftAloneCpuShare)->ArgName("menu_settings_notice_picture")->DenseRange(0, 3)->UseManualTime()
    ->Iterations(3);

// Ten minutes of play in the first picture, drawn every frame: the picture found through, then play
// on with pans, zooms and wrong taps. Resident size at the start of play, at the end and at its peak.
void BM_ResidentMemoryOverTenMinutesOfPlay(benchmark::State& state) {
    for (auto _ : state) {
        const std::string dir = freshFolder();
        Game g(dir);
        std::ifstream example(std::string(QUILLORY_EXAMPLES_DIR) + "/first-picture.txt");
        std::stringstream script;
        script << example.rdbuf() << "get found\n";
        g.send(script.str());
        std::string line;
        while (!(line = g.line()).empty() && line.find("{\"found\":5}") == std::string::npos) {
        }
        const double start = g.residentMegabytes();
        double peak = start, end = start;
        // A minute of app time per round: 600 frames of 0.1 s, with a pan, a zoom and a wrong tap.
        for (int minute = 0; minute < 10; ++minute) {
            g.send("down 600 300\nframe\nmove 700 350\nframe\nup\nwheel 667 375 1\nwheel 667 375 -1\n"
                   "tapworld -1.5 -2.5\nframe 600 0.1\nget found\n");
            if (g.line().empty()) {
                state.SkipWithError("the game stopped");
                return;
            }
            end = g.residentMegabytes();
            peak = std::max(peak, end);
        }
        state.counters["rss_start_MB"] = start;
        state.counters["rss_end_MB"] = end;
        state.counters["rss_peak_MB"] = peak;
        state.counters["vm_hwm_MB"] = g.peakResidentMegabytes();
        std::filesystem::remove_all(dir);
    }
}
BENCHMARK(BM_ResidentMemoryOverTenMinutesOfPlay)->Unit(benchmark::kSecond)->Iterations(1);

// Ten minutes through several pictures, drawn every frame: each minute back to the list, the next
// picture of the first sections opened and played with pans, zooms and wrong taps. The resident
// size at the end of every minute (the curve), and its growth from the 2nd minute to the 10th.
void BM_ResidentMemoryThroughSeveralPictures(benchmark::State& state) {
    for (auto _ : state) {
        const std::string dir = freshFolder();
        Game g(dir);
        g.send("start\nframe 30\npress ppAcceptButton\nwait 0.6\npress findPlayButton\nwait 2\nget found\n");
        if (g.line().empty()) {
            state.SkipWithError("the game stopped");
            return;
        }
        std::vector<double> curve;
        for (int minute = 0; minute < 10; ++minute) {
            const int picture = 1 + minute % 5;
            g.send("call GAME.returnToThumbnails\nwait 1\ncall GAME.playImage " + std::to_string(picture) +
                   "\nwait 1\npress findPlayButton\nwait 1\n"
                   "down 600 300\nframe\nmove 700 350\nframe\nup\nwheel 667 375 1\nwheel 667 375 -1\n"
                   "tapworld -1.5 -2.5\nframe 560 0.1\nget found\n");
            if (g.line().empty()) {
                state.SkipWithError("the game stopped");
                return;
            }
            curve.push_back(g.residentMegabytes());
            state.counters["rss_m" + std::to_string(minute + 1) + "_MB"] = curve.back();
        }
        state.counters["growth_m2_to_m10_MB"] = curve[9] - curve[1];
        state.counters["rss_peak_MB"] = *std::max_element(curve.begin(), curve.end());
        state.counters["vm_hwm_MB"] = g.peakResidentMegabytes();
        std::filesystem::remove_all(dir);
    }
}
BENCHMARK(BM_ResidentMemoryThroughSeveralPictures)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
