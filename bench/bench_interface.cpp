/*
 * Times the building of draw data for one screen per registered case. A shared script plays into a
 * picture, the case's own lines lead on to its screen, and one FrameBuilder then serves the
 * warm-up and the timed builds alike. The driver owns the game, so it must outlive the loop.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <sstream>

#include "render/draw/FrameBuilder.h"
#include "runtime/ScriptDriver.h"

// Building a frame's draw data on the headless backend, without GL: the camera's view (the picture
// from its layer) and the interface pass, on the busiest screens, a game frame between builds.

namespace {

// Ends in a newline because each case's script is appended directly to it.
const char* kToPlay = "start\nframe 30\npress ppAcceptButton\nwait 0.6\npress findPlayButton\nwait 2\n"
                      "tapworld 2.84 2.5\nwait 4\npress tutorialContinueButton\nwait 1\n";

void BM_DrawDataOfAScreen(benchmark::State& state, const std::string& script) {
    if (!std::filesystem::exists(std::string(QUILLORY_CONTENT_DIR) + "/atlas/atlas.json"))
        return state.SkipWithError("no built content");
    runtime::ScriptDriver driver{runtime::HeadlessGame::Options{}};
    std::istringstream in(kToPlay + script);
    std::ostringstream out, err;
    if (driver.run(in, out, err) != 0) return state.SkipWithError(err.str().c_str());
    runtime::HeadlessGame& game = driver.game();
    draw::FrameBuilder builder(QUILLORY_CONTENT_DIR);
    // Untimed builds first, so the cost of the earliest ones stays out of the samples.
    for (int i = 0; i < 10; ++i) builder.build(game.engine(), 1334, 750);
    for (auto _ : state) {
        game.frame();
        // The clock starts after the game's step, so only the build counts; UseManualTime makes
        // the benchmark take this figure.
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(builder.build(game.engine(), 1334, 750).list.draws().size());
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    // Read once after the loop, not averaged over the iterations.
    state.counters["elements"] = builder.stats().interfaceElements;
    state.counters["rebuilt"] = builder.stats().rebuiltElements;
}
BENCHMARK_CAPTURE(BM_DrawDataOfAScreen, play, std::string())->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DrawDataOfAScreen, pictureList, std::string("call GAME.returnToThumbnails\nwait 2\n"))
    ->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DrawDataOfAScreen, shop, std::string("show shop\nwait 1\n"))->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
