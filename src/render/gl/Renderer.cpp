/*
 * Ties the frame builder to the painter: draw turns the engine's scene into draw data, paints it,
 * logs what went wrong and keeps the counts. The other methods pass through to the parts, apart
 * from readPixels, which reads the bound framebuffer.
 */
#include "render/gl/Renderer.h"

#include <GLES2/gl2.h>

#include "engine/Engine.h"
#include "platform/Log.h"
#include "render/draw/FrameBuilder.h"
#include "render/gl/Painter.h"

namespace gl {

// A frame is built as draw data (render/draw), then painted.
struct Renderer::Parts {
    explicit Parts(const std::string& contentDir) : builder(contentDir) {}
    draw::FrameBuilder builder;
    Painter painter;
    Stats stats;
    bool painterReported = false;
};

Renderer::Renderer(std::string contentDir, bool missingPagesBlank) : parts_(std::make_unique<Parts>(contentDir)) {
    parts_->painter.textures().setMissingPagesBlank(missingPagesBlank);
    parts_->builder.setContentLater(missingPagesBlank);
}

Renderer::~Renderer() = default;

bool Renderer::draw(const platform::Engine& engine, int width, int height,
                    const std::function<bool()>& surfaceThere) {
    Parts& p = *parts_;
    platform::Log& log = engine.log();
    // The flag keeps a shader failure from being logged again on every frame.
    if (!p.painter.ready() && !p.painterReported) {
        p.painterReported = true;
        log.error("renderer: " + p.painter.error());
    }
    const draw::DrawData& data = p.builder.build(engine, width, height, p.painter.layers());
    // The builder has run by now even for a window without a size; just the painting is skipped.
    if (width <= 0 || height <= 0) return false;
    const draw::Painter::Counts counts = p.painter.paint(data, surfaceThere);
    // Taken before the painted test, so page errors are logged for frames that did not reach the
    // window too.
    for (const std::string& error : p.painter.textures().takeErrors()) log.error("renderer: atlas page not drawn: " + error);
    // stats keeps the numbers of the last frame painted.
    if (!counts.painted) return false;
    p.stats = {counts.drawCalls, counts.quads, counts.textureBinds, counts.uploadedBytes, counts.pagesLoaded};
    return true;
}

void Renderer::repaint() { parts_->painter.repaint(); }

int Renderer::framesPainted() const { return parts_->painter.framesPainted(); }

const Renderer::Stats& Renderer::stats() const { return parts_->stats; }

void Renderer::contentArrived() {
    // New content can change pixels while the draw data stays equal, so the remembered frame has
    // to go.
    parts_->painter.repaint();
    parts_->builder.contentArrived();
    parts_->painter.textures().contentArrived();
}

std::vector<std::string> Renderer::heldPages() const { return parts_->painter.textures().heldPages(); }

std::vector<uint8_t> Renderer::readPixels(int w, int h) const {
    if (w <= 0 || h <= 0) return {};
    const size_t row = size_t(w) * 4;
    std::vector<uint8_t> bottomUp(row * size_t(h)), out(row * size_t(h));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    // GL gives the bottom row first: with h = 3, output row 0 is copied from row 2.
    for (int y = 0; y < h; ++y)
        std::copy_n(bottomUp.begin() + std::ptrdiff_t(size_t(h - 1 - y) * row), row, out.begin() + std::ptrdiff_t(size_t(y) * row));
    return out;
}

}  // namespace gl
