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
        if (!page || end > mesh.indices.size() || first >= end) continue;
        // Only the vertices this batch uses, renumbered from 0.
        const auto begin = mesh.indices.begin() + std::ptrdiff_t(first), stop = mesh.indices.begin() + std::ptrdiff_t(end);
        const auto [lo, hi] = std::minmax_element(begin, stop);
        const size_t base = *lo, count = size_t(*hi) - base + 1;
        if (base + count > mesh.vertices.size()) continue;
        vertices.resize(count);
        for (size_t i = 0; i < count; ++i) {
            const content::PictureVertex& v = mesh.vertices[base + i];
            const Vec3 p = toTarget.apply({v.x, v.y});
            vertices[i] = {p.x, p.y, v.u, v.v, tintPacked(v.rgba, tint)};
        }
        indices.assign(begin, stop);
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
    const float w = mesh.width * density, h = mesh.height * density;
    const float screens = w * h / std::max(1.f, frame.framebufferWidth * frame.framebufferHeight);
    const bool cacheable = square && frame.painter && mesh.width > 0 && mesh.height > 0 && screens <= kMaxScreens &&
                           w <= float(kMaxSide) && h <= float(kMaxSide);
    const bool settled = density == lastDensity_;
    lastDensity_ = density;
    const bool cached = index == index_ && &mesh == mesh_ && density == density_ && texture_.id();
    if (!cacheable || (!cached && !(settled && render(mesh, density, frame)))) {
        addPictureMesh(frame.list, mesh, m, tint, frame.sprites);
        return;
    }
    index_ = index;
    mesh_ = &mesh;
    density_ = density;
    // Corners on whole pixels, so each screen pixel takes exactly one texel.
    Vec3 c[4] = {m.apply({-mesh.width / 2, -mesh.height / 2}), m.apply({mesh.width / 2, -mesh.height / 2}),
                 m.apply({mesh.width / 2, mesh.height / 2}), m.apply({-mesh.width / 2, mesh.height / 2})};
    const float dx = std::round(c[0].x) - c[0].x, dy = std::round(c[0].y) - c[0].y;
    const float pw = std::round(w), ph = std::round(h);
    c[0] = {c[0].x + dx, c[0].y + dy};
    c[1] = {c[0].x + pw, c[0].y};
    c[2] = {c[0].x + pw, c[0].y + ph};
    c[3] = {c[0].x, c[0].y + ph};
    // The texture's first row is the picture's bottom.
    addQuad(frame.list, texture_.id(), {}, c, 0, ph / float(texture_.height()), pw / float(texture_.width()), 0,
            packColor(tint));
}

bool PictureLayer::render(const content::PictureMesh& mesh, float density, FrameContext& frame) {
    const int width = int(std::round(mesh.width * density)), height = int(std::round(mesh.height * density));
    if (width <= 0 || height <= 0) return false;
    if (texture_.width() < width || texture_.height() < height) {
        texture_ = Texture::fromPixels(width, height, nullptr);
        if (!framebuffer_) glGenFramebuffers(1, &framebuffer_);
    }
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
        const Affine toTexture{density, 0, 0, density, mesh.width / 2 * density, mesh.height / 2 * density};
        addPictureMesh(list_, mesh, toTexture, {}, frame.sprites);
        const Painter::Counts counts = frame.painter->paint(list_, texture_.width(), texture_.height());
        frame.offscreen.drawCalls += counts.drawCalls;
        frame.offscreen.quads += counts.quads;
        frame.offscreen.textureBinds += counts.textureBinds;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
    glViewport(0, 0, int(frame.framebufferWidth), int(frame.framebufferHeight));
    if (!complete) texture_ = Texture();
    return complete;
}

}  // namespace gl
