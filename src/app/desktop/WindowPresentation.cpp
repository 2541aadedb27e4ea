#include "app/desktop/WindowPresentation.h"

#include "backends/sdl/WindowLoss.h"
#include "engine/Engine.h"

WindowPresentation::WindowPresentation(sdl::Window& window, const std::string& contentDir)
    : window_(window), renderer_(contentDir), audio_(contentDir + "/sounds", soundLog_) {}

bool WindowPresentation::draw(const platform::Engine& engine) {
    if (sdl::windowLost()) return false;
    const platform::Screen& screen = engine.screen;
    renderer_.draw(engine, screen.width, screen.height, [this] { return window_.stillThere(); });
    return !sdl::windowLost();
}

void WindowPresentation::present(platform::Engine& engine, float) {
    audio_.update(engine);
    if (draw(engine)) window_.swap();
}

bool WindowPresentation::shot(const platform::Engine& engine, const std::string& path) {
    if (!draw(engine)) return false;
    const int width = engine.screen.width, height = engine.screen.height;
    return gl::writePng(path, width, height, renderer_.readPixels(width, height));
}
