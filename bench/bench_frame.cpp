#include <benchmark/benchmark.h>

#include "core/GAME.h"
#include "PlayFlick.h"
#include "runtime/HeadlessGame.h"

// The whole frame step of the scene during play: a picture shown and the camera gliding after a flick.
static void BM_PlayFrame(benchmark::State& state) {
    runtime::HeadlessGame game;
    game.start();
    game.frame(30);
    game.game().setOrderedImage(1);
    game.game().playImage(game.game().imageOrder[1]);
    game.wait(1);
    // Close the find-what popup so the frame runs its whole play step.
    setShown(game.game().findWhatPopup, false);
    game.game().startDelay = 0;
    int frame = 0;
    for (auto _ : state) {
        playFrameWithFlicks(game, frame);
        ++frame;
    }
}
BENCHMARK(BM_PlayFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
