/*
 * Draws a frame by letting the world pass and then the interface pass fill one shared draw list,
 * which the painter sends to GL at the end. Sprites, glyphs, fonts and particles live in Parts and
 * carry over between frames. Loading problems do not stop construction: they wait in pendingLog
 * until draw has an engine's log to write to.
 */
#include "platform/gl/Renderer.h"

#include <GLES2/gl2.h>

#include <unordered_set>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/gl/DrawList.h"
#include "platform/gl/GlyphCache.h"
#include "platform/gl/InterfacePass.h"
#include "platform/gl/Painter.h"
#include "platform/gl/Particles.h"
#include "platform/gl/SpriteSheet.h"
#include "platform/gl/WorldPass.h"
#include "platform/text/FontSet.h"

namespace gl {

struct Renderer::Parts {
    Parts(const std::string& contentDir, bool missingLater) : world(contentDir, missingLater) {}
    Painter painter;
    SpriteSheet sprites;
    GlyphCache glyphs;
    text::FontSet fonts;
    WorldPass world;
    InterfacePass interface;
    Particles particles;
    DrawList list;
    Stats stats;
    // Kept here because the frame context that refers to it is made anew each frame.
    std::unordered_set<std::string> reportedSprites;
    std::vector<std::pair<platform::LogLevel, std::string>> pendingLog;  // until an engine's log is at hand
};

Renderer::Renderer(std::string contentDir, bool missingPagesBlank) : parts_(std::make_unique<Parts>(contentDir, missingPagesBlank)) {
    Parts& p = *parts_;
    if (!p.painter.ready()) p.pendingLog.push_back({platform::LogLevel::Error, "renderer: " + p.painter.error()});
    std::string error;
    if (!p.sprites.load(contentDir + "/atlas", error, missingPagesBlank))
        p.pendingLog.push_back({platform::LogLevel::Error, "renderer: no sprites: " + error});
    // The system's folder is tried second; if that fails too, only the first reason is logged.
    if (!p.fonts.load(contentDir + "/fonts", error)) {
        std::string fallback;
        if (p.fonts.load(text::FontSet::systemDir, fallback))
            p.pendingLog.push_back({platform::LogLevel::Warning, "renderer: " + error + "; using the system's Quicksand"});
        else
            p.pendingLog.push_back({platform::LogLevel::Error, "renderer: no fonts: " + error});
    }
}

Renderer::~Renderer() = default;

void Renderer::draw(const platform::Engine& engine, int width, int height) {
    Parts& p = *parts_;
    platform::Log& log = engine.log();
    for (const auto& [level, line] : p.pendingLog) log.write(level, line);
    p.pendingLog.clear();
    // Pages are decoded while the passes run, so a failure in one frame is reported at the start
    // of the next.
    for (const std::string& error : p.sprites.takeErrors()) log.error("renderer: atlas page not drawn: " + error);
    // Reset before the size check, so a skipped frame reports zeros.
    p.stats = {};
    if (width <= 0 || height <= 0) {
        log.warning("renderer: nothing drawn into a framebuffer of " + std::to_string(width) + "x" + std::to_string(height));
        return;
    }
    glViewport(0, 0, width, height);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);

    p.glyphs.beginFrame();
    p.list.clear();
    p.sprites.registerWhiteTexels(p.list);
    p.glyphs.registerWhiteTexel(p.list);
    // Until a sprite page has been made, the glyph page serves as the default texture.
    const SpriteImage* firstPage = p.sprites.firstLoadedPage();
    p.list.setDefaultTexture(firstPage ? firstPage->texture : p.glyphs.texture());

    // The engine's screen may be measured in other pixels than the framebuffer (high-density displays).
    const float sx = engine.screen.width > 0 ? float(width) / float(engine.screen.width) : 1.f;
    // A framebuffer 2000 high over a screen of 1000 gives 2; a screen without a size keeps 1.
    const float sy = engine.screen.height > 0 ? float(height) / float(engine.screen.height) : 1.f;
    FrameContext frame{p.list, p.sprites, log, p.reportedSprites, platform::Affine{sx, 0, 0, sy, 0, 0},
                       float(width), float(height), &p.painter, {}};
    // Without a depth test later draws cover earlier ones, so the interface must follow the world.
    p.world.draw(engine, frame, p.particles);
    p.interface.draw(engine, frame, p.glyphs, p.fonts, p.particles);
    p.particles.endFrame();

    const Painter::Counts counts = p.painter.paint(p.list, width, height);
    // Adds what the passes drew offscreen while filling the list.
    p.stats = {counts.drawCalls + frame.offscreen.drawCalls, counts.quads + frame.offscreen.quads,
               counts.textureBinds + frame.offscreen.textureBinds};
}

const Renderer::Stats& Renderer::stats() const { return parts_->stats; }

// GL hands rows over from the bottom up, so they are reversed: with h = 3, output row 0 comes from
// row 2. A size of zero or less gives an empty vector.
std::vector<uint8_t> Renderer::readPixels(int w, int h) const {
    if (w <= 0 || h <= 0) return {};
    const size_t row = size_t(w) * 4;
    std::vector<uint8_t> bottomUp(row * size_t(h)), out(row * size_t(h));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    for (int y = 0; y < h; ++y)
        std::copy_n(bottomUp.begin() + std::ptrdiff_t(size_t(h - 1 - y) * row), row, out.begin() + std::ptrdiff_t(size_t(y) * row));
    return out;
}

}  // namespace gl
