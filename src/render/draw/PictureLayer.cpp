#include "render/draw/PictureLayer.h"

#include <algorithm>
#include <cmath>

namespace draw {

using platform::Affine;
using platform::Vec3;

namespace {
// A layer holds at most this many framebuffers and texels, in textures of at most this many texels a
// side (what every GPU takes) side by side: the whole picture when it fits, else the region round
// the view.
constexpr float kMaxScreens = 4;
constexpr int kMaxSide = 4096;
constexpr float kMaxTexels = float(kMaxSide) * float(kMaxSide);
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

bool PictureLayer::Region::holds(const Region& o) const {
    constexpr float e = 1e-4f;
    return o.x0 >= x0 - e && o.y0 >= y0 - e && o.x1 <= x1 + e && o.y1 <= y1 + e;
}

// The part of the picture the framebuffer shows through m, in picture units from its bottom-left.
PictureLayer::Region PictureLayer::view(const content::PictureMesh& mesh, const Affine& m, const FrameContext& frame) {
    const float w = mesh.width, h = mesh.height;
    Region r{0, 0, w, h};
    Affine toPicture;
    if (!m.invert(toPicture)) return r;
    const Vec3 a = toPicture.apply({0, 0}), b = toPicture.apply({frame.framebufferWidth, frame.framebufferHeight});
    r.x0 = std::clamp(std::min(a.x, b.x) + w / 2, 0.f, w);
    r.x1 = std::clamp(std::max(a.x, b.x) + w / 2, 0.f, w);
    r.y0 = std::clamp(std::min(a.y, b.y) + h / 2, 0.f, h);
    r.y1 = std::clamp(std::max(a.y, b.y) + h / 2, 0.f, h);
    return r;
}

// What a layer at this density would hold: the whole picture when it fits, else the view with as
// much round it as fits (so a pan goes on a while before the layer is drawn again), or nothing
// when not even the view fits.
bool PictureLayer::regionFor(const content::PictureMesh& mesh, float density, const Region& seen,
                             const FrameContext& frame, Region& out) const {
    if (!supported_ || !(density > 0) || !(mesh.width > 0) || !(mesh.height > 0)) return false;
    const float screen = std::max(1.f, frame.framebufferWidth * frame.framebufferHeight);
    const float w = mesh.width * density + 1, h = mesh.height * density + 1;
    const float side = float(kMaxSide - 1), widest = side * float(kLayerTiles);
    if (w * h / screen <= kMaxScreens && w * h <= kMaxTexels && w <= widest && h <= side) {
        out = {0, 0, mesh.width, mesh.height};
        return true;
    }
    // Twice the framebuffer each way (four screens), within a texture's height, its columns' width and
    // the texels a layer may take; a texel spare for the phase.
    const float th = std::min({2 * frame.framebufferHeight, side, mesh.height * density});
    const float tw = std::min({2 * frame.framebufferWidth, widest, mesh.width * density, kMaxTexels / std::max(1.f, th)});
    if (tw < frame.framebufferWidth && tw < mesh.width * density) return false;
    if (th < frame.framebufferHeight && th < mesh.height * density) return false;
    const float rw = tw / density, rh = th / density;
    const float cx = std::clamp((seen.x0 + seen.x1) / 2, rw / 2, mesh.width - rw / 2);
    const float cy = std::clamp((seen.y0 + seen.y1) / 2, rh / 2, mesh.height - rh / 2);
    out = {cx - rw / 2, cy - rh / 2, cx + rw / 2, cy + rh / 2};
    return true;
}

Vec3 PictureLayer::texel(Vec3 p) const {
    return {(p.x + pictureWidth_ / 2 - region_.x0) * density_ + phase_.x,
            (p.y + pictureHeight_ / 2 - region_.y0) * density_ + phase_.y, 0};
}

Vec3 PictureLayer::pictureAt(float tx, float ty) const {
    return {(tx - phase_.x) / density_ + region_.x0 - pictureWidth_ / 2,
            (ty - phase_.y) / density_ + region_.y0 - pictureHeight_ / 2, 0};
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
    const Region seen = view(mesh, m, frame);
    // A picture seen for the first time is drawn directly once, then into the layer from the next
    // frame; a new zoom waits until it has stood still a few frames, a pan that leaves the region
    // the layer holds does not wait.
    const bool settled = stillFrames_ >= (held_ ? settleFrames : 1);
    const bool due = (!held_ || density != density_) && settled;
    const bool panned = held_ && density == density_ && !region_.holds(seen);
    Region region;
    if (square && (due || panned) && regionFor(mesh, density, seen, frame, region)) {
        // Drawn with the screen's pixel grid where the region's corner falls now: a frame that stands
        // still shows exactly what drawing directly would; a pan moves it by whole pixels.
        const Vec3 corner = m.apply({region.x0 - mesh.width / 2, region.y0 - mesh.height / 2});
        phase_ = {corner.x - std::floor(corner.x), corner.y - std::floor(corner.y), 0};
        width_ = int(std::ceil((region.x1 - region.x0) * density + phase_.x));
        height_ = int(std::ceil((region.y1 - region.y0) * density + phase_.y));
        render.wanted = true;
        render.width = width_;
        render.height = height_;
        // As few columns as textures' sides allow, of (nearly) one width.
        const int count = (width_ + kMaxSide - 1) / kMaxSide, columnWidth = (width_ + count - 1) / count;
        render.columns.resize(size_t(count));
        columns_.clear();
        for (int i = 0; i < count; ++i) {
            LayerRender::Column& column = render.columns[size_t(i)];
            column.x = i * columnWidth;
            column.width = std::min(columnWidth, width_ - column.x);
            column.list.clear();
            const Affine toColumn{density, 0, 0, density,
                                  (mesh.width / 2 - region.x0) * density + phase_.x - float(column.x),
                                  (mesh.height / 2 - region.y0) * density + phase_.y};
            addPictureMesh(column.list, mesh, toColumn, {}, frame.sprites);
            columns_.push_back({column.x, column.width});
        }
        held_ = true;
        index_ = index;
        mesh_ = &mesh;
        pictureWidth_ = mesh.width;
        pictureHeight_ = mesh.height;
        density_ = density;
        region_ = region;
    } else if (square && held_ && due) {
        held_ = false;  // zoomed in past what a texture holds
    }
    // Shown only while it holds all the picture in view (zooming out of a region shows more).
    if (!held_ || !square || !region_.holds(seen)) {
        addPictureMesh(frame.list, mesh, m, tint, frame.sprites);
        return;
    }
    const uint32_t rgba = packColor(tint);
    if ((rgba >> 24) == 0) return;
    const float th = float(height_);
    const Vec3 corner = m.apply({region_.x0 - pictureWidth_ / 2, region_.y0 - pictureHeight_ / 2});
    // At the layer's own zoom: one texel a pixel, on the pixel grid. Zooming: the layer scaled about
    // the picture, until the zoom stands still.
    const float x0 = std::round(corner.x - phase_.x), y0 = std::round(corner.y - phase_.y);
    const auto at = [&](float tx, float ty) {
        return density == density_ ? Vec3{x0 + tx, y0 + ty, 0} : m.apply(pictureAt(tx, ty));
    };
    for (size_t i = 0; i < columns_.size(); ++i) {
        const float left = float(columns_[i].first), right = left + float(columns_[i].second);
        const Vec3 c[4] = {at(left, 0), at(right, 0), at(right, th), at(left, th)};
        // The texture's first row is the picture's bottom. Opaque unless the picture is faded.
        const Vertex v[4] = {{c[0].x, c[0].y, 0, 0, rgba},
                             {c[1].x, c[1].y, 1, 0, rgba},
                             {c[2].x, c[2].y, 1, 1, rgba},
                             {c[3].x, c[3].y, 0, 1, rgba}};
        frame.list.quads(layerTile(int(i)), {}, v, 1, tint.a >= 1 && tint.r >= 1 && tint.g >= 1 && tint.b >= 1);
    }
}

void PictureLayer::lens(int index, const Affine& m, Vec3 centre, float radius, const platform::Color& tint,
                        FrameContext& frame) const {
    Affine toPicture;
    if (!held_ || index != index_ || radius <= 0 || !m.invert(toPicture)) return;
    const uint32_t rgba = packColor(tint);
    if ((rgba >> 24) == 0) return;
    // A fan round the centre; each corner samples the picture point the overlay puts there. A layer
    // in columns gives each its fan, cut to where the column falls on the framebuffer.
    for (size_t column = 0; column < columns_.size(); ++column) {
        const float left = float(columns_[column].first), width = float(columns_[column].second);
        auto vertex = [&](Vec3 p) {
            const Vec3 t = texel(toPicture.apply(p));
            return Vertex{p.x, p.y, (t.x - left) / width, t.y / float(height_), rgba};
        };
        Clip clip;
        if (columns_.size() > 1) {
            const float a = m.apply(pictureAt(left, 0)).x, b = m.apply(pictureAt(left + width, 0)).x;
            const int x0 = int(std::lround(std::min(a, b))), x1 = int(std::lround(std::max(a, b)));
            clip = {true, x0, 0, x1 - x0, int(std::ceil(frame.framebufferHeight))};
        }
        std::vector<Vertex> vertices{vertex(centre)};
        std::vector<uint16_t> indices;
        for (int i = 0; i <= kLensSides; ++i) {
            const float a = 6.2831853f * float(i) / kLensSides;
            vertices.push_back(vertex({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a), 0}));
            if (i > 0) indices.insert(indices.end(), {0, uint16_t(i), uint16_t(i + 1)});
        }
        frame.list.add(layerTile(int(column)), clip, vertices.data(), vertices.size(), indices.data(), indices.size());
    }
}

}  // namespace draw
