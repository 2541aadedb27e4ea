#include "app/desktop/WindowGame.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace {
sdl::Shell::Options shellOptions(const runtime::HeadlessGame::Options& game) {
    sdl::Shell::Options o;
    o.window.width = game.width;
    o.window.height = game.height;
    o.scriptedPointerOnly = true;
    o.focusPauses = false;  // the script says when the app leaves
    return o;
}

runtime::HeadlessGame::Options checkingContent(runtime::HeadlessGame::Options options, const std::string& contentDir) {
    options.contentDir = contentDir;
    return options;
}
}  // namespace

WindowGame::WindowGame(Options options, std::string contentDir)
    : HeadlessGame(checkingContent(options, contentDir)),
      shell_(shellOptions(options)),
      presentation_(shell_.window(), contentDir) {}

sdl::PointerEvents WindowGame::events() {
    int w = 0, h = 0;
    shell_.window().drawableSize(w, h);
    return sdl::PointerEvents(shell_.window().id(), w, h, shell_.window().pixelRatio());
}

void WindowGame::step(float dt) {
    const auto gathered = shell_.gather(engine());
    if (shell_.closeRequested()) throw std::runtime_error("the window was closed");
    bool background = false;
    if (shell_.takeBackgroundChange(background)) presentation_.pauseSounds(background);
    app().frame(dt, gathered, &presentation_);
}

void WindowGame::down(float x, float y) {
    pointer_ = {x, y, 0};
    events().mouseDown(pointer_);
}

void WindowGame::move(float x, float y) {
    pointer_ = {x, y, 0};
    events().mouseMove(pointer_);
}

void WindowGame::up() { events().mouseUp(pointer_); }

void WindowGame::pinch(float x, float y, float from, float to) {
    using F = sdl::PointerEvents::Finger;
    const sdl::PointerEvents e = events();
    e.finger(F::Down, 0, {x - from / 2, y, 0});
    e.finger(F::Down, 1, {x + from / 2, y, 0});
    frame();
    e.finger(F::Move, 0, {x - to / 2, y, 0});
    e.finger(F::Move, 1, {x + to / 2, y, 0});
    frame();
    e.finger(F::Up, 0, {x - to / 2, y, 0});
    e.finger(F::Up, 1, {x + to / 2, y, 0});
    frame();
}

void WindowGame::shot(const std::string& file) {
    if (!presentation_.shot(engine(), file))
        throw runtime::ScriptError("cannot write the frame to '" + file + "'");
}

void WindowGame::wheel(float x, float y, float steps) {
    pointer_ = {x, y, 0};
    const sdl::PointerEvents e = events();
    e.mouseMove(pointer_);
    // One notch an event at most, as a wheel turns: the game zooms a single event by a few notches only.
    const int turns = std::max(1, int(std::ceil(std::fabs(steps))));
    for (int i = 0; i < turns; ++i) e.wheel(pointer_, steps / float(turns));
    // The zoom plays as a pinch over the next frames; the command returns when it is done.
    frame();
    while (app().pointer().busy()) frame();
}

void WindowGame::key(const std::string& name) {
    if (name == "escape") {
        events().key(SDLK_ESCAPE);
    } else if (name == "f11") {
        events().key(SDLK_F11);
    } else if (name == "plus" || name == "minus") {
        // A zoom key plays as a wheel notch about the middle; the command returns when it is done.
        events().key(name == "plus" ? SDLK_PLUS : SDLK_MINUS);
        frame();
        while (app().pointer().busy()) frame();
    } else {
        throw runtime::ScriptError("key: unknown key '" + name + "' (escape, f11, plus or minus)");
    }
}
