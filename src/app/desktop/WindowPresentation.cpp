#include "app/desktop/WindowPresentation.h"

#include "backends/sdl/WindowLoss.h"
#include "engine/Engine.h"

WindowPresentation::WindowPresentation(sdl::Window& window, const std::string& contentDir)
    : window_(window), renderer_(contentDir), audio_(contentDir + "/sounds", soundLog_) {}

bool WindowPresentation::draw(const platform::Engine& engine) {
    if (sdl::windowLost()) return false;
    if (window_.takeStale()) renderer_.repaint();
    const platform::Screen& screen = engine.screen;
    // A frame like the one shown is neither painted nor swapped: a still screen costs next to nothing.
    const bool painted = renderer_.draw(engine, screen.width, screen.height, [this] { return window_.stillThere(); });
    return painted && !sdl::windowLost();
}

void WindowPresentation::present(platform::Engine& engine, float) {
    audio_.update(engine);
    if (draw(engine)) window_.swap();
}

bool WindowPresentation::shot(const platform::Engine& engine, const std::string& path) {
    renderer_.repaint();  // the back buffer is read, whatever the window shows
    if (!draw(engine)) return false;
    const int width = engine.screen.width, height = engine.screen.height;
    const auto pixels = renderer_.readPixels(width, height);
    renderer_.repaint();  // drawn but not swapped: the next frame shows itself
    return gl::writePng(path, width, height, pixels);
}
