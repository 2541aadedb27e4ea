// A frame of play in the game's real window against a floor frame in the same window and GL context,
// both with their swap, measured after warm-up and interleaved frame by frame, so the two compare
// like with like. The floor clears and draws one full-window textured quad. Run on a virtual X server
// with Mesa's software GL (scripts/bench does), at a phone's 1334x750 and a wide 2560x1080, and a pan
// at 3840x2160; the median and the 90th percentile of each, and the slowest frame.
#include <benchmark/benchmark.h>

#include <GLES2/gl2.h>
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <sstream>
#include <vector>

#include "render/draw/DrawList.h"
#include "render/gl/Painter.h"
#include "render/gl/Texture.h"
#include "backends/sdl/PointerEvents.h"
#include "backends/sdl/Shell.h"
#include "app/desktop/WindowPresentation.h"
#include "runtime/ScriptDriver.h"

namespace {

// PanningZoomedIn: panning at the closest zoom, where the picture is larger than a layer of the
// whole of it may be. WheelingOn: a notch every fourth frame, in and out, as a wheel turned on and
// on. PinchingThenStopping: two fingers open for a while, rest, and open again, so the layer is drawn
// again at each rest.
// PanningAcross: long drags from one end of the picture to the other and back, past what a layer of
// the region round the view holds.
enum Motion { Standing, Panning, Pinching, Wheeling, PanningZoomedIn, WheelingOn, PinchingThenStopping, PanningAcross };

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

// The value a share q of the samples lie at or below (0.5: the median, 0.9: the 90th percentile).
double percentile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    const auto at = v.begin() + std::ptrdiff_t(std::min(v.size() - 1, size_t(q * double(v.size()))));
    std::nth_element(v.begin(), at, v.end());
    return *at;
}
double median(std::vector<double> v) { return percentile(std::move(v), 0.5); }

// The first picture in free play, as a new player reaches it, in a window of its own.
struct PlayInWindow {
    PlayInWindow(int width, int height)
        : driver(runtime::HeadlessGame::Options{}), shell(options(width, height)),
          presentation(shell.window(), QUILLORY_CONTENT_DIR) {
        std::ostringstream out;
        for (const char* line : {"start", "frame 30", "press ppAcceptButton", "wait 0.6", "press findPlayButton",
                                 "wait 2", "tapworld 2.84 2.5", "wait 4", "press tutorialContinueButton", "wait 0.3"})
            driver.execute(line, out);
    }
    static sdl::Shell::Options options(int width, int height) {
        sdl::Shell::Options o;
        o.window.width = width;
        o.window.height = height;
        o.scriptedPointerOnly = true;
        o.focusPauses = false;
        return o;
    }
    sdl::PointerEvents events() {
        int w = 0, h = 0;
        shell.window().drawableSize(w, h);
        return sdl::PointerEvents(shell.window().id(), w, h, shell.window().pixelRatio());
    }
    // One frame as the window plays it: events, the pointer router, the interface, the game's step,
    // sound, drawing, swap.
    void frame() {
        runtime::HeadlessGame& game = driver.game();
        const auto events = shell.gather(game.engine());
        game.clock().advance(1.0 / 60.0);
        game.app().frame(1.f / 60.f, events, &presentation);
    }
    // What the player does before frame `n` of a run.
    void act(Motion motion, int n) {
        const sdl::PointerEvents e = events();
        int w = 0, h = 0;
        shell.window().drawableSize(w, h);
        const platform::Vec3 centre{float(w) / 2, float(h) / 2, 0};
        if (motion == Panning || motion == PanningZoomedIn) {
            // Back and forth without letting go.
            const float dx = 120.f * std::sin(float(n) * 0.05f);
            if (n == 0) e.mouseDown(centre);
            e.mouseMove({centre.x + dx, centre.y, 0});
        } else if (motion == Pinching) {
            // Two fingers opening and closing, every frame a new spread.
            const float spread = 400.f + 150.f * std::sin(float(n) * 0.05f);
            using F = sdl::PointerEvents::Finger;
            e.finger(n == 0 ? F::Down : F::Move, 0, {centre.x - spread / 2, centre.y, 0});
            e.finger(n == 0 ? F::Down : F::Move, 1, {centre.x + spread / 2, centre.y, 0});
        } else if (motion == Wheeling && n % 20 == 0) {
            // A notch in, a notch out, each played over a few frames, with pauses between.
            e.wheel(centre, (n / 20) % 2 == 0 ? 1.f : -1.f);
        } else if (motion == PanningAcross) {
            // Forty frames a drag, 30 pixels a frame, rightwards then leftwards, letting go between.
            const int phase = n % 42;
            const float dx = (n / 42) % 2 == 0 ? 30.f : -30.f;
            const platform::Vec3 from{centre.x - 20 * dx, centre.y, 0};
            if (phase == 0) e.mouseDown(from);
            if (phase < 40) e.mouseMove({from.x + dx * float(phase + 1), from.y, 0});
            if (phase == 40) e.mouseUp({from.x + dx * 40, from.y, 0});
        } else if (motion == WheelingOn && n % 4 == 0) {
            // Off the middle, four notches in, then four out.
            e.wheel({centre.x * 0.7f, centre.y * 1.2f, 0}, (n / 16) % 2 == 0 ? 1.f : -1.f);
        } else if (motion == PinchingThenStopping) {
            // Thirty frames opening and closing, thirty frames held still, the fingers down throughout.
            const int phase = n % 60;
            const float spread = 400.f + 150.f * std::sin(float(n - phase + std::min(phase, 30)) * 0.05f);
            using F = sdl::PointerEvents::Finger;
            if (n == 0 || phase < 30) {
                e.finger(n == 0 ? F::Down : F::Move, 0, {centre.x - spread / 2, centre.y, 0});
                e.finger(n == 0 ? F::Down : F::Move, 1, {centre.x + spread / 2, centre.y, 0});
            }
        }
    }

    runtime::ScriptDriver driver;
    sdl::Shell shell;
    WindowPresentation presentation;
};

void BM_PlayFrameAgainstFloor(benchmark::State& state) {
    const auto motion = static_cast<Motion>(state.range(0));
    const int width = int(state.range(1)), height = int(state.range(2));
    PlayInWindow play(width, height);
    if (motion == PanningZoomedIn) {
        std::ostringstream out;
        play.driver.execute("pinch " + std::to_string(width / 2) + " " + std::to_string(height / 2) + " 200 1600", out);
        play.driver.execute("wait 1", out);
    }
    SDL_GL_SetSwapInterval(0);  // measure the drawing, not the display's refresh
    int w = 0, h = 0;
    play.shell.window().drawableSize(w, h);
    if (w != width || h != height) {
        state.SkipWithError("the display is smaller than the window");
        return;
    }

    std::vector<uint8_t> pixels(size_t(w) * size_t(h) * 4);
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(i * 7 % 251);
    const gl::Texture texture = gl::Texture::fromPixels(w, h, pixels.data());
    gl::Painter painter;
    draw::DrawList list;
    auto floorFrame = [&] {
        glViewport(0, 0, w, h);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        list.clear();
        const draw::Vertex quad[4] = {{0, 0, 0, 1}, {float(w), 0, 1, 1}, {float(w), float(h), 1, 0}, {0, float(h), 0, 0}};
        list.quads(texture.id(), {}, quad, 1);
        painter.paint(list, w, h);
        play.shell.window().swap();
        glFinish();
    };

    int n = 0;
    auto playFrame = [&] {
        play.act(motion, n++);
        play.frame();
        glFinish();
    };
    for (int i = 0; i < 120; ++i) {
        playFrame();
        floorFrame();
    }
    std::vector<double> plays, floors, uploads;
    int drawCalls = 0;
    for (auto _ : state) {
        auto t = Clock::now();
        playFrame();
        const double p = millisecondsSince(t);
        drawCalls = std::max(drawCalls, play.presentation.renderer().stats().drawCalls);
        uploads.push_back(double(play.presentation.renderer().stats().uploadedBytes) / 1024);
        t = Clock::now();
        floorFrame();
        const double f = millisecondsSince(t);
        state.SetIterationTime(p / 1000);
        plays.push_back(p);
        floors.push_back(f);
    }
    const double playMedian = median(plays), floorMedian = median(floors);
    const double playP90 = percentile(plays, 0.9), floorP90 = percentile(floors, 0.9);
    state.counters["play_ms"] = playMedian;
    state.counters["floor_ms"] = floorMedian;
    state.counters["ratio"] = floorMedian > 0 ? playMedian / floorMedian : 0;
    state.counters["play_p90_ms"] = playP90;
    state.counters["ratio_p90"] = floorP90 > 0 ? playP90 / floorP90 : 0;
    state.counters["play_max_ms"] = *std::max_element(plays.begin(), plays.end());
    state.counters["drawCalls_max"] = drawCalls;
    state.counters["uploaded_KB"] = median(uploads);  // vertices and indices a play frame sends
}

void sizes(benchmark::internal::Benchmark* b) {
    b->ArgNames({"motion", "w", "h"});
    for (int motion : {Standing, Panning, Pinching, Wheeling, PanningZoomedIn, WheelingOn, PinchingThenStopping})
        for (auto [w, h] : {std::pair{1334, 750}, std::pair{2560, 1080}}) b->Args({motion, w, h});
    // A large window panning, and across the whole picture.
    for (int motion : {Panning, PanningAcross}) b->Args({motion, 3840, 2160});
}
BENCHMARK(BM_PlayFrameAgainstFloor)->Apply(sizes)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace
