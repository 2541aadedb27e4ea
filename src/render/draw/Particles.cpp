/*
 * Keeps one emitter per burst, keyed by the burst's address, and turns its sparkles into fading
 * quads. follow adds sparkles and drops expired ones, draw shows what follow left, and endFrame
 * drops emitters that no follow has marked since the previous endFrame. So within a frame follow
 * comes first and endFrame last.
 */
#include "render/draw/Particles.h"

#include <algorithm>
#include <cmath>

#include "engine/Ui.h"

namespace draw {

// A private generator: sparkles must not draw from the game's random numbers.
float Particles::random() {
    // Unsigned overflow wraps, which the generator relies on. The top 24 bits fit a float exactly,
    // so the result stays below 1.
    seed_ = seed_ * 1664525u + 1013904223u;
    return float(seed_ >> 8) / float(1u << 24);
}

void Particles::follow(const platform::ParticleBurst& burst, platform::Vec3 origin, float unit, float now) {
    Emitter& e = emitters_[&burst];
    e.seen = true;
    const auto send = [&](int count) {
        for (int i = 0; i < count; ++i) {
            const float angle = random() * 6.2831853f, speed = (1.f + 1.5f * random()) * unit;
            e.sparkles.push_back({origin, {std::cos(angle) * speed, std::sin(angle) * speed}, now - 0.1f * random(),
                                  (0.12f + 0.1f * random()) * unit});
        }
    };
    if (burst.bursts > e.bursts) send(perBurst);
    e.bursts = burst.bursts;
    // A stream sends its sparkles from wherever the object is now; a gap (the object hidden) sends none.
    if (burst.rate > 0 && e.lastFollow >= 0 && now > e.lastFollow) {
        // The fraction carries over: at rate 30, a step of 0.05 s owes 1.5, sends 1 and keeps 0.5.
        // The cap makes a 2 s stall send 3, not 60.
        e.owed += burst.rate * std::min(now - e.lastFollow, 0.1f);
        const int count = int(e.owed);
        e.owed -= float(count);
        send(count);
    }
    e.lastFollow = now;
    std::erase_if(e.sparkles, [now](const Sparkle& s) { return now - s.born > lifetime; });
}

void Particles::draw(FrameContext& frame, const platform::ParticleBurst& burst, const platform::Affine& toScreen,
                     float now) {
    auto it = emitters_.find(&burst);
    if (it == emitters_.end() || it->second.sparkles.empty()) return;
    SpriteImage look;
    const bool textured = frame.sprites.find("ui/sparkle", look);
    std::vector<Vertex> quads;
    for (const Sparkle& s : it->second.sparkles) {
        // Births are set back by up to 0.1 s, so a sparkle may first show at age 0.125.
        const float age = std::clamp((now - s.born) / lifetime, 0.f, 1.f);
        // Out fast, then slowing; shrinking and fading as it goes.
        const platform::Vec3 p = s.position + s.velocity * (lifetime * (age - 0.5f * age * age));
        const float half = s.size * (1.f - 0.6f * age) / 2;
        const platform::Vec3 corners[4] = {toScreen.apply({p.x - half, p.y - half}), toScreen.apply({p.x + half, p.y - half}),
                                           toScreen.apply({p.x + half, p.y + half}), toScreen.apply({p.x - half, p.y + half})};
        const uint32_t colour = packColor({1.f, 0.93f, 0.55f + 0.45f * age, 1.f - age});
        if (textured)
            appendQuad(quads, corners, look.u0, look.v0, look.u1, look.v1, colour);
        else
            appendQuad(quads, corners, 0, 0, 0, 0, colour);
    }
    frame.list.quads(textured ? look.texture : DrawList::anyTexture, {}, quads.data(), quads.size() / 4);
}

void Particles::endFrame() {
    // Erase before resetting the flags; the other way round every emitter would go.
    std::erase_if(emitters_, [](auto& entry) { return !entry.second.seen; });
    for (auto& [burst, e] : emitters_) e.seen = false;
}

}  // namespace draw
