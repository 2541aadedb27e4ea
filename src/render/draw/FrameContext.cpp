/*
 * Looks up sprites for the passes and turns colours and corners into the vertices that the draw
 * list takes. packColor is the one place where alpha is multiplied in, so its results must not go
 * through it again. The two quad helpers pair corners with texture coordinates alike: one stores
 * the vertices for later, the other sends them straight to the list.
 */
#include "render/draw/FrameContext.h"

#include <algorithm>
#include <cmath>

#include "platform/Log.h"

namespace draw {

bool FrameContext::sprite(const std::string& name, SpriteImage& out) {
    if (name.empty()) return false;
    if (sprites.find(name, out)) return true;
    // insert tells whether the name is new, so the set has to outlive the frame to keep the log to
    // one line a name.
    if (reportedSprites.insert(name).second) log.warning("renderer: no sprite named '" + name + "' in the atlas");
    return false;
}

namespace {
uint32_t byte(float v) { return uint32_t(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }
}  // namespace

uint32_t packColor(const platform::Color& c) {
    // Pure red at alpha 0.5 gives 128 in both the red and the alpha byte, as 127.5 rounds up.
    const float a = std::clamp(c.a, 0.f, 1.f);
    return byte(c.r * a) | byte(c.g * a) << 8 | byte(c.b * a) << 16 | byte(a) << 24;
}

uint32_t tintPacked(uint32_t rgba, const platform::Color& t) {
    auto channel = [rgba](int shift) { return float((rgba >> shift) & 0xffu) / 255.f; };
    return packColor({channel(0) * t.r, channel(8) * t.g, channel(16) * t.b, channel(24) * t.a});
}

void appendQuad(std::vector<Vertex>& out, const platform::Vec3 c[4], float u0, float v0, float u1, float v1,
                uint32_t rgba) {
    out.push_back({c[0].x, c[0].y, u0, v1, rgba});
    out.push_back({c[1].x, c[1].y, u1, v1, rgba});
    out.push_back({c[2].x, c[2].y, u1, v0, rgba});
    out.push_back({c[3].x, c[3].y, u0, v0, rgba});
}

void addQuad(DrawList& list, TextureHandle texture, const Clip& clip, const platform::Vec3 c[4], float u0, float v0, float u1,
             float v1, uint32_t rgba) {
    if ((rgba >> 24) == 0) return;
    const Vertex v[4] = {{c[0].x, c[0].y, u0, v1, rgba},
                         {c[1].x, c[1].y, u1, v1, rgba},
                         {c[2].x, c[2].y, u1, v0, rgba},
                         {c[3].x, c[3].y, u0, v0, rgba}};
    list.quads(texture, clip, v, 1);
}

}  // namespace draw
