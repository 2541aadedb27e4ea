#include <gtest/gtest.h>
#include <unistd.h>

#include <cstddef>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/Engine.h"
#include "runtime/ScriptDriver.h"

#if defined(__SANITIZE_ADDRESS__)
#define QUILLORY_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUILLORY_ASAN 1
#endif
#endif
#ifdef QUILLORY_ASAN
// From the sanitizer runtime (gcc installs no header for it).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

// The memory the process holds: its resident pages. Under AddressSanitizer, whose quarantine of
// freed blocks fills resident pages by design, the heap bytes still allocated instead.
size_t memoryHeld() {
#ifdef QUILLORY_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    size_t pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * size_t(sysconf(_SC_PAGESIZE));
#endif
}

// One round of play, about 1,000 frames: hours later (a full stock of tries again), a picture through
// its popups, a pinch, a pan, wrong taps (the tries lesson put away) and a look at the log and events,
// then time in the picture and back to the picture list.
std::string round(int position) {
    const std::string p = std::to_string(position);
    return "clock +25200\n"
           "call GAME.setOrderedImage " + p + "\n"
           "call GAME.playImage " + p + "\n"
           "wait 0.6\n"
           "press findPlayButton\n"
           "wait 0.3\n"
           "pinch 667 375 100 300\n"
           "down 700 400\nmove 600 380\nframe 5\nup\nframe\n"
           "frame 30\n"
           "tapworld -3 -1.5\nhide tutorial_tries\nframe 10\n"
           "tapworld 3 1.5\nframe 20\ntapworld 0.5 -2\nframe 20\n"
           "log\nevents\n"
           "frame 805\n"
           "call GAME.returnToThumbnails\n"
           "frame 48\n";
}

}  // namespace

// 100,000 frames of play through the driver hold no more memory at the end than after the first
// tenth of them: nothing the game keeps grows with the length of a run.
TEST(LongRun, AHundredThousandFramesOfPlayKeepTheMemoryFlat) {
    runtime::ScriptDriver driver(runtime::HeadlessGame::Options{});
    std::ostringstream out;
    const auto play = [&](const std::string& script) {
        std::istringstream lines(script);
        std::ostringstream err;
        ASSERT_EQ(driver.run(lines, out, err), 0) << err.str();
        out.str({});
    };
    play("start\nframe 60\n");
    const int rounds = 100;
    size_t afterWarmUp = 0;
    for (int r = 0; r < rounds; ++r) {
        play(round(2 + r % 20));
        if (r == rounds / 10 - 1) afterWarmUp = memoryHeld();
    }
    const int64_t frames = driver.game().engine().time.frameCount();
    EXPECT_GE(frames, 100'000);
    const size_t atEnd = memoryHeld();
    const double grownKb = (double(atEnd) - double(afterWarmUp)) / 1024;
    EXPECT_LT(grownKb, 1024) << "after " << frames << " frames";
    std::cout << "memory held after warm-up " << afterWarmUp / 1024 << " KB, at the end " << atEnd / 1024 << " KB ("
              << frames << " frames)\n";
}
