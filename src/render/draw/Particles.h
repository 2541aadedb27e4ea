#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "base/Vec3.h"
#include "render/draw/FrameContext.h"

namespace platform {
class ParticleBurst;
}

namespace draw {

// The sparkles of particle bursts, kept by the renderer: each time a burst component's count goes up,
// a short shower of sparkles leaves its object. Positions are in the space of the pass that draws
// them (world units or interface layout pixels), with a unit of distance given by that pass.
class Particles {
public:
    // Call each frame for every shown burst, with its object's position and the unit of its space.
    void follow(const platform::ParticleBurst& burst, platform::Vec3 origin, float unit, float now);
    // Draws the live sparkles of the bursts followed this frame through toScreen (framebuffer pixels).
    void draw(FrameContext& frame, const platform::ParticleBurst& burst, const platform::Affine& toScreen, float now);
    // Forgets bursts not followed since the last call.
    void endFrame();

    static constexpr int perBurst = 14;
    static constexpr float lifetime = 0.8f;

private:
    struct Sparkle {
        platform::Vec3 position, velocity;
        float born = 0, size = 0;
    };
    struct Emitter {
        int bursts = 0;
        bool seen = false;
        float lastFollow = -1;  // app time of the last follow, for a steady stream
        float owed = 0;         // sparkles of the stream not yet sent
        std::vector<Sparkle> sparkles;
    };
    std::unordered_map<const platform::ParticleBurst*, Emitter> emitters_;
    uint32_t seed_ = 12345;
    float random();
};

}  // namespace draw
