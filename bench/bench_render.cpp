#include <benchmark/benchmark.h>

#include <GLES2/gl2.h>

#include <cstdlib>
#include <sstream>
#include <vector>

#include "OffscreenContext.h"
#include "render/draw/DrawList.h"
#include "render/gl/Painter.h"
#include "render/gl/Renderer.h"
#include "render/gl/Texture.h"
#include "PlayFlick.h"
#include "runtime/ScriptDriver.h"

// Both drawn frames at 1334 x 750 on the same software GL, measured in one run: a whole frame during
// play (frame step, drawing, glFinish) against a floor frame that only clears and draws one
// full-window textured quad.

namespace {

constexpr int kWidth = 1334, kHeight = 750;

const char* contentDir() {
    const char* dir = std::getenv("QUILLORY_GL_CONTENT");
    return dir ? dir : QUILLORY_GL_CONTENT_DIR;
}

OffscreenContext& context() {
    static OffscreenContext c(kWidth, kHeight);
    return c;
}

}  // namespace

static void BM_FloorFrame(benchmark::State& state) {
    if (!context().ok()) return state.SkipWithError(context().error().c_str());
    std::vector<uint8_t> pixels(size_t(kWidth) * kHeight * 4);
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(i * 7 % 251);
    const gl::Texture texture = gl::Texture::fromPixels(kWidth, kHeight, pixels.data());
    gl::Painter painter;
    draw::DrawList list;
    for (auto _ : state) {
        glViewport(0, 0, kWidth, kHeight);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        list.clear();
        const draw::Vertex quad[4] = {{0, 0, 0, 1}, {kWidth, 0, 1, 1}, {kWidth, kHeight, 1, 0}, {0, kHeight, 0, 0}};
        list.quads(texture.id(), {}, quad, 1);
        painter.paint(list, kWidth, kHeight);
        glFinish();
    }
}
BENCHMARK(BM_FloorFrame)->Unit(benchmark::kMicrosecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

// The first picture in free play, as a new player reaches it (the notice accepted, the guided find
// made), with the camera gliding after a flick now and then.
static void BM_DrawnPlayFrame(benchmark::State& state) {
    if (!context().ok()) return state.SkipWithError(context().error().c_str());
    gl::Renderer renderer(contentDir());
    runtime::ScriptDriver driver{runtime::HeadlessGame::Options{}};
    std::ostringstream out;
    for (const char* line : {"start", "frame 30", "press ppAcceptButton", "wait 0.6", "press findPlayButton", "wait 2",
                             "tapworld 2.84 2.5", "wait 4", "press tutorialContinueButton", "wait 0.3"})
        driver.execute(line, out);
    runtime::HeadlessGame& game = driver.game();
    int frame = 0;
    for (auto _ : state) {
        playFrameWithFlicks(game, frame);
        renderer.draw(game.engine(), kWidth, kHeight);
        glFinish();
        ++frame;
    }
    state.counters["drawCalls"] = renderer.stats().drawCalls;
    state.counters["quads"] = renderer.stats().quads;
}
BENCHMARK(BM_DrawnPlayFrame)->Unit(benchmark::kMicrosecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);
