#include "render/draw/PictureSurround.h"

#include <algorithm>
#include <cmath>


namespace draw {

using platform::Color;
using platform::Vec3;

Color PictureSurround::backdropOf(const content::PictureMesh& mesh) {
    // The background's shapes are drawn on a white texel in the white block at the top-left corner
    // of a (square) page; props sample the rest of their page.
    constexpr float kBlock = 0.004f;  // four texels of a 1024-texel page, more than the block of a larger one
    double r = 0, g = 0, b = 0;
    size_t n = 0;
    for (const content::PictureVertex& v : mesh.vertices) {
        if (v.u > kBlock || std::fabs(v.u - v.v) > 1e-6f) continue;
        r += double(v.rgba & 0xffu), g += double((v.rgba >> 8) & 0xffu), b += double((v.rgba >> 16) & 0xffu);
        ++n;
    }
    if (n == 0) return {0.35f, 0.33f, 0.3f, 1};
    const auto mean = [n](double sum) { return float(sum / double(n) / 255.0); };
    return {mean(r), mean(g), mean(b), 1};
}

void PictureSurround::draw(const content::PictureMesh& mesh, const platform::Affine& m, const Color& tint,
                           FrameContext& frame) {
    if (&mesh != mesh_) {
        mesh_ = &mesh;
        backdrop_ = backdropOf(mesh);
    }
    const auto packed = [&](Color k) { return packColor({k.r * tint.r, k.g * tint.g, k.b * tint.b, tint.a}); };
    // Square on the screen only (the game's pictures are): a turned picture keeps the black clear.
    if (std::fabs(m.b) > 1e-4f * std::fabs(m.a) || std::fabs(m.c) > 1e-4f * std::fabs(m.a) || tint.a < 1) return;
    const Vec3 p = m.apply({-mesh.width / 2, -mesh.height / 2}), q = m.apply({mesh.width / 2, mesh.height / 2});
    const float x0 = std::min(p.x, q.x), x1 = std::max(p.x, q.x), y0 = std::min(p.y, q.y), y1 = std::max(p.y, q.y);
    const float w = frame.framebufferWidth, h = frame.framebufferHeight;
    if (x0 <= 0 && y0 <= 0 && x1 >= w && y1 >= h) return;  // the picture covers the framebuffer
    // The wall round the picture: its backdrop, softened toward the interface's cream.
    constexpr Color kCream{0.95f, 0.9f, 0.81f, 1}, kWood{0.48f, 0.32f, 0.2f, 1}, kGilt{0.86f, 0.7f, 0.42f, 1};
    const auto mix = [](Color from, Color to, float k) {
        return Color{from.r + (to.r - from.r) * k, from.g + (to.g - from.g) * k, from.b + (to.b - from.b) * k, 1};
    };
    const Color wall = mix(mix(backdrop_, kCream, 0.5f), Color{0, 0, 0, 1}, 0.15f);
    clear_ = packed(wall);
    // The frame: a band of wood, a thin gilt line next to the picture.
    const float k = std::fabs(m.a);
    band(x0, y0, x1, y1, frameWidth * k, packed(kWood), frame);
    band(x0, y0, x1, y1, gilt * k, packed(kGilt), frame);
}

// Four bands `width` wide round the rectangle, each cut to the framebuffer; the corners belong to the
// top and bottom bands.
void PictureSurround::band(float x0, float y0, float x1, float y1, float f, uint32_t rgba, FrameContext& frame) {
    const float w = frame.framebufferWidth, h = frame.framebufferHeight;
    const struct {
        float x0, y0, x1, y1;
    } bands[] = {{x0 - f, y1, x1 + f, y1 + f}, {x0 - f, y0 - f, x1 + f, y0}, {x0 - f, y0, x0, y1}, {x1, y0, x1 + f, y1}};
    for (const auto& band : bands) {
        const float bx0 = std::max(band.x0, 0.f), by0 = std::max(band.y0, 0.f);
        const float bx1 = std::min(band.x1, w), by1 = std::min(band.y1, h);
        if (bx0 >= bx1 || by0 >= by1) continue;
        const Vec3 corners[4] = {{bx0, by0}, {bx1, by0}, {bx1, by1}, {bx0, by1}};
        const Vertex v[4] = {{corners[0].x, corners[0].y, 0, 0, rgba},
                             {corners[1].x, corners[1].y, 0, 0, rgba},
                             {corners[2].x, corners[2].y, 0, 0, rgba},
                             {corners[3].x, corners[3].y, 0, 0, rgba}};
        frame.list.quads(DrawList::anyTexture, {}, v, 1, true);
    }
}

}  // namespace draw
