#pragma once
#include <string>
#include <vector>

#include "Backdrop.h"
#include "PictureGenerator.h"
#include "Random.h"

namespace tools {

struct Box {
    float x0, y0, x1, y1;
    float overlap(const Box& o) const;
    float area() const { return (x1 - x0) * (y1 - y0); }
};

struct Placed {
    content::Prop prop;
    int hidden = -1;       // index among the hidden objects
    bool resting = false;  // stands on something, so it casts a shadow
};

// A picture while it is composed: its painted backdrop, its props so far, and the measures of props
// the composing steps share.
class PictureDraft {
  public:
    PictureDraft(const PropShapes& shapes, uint64_t seed, float width, float height);

    const PropShapes& shapes;
    Random rng;
    Backdrop backdrop;
    std::vector<Placed> placed;

    const content::AtlasSprite& sprite(const std::string& icon) const;
    Box bounds(const content::Prop& p) const;
    // The larger side of the icon's drawing at size 1, and its width.
    float extent(const std::string& icon) const;
    float widthAt(const std::string& icon, float size) const;
    // The size at which the icon's drawing is its class's usual size at depth, give or take a little.
    float classSize(const std::string& icon, float depth);
    // A prop of the icon at size in the slot at x: standing on a floor or a ledge, hanging from a
    // hook line, anywhere up the air. Tinted by tint, turned a little in the air.
    content::Prop inSlot(const std::string& icon, const Surface& s, float x, float size, uint32_t tint);
    void add(const content::Prop& p, bool resting, int hidden = -1) {
        placed.push_back({p, hidden, resting});
    }
    // The props in drawing order (back to front), the hidden ones first in their sets' order.
    content::Composition composition() const;
    int hiddenCount() const;
};

float round3(float v);
// A colour (0xAABBGGRR) moved toward another by share.
uint32_t mixColour(uint32_t from, uint32_t to, float share);

}  // namespace tools
