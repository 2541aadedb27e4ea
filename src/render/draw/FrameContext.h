#pragma once
#include <cstdint>
#include <string>
#include <unordered_set>

#include "base/Color.h"
#include "engine/UiLayout.h"
#include "base/Vec3.h"
#include "render/draw/DrawList.h"
#include "render/draw/SpriteAtlas.h"

namespace platform {
class Log;
}

namespace draw {

// What the passes of one frame share: the draw list, the sprites, the log, and the map from the
// engine's screen pixels to the framebuffer's.
struct FrameContext {
    DrawList& list;
    const SpriteAtlas& sprites;
    platform::Log& log;
    std::unordered_set<std::string>& reportedSprites;
    platform::Affine toFramebuffer;
    float framebufferWidth = 0, framebufferHeight = 0;

    // An unknown name is written to the log the first time only; an empty name finds nothing.
    bool sprite(const std::string& name, SpriteImage& out);
};

// Premultiplied, clamped, red in the lowest byte.
uint32_t packColor(const platform::Color& c);
// A straight-alpha packed colour times a tint, premultiplied.
uint32_t tintPacked(uint32_t straightRgba, const platform::Color& tint);

// A textured quad from four framebuffer corners (bottom-left, bottom-right, top-right, top-left) and
// a texture rectangle (v0 at the top).
void addQuad(DrawList& list, TextureHandle texture, const Clip& clip, const platform::Vec3 corners[4], float u0, float v0,
             float u1, float v1, uint32_t rgba);
void appendQuad(std::vector<Vertex>& out, const platform::Vec3 corners[4], float u0, float v0, float u1, float v1,
                uint32_t rgba);

}  // namespace draw
