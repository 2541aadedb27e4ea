#include "platform/draw/PictureLayer.h"

#include <algorithm>
#include <cmath>

namespace draw {

using platform::Affine;
using platform::Vec3;

namespace {
// Larger than this many framebuffers, a zoomed-in picture is cheaper drawn directly each frame.
constexpr float kMaxScreens = 4;
constexpr int kMaxSide = 4096;
constexpr int kLensSides = 48;
}  // namespace

void addPictureMesh(DrawList& list, const content::PictureMesh& mesh, const Affine& toTarget,
                    const platform::Color& tint, const SpriteAtlas& sprites) {
    std::vector<Vertex> vertices;
    std::vector<uint16_t> indices;
    for (const content::PictureBatch& batch : mesh.batches) {
        SpriteImage page;
        const size_t first = batch.firstIndex, end = size_t(batch.firstIndex) + batch.indexCount;
        if (!sprites.page(batch.page, page) || end > mesh.indices.size() || first >= end) continue;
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
        list.add(page.texture, {}, vertices.data(), count, indices.data(), indices.size());
    }
}

bool PictureLayer::cacheable(const content::PictureMesh& mesh, float density, const FrameContext& frame) const {
    const float w = mesh.width * density + 1, h = mesh.height * density + 1;
    const float screens = w * h / std::max(1.f, frame.framebufferWidth * frame.framebufferHeight);
    return supported_ && density > 0 && mesh.width > 0 && mesh.height > 0 && screens <= kMaxScreens &&
           w <= float(kMaxSide) && h <= float(kMaxSide);
}

Vec3 PictureLayer::texel(Vec3 p) const {
    return {(p.x + pictureWidth_ / 2) * density_ + phase_.x, (p.y + pictureHeight_ / 2) * density_ + phase_.y, 0};
}

void PictureLayer::draw(int index, const content::PictureMesh& mesh, const Affine& m, const platform::Color& tint,
                        FrameContext& frame, LayerRender& render) {
    // Kept only while the picture lies square on the screen, the same size both ways.
    const float density = m.a;
    const bool square = std::fabs(m.b) < 1e-4f * density && std::fabs(m.c) < 1e-4f * density &&
                        std::fabs(m.a - m.d) < 1e-4f * density && density > 0;
    stillFrames_ = density == lastDensity_ ? stillFrames_ + 1 : 0;
    lastDensity_ = density;
    if (index != index_ || &mesh != mesh_) held_ = false;
    const Vec3 corner = m.apply({-mesh.width / 2, -mesh.height / 2});
    // A picture seen for the first time is drawn directly once, then into the layer from the next
    // frame; a new zoom waits until it has stood still a few frames.
    const bool settled = stillFrames_ >= (held_ ? settleFrames : 1);
    if (square && density != density_ && settled && cacheable(mesh, density, frame)) {
        // Drawn with the screen's pixel grid where the picture's corner falls now: a frame that stands
        // still shows exactly what drawing directly would; a pan moves it by whole pixels.
        phase_ = {corner.x - std::floor(corner.x), corner.y - std::floor(corner.y), 0};
        width_ = int(std::ceil(mesh.width * density + phase_.x));
        height_ = int(std::ceil(mesh.height * density + phase_.y));
        render.wanted = true;
        render.width = width_;
        render.height = height_;
        render.list.clear();
        const Affine toTexture{density, 0, 0, density, mesh.width / 2 * density + phase_.x,
                               mesh.height / 2 * density + phase_.y};
        addPictureMesh(render.list, mesh, toTexture, {}, frame.sprites);
        held_ = true;
        index_ = index;
        mesh_ = &mesh;
        pictureWidth_ = mesh.width;
        pictureHeight_ = mesh.height;
        density_ = density;
    } else if (square && held_ && density != density_ && !cacheable(mesh, density, frame) && stillFrames_ >= settleFrames) {
        held_ = false;  // zoomed in past what a texture holds
    }
    if (!held_ || !square) {
        addPictureMesh(frame.list, mesh, m, tint, frame.sprites);
        return;
    }
    const float tw = float(width_), th = float(height_);
    Vec3 c[4];
    if (density == density_) {
        // At the layer's own zoom: one texel a pixel, on the pixel grid.
        const float x0 = std::round(corner.x - phase_.x), y0 = std::round(corner.y - phase_.y);
        c[0] = {x0, y0}, c[1] = {x0 + tw, y0}, c[2] = {x0 + tw, y0 + th}, c[3] = {x0, y0 + th};
    } else {
        // Zooming: the layer scaled about the picture, until the zoom stands still.
        auto at = [&](float tx, float ty) {
            return m.apply({(tx - phase_.x) / density_ - pictureWidth_ / 2, (ty - phase_.y) / density_ - pictureHeight_ / 2});
        };
        c[0] = at(0, 0), c[1] = at(tw, 0), c[2] = at(tw, th), c[3] = at(0, th);
    }
    // The texture's first row is the picture's bottom. Opaque unless the picture is faded.
    const Vertex v[4] = {{c[0].x, c[0].y, 0, 0, packColor(tint)},
                         {c[1].x, c[1].y, 1, 0, packColor(tint)},
                         {c[2].x, c[2].y, 1, 1, packColor(tint)},
                         {c[3].x, c[3].y, 0, 1, packColor(tint)}};
    if ((v[0].rgba >> 24) == 0) return;
    frame.list.quads(kPictureLayer, {}, v, 1, tint.a >= 1 && tint.r >= 1 && tint.g >= 1 && tint.b >= 1);
}

void PictureLayer::lens(int index, const Affine& m, Vec3 centre, float radius, const platform::Color& tint,
                        FrameContext& frame) const {
    Affine toPicture;
    if (!held_ || index != index_ || radius <= 0 || !m.invert(toPicture)) return;
    const uint32_t rgba = packColor(tint);
    if ((rgba >> 24) == 0) return;
    // A fan round the centre; each corner samples the picture point the overlay puts there.
    auto vertex = [&](Vec3 p) {
        const Vec3 t = texel(toPicture.apply(p));
        return Vertex{p.x, p.y, t.x / float(width_), t.y / float(height_), rgba};
    };
    std::vector<Vertex> vertices{vertex(centre)};
    std::vector<uint16_t> indices;
    for (int i = 0; i <= kLensSides; ++i) {
        const float a = 6.2831853f * float(i) / kLensSides;
        vertices.push_back(vertex({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a), 0}));
        if (i > 0) indices.insert(indices.end(), {0, uint16_t(i), uint16_t(i + 1)});
    }
    frame.list.add(kPictureLayer, {}, vertices.data(), vertices.size(), indices.data(), indices.size());
}

}  // namespace draw
