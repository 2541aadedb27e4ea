/*
 * Draws a picture's mesh either straight into the frame's list or by way of a texture that later
 * frames show as one quad. draw() makes that choice from the transform, the size and whether the
 * zoom has held since the last call; render() fills the texture through the frame's painter. Both
 * ways place the triangles with addPictureMesh(), so they differ only in the target. The size and
 * phase that render() stores are what draw() needs to put the quad in place.
 */
#include "platform/gl/PictureLayer.h"

#include <algorithm>
#include <cmath>

#include "platform/gl/Painter.h"

namespace gl {

using platform::Affine;
using platform::Vec3;

namespace {
// Larger than this many framebuffers, a zoomed-in picture is cheaper drawn directly each frame.
constexpr float kMaxScreens = 4;
constexpr int kMaxSide = 4096;
}  // namespace

void addPictureMesh(DrawList& list, const content::PictureMesh& mesh, const Affine& toTarget,
                    const platform::Color& tint, const SpriteSheet& sprites) {
    std::vector<Vertex> vertices;
    std::vector<uint16_t> indices;
    for (const content::PictureBatch& batch : mesh.batches) {
        const SpriteImage* page = sprites.pageImage(batch.page);
        const size_t first = batch.firstIndex, end = size_t(batch.firstIndex) + batch.indexCount;
        // A batch is left out when it has no page, is empty or reaches past the index array; the
        // other batches still draw.
        if (!page || end > mesh.indices.size() || first >= end) continue;
        // Only the vertices this batch uses, renumbered from 0.
        const auto begin = mesh.indices.begin() + std::ptrdiff_t(first), stop = mesh.indices.begin() + std::ptrdiff_t(end);
        const auto [lo, hi] = std::minmax_element(begin, stop);
        // Indices running from 500 to 740 give base 500 and count 241, so only that stretch of
        // vertices is transformed and copied.
        const size_t base = *lo, count = size_t(*hi) - base + 1;
        if (base + count > mesh.vertices.size()) continue;
        vertices.resize(count);
        for (size_t i = 0; i < count; ++i) {
            const content::PictureVertex& v = mesh.vertices[base + i];
            const Vec3 p = toTarget.apply({v.x, v.y});
            vertices[i] = {p.x, p.y, v.u, v.v, tintPacked(v.rgba, tint)};
        }
        indices.assign(begin, stop);
        // An index above 16 bits still comes out right, as the subtraction wraps too: 70000 is cut
        // to 4464, and less a base of 69990 that is 10 modulo 65536.
        for (auto& i : indices) i = static_cast<uint16_t>(i - base);
        list.add(page->texture, {}, vertices.data(), count, indices.data(), indices.size());
    }
}

PictureLayer::~PictureLayer() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
}

void PictureLayer::draw(int index, const content::PictureMesh& mesh, const Affine& m, const platform::Color& tint,
                        FrameContext& frame) {
    // Cached only when the picture lies square on the screen, the same size both ways.
    const float density = m.a;
    const bool square = std::fabs(m.b) < 1e-4f * density && std::fabs(m.c) < 1e-4f * density &&
                        std::fabs(m.a - m.d) < 1e-4f * density && density > 0;
    // The extra pixel allows for the phase, which is below 1: a side that passes the kMaxSide test
    // here cannot round up past it in render().
    const float w = mesh.width * density + 1, h = mesh.height * density + 1;
    const float screens = w * h / std::max(1.f, frame.framebufferWidth * frame.framebufferHeight);
    const bool cacheable = square && frame.painter && mesh.width > 0 && mesh.height > 0 && screens <= kMaxScreens &&
                           w <= float(kMaxSide) && h <= float(kMaxSide);
    // After a change of zoom the first frame draws directly, the second at the same density
    // renders the texture, and later ones reuse it. The comparison is exact, so the slightest
    // change counts as still zooming.
    const bool settled = density == lastDensity_;
    lastDensity_ = density;
    const bool cached = index == index_ && &mesh == mesh_ && density == density_ && texture_.id();
    // Drawn with the screen's pixel grid where the picture's corner falls now: a frame that stands
    // still shows exactly what drawing directly would; a pan moves it by whole pixels.
    const Vec3 corner = m.apply({-mesh.width / 2, -mesh.height / 2});
    const Vec3 phase{corner.x - std::floor(corner.x), corner.y - std::floor(corner.y)};
    // The order of the tests matters: render() runs only for a cacheable picture that is not in
    // the texture yet and whose zoom has settled. If it fails, this frame is drawn directly.
    if (!cacheable || (!cached && !(settled && render(mesh, density, phase, frame)))) {
        addPictureMesh(frame.list, mesh, m, tint, frame.sprites);
        return;
    }
    index_ = index;
    mesh_ = &mesh;
    density_ = density;
    // With a stored phase of 0.3, a corner at 10.3 puts the quad at 10, and a pan to 14.9 puts it
    // at 15, so texels stay aligned with pixels.
    const float x0 = std::round(corner.x - phase_.x), y0 = std::round(corner.y - phase_.y);
    const float pw = float(width_), ph = float(height_);
    const Vec3 c[4] = {{x0, y0}, {x0 + pw, y0}, {x0 + pw, y0 + ph}, {x0, y0 + ph}};
    // The texture's first row is the picture's bottom.
    addQuad(frame.list, texture_.id(), {}, c, 0, ph / float(texture_.height()), pw / float(texture_.width()), 0,
            packColor(tint));
}

bool PictureLayer::render(const content::PictureMesh& mesh, float density, Vec3 phase, FrameContext& frame) {
    const int width = int(std::ceil(mesh.width * density + phase.x)), height = int(std::ceil(mesh.height * density + phase.y));
    if (width <= 0 || height <= 0) return false;
    // A texture that is large enough is kept, so it can be bigger than the picture; draw()
    // therefore scales its texture coordinates by width_ and height_ over the texture's size.
    if (texture_.width() < width || texture_.height() < height) {
        texture_ = Texture::fromPixels(width, height, nullptr);
        if (!framebuffer_) glGenFramebuffers(1, &framebuffer_);
    }
    // The caller's framebuffer is put back afterwards, whatever its name, since the rest of the
    // frame is painted there.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_.id(), 0);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (complete) {
        glViewport(0, 0, texture_.width(), texture_.height());
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        list_.clear();
        // Moves the picture's corner from minus half its size to the phase, just inside the
        // texture's first pixel.
        const Affine toTexture{density, 0, 0, density, mesh.width / 2 * density + phase.x,
                               mesh.height / 2 * density + phase.y};
        addPictureMesh(list_, mesh, toTexture, {}, frame.sprites);
        const Painter::Counts counts = frame.painter->paint(list_, texture_.width(), texture_.height());
        frame.offscreen.drawCalls += counts.drawCalls;
        frame.offscreen.quads += counts.quads;
        frame.offscreen.textureBinds += counts.textureBinds;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
    glViewport(0, 0, int(frame.framebufferWidth), int(frame.framebufferHeight));
    if (!complete) {
        // Without a texture the cached test in draw() fails, so a stale picture is never shown.
        texture_ = Texture();
        return false;
    }
    width_ = width;
    height_ = height;
    phase_ = phase;
    return true;
}

}  // namespace gl
