/*
 * Turns icons into measured, placed props and gathers them into a finished composition. Sizes are
 * multipliers on a sprite's drawing, pixels over pixels per unit, so the measures all start from
 * the atlas. A prop's size is chosen first, its slot position follows from that, and the closing
 * step refers to props by their place in the list, so sorting must come before it.
 */
#include "PictureDraft.h"

#include <algorithm>
#include <cmath>

#include "SizeClasses.h"
#include "content/PictureMeshBuilder.h"

namespace tools {

float round3(float v) {
    return float(std::round(double(v) * 1000.0) / 1000.0);
}

// Alpha comes from the first colour alone. A share within 0 to 1 keeps each channel in its byte:
// 200 toward 100 by 0.25 gives 175.
uint32_t mixColour(uint32_t from, uint32_t to, float share) {
    uint32_t out = from & 0xff000000u;
    for (int shift = 0; shift < 24; shift += 8) {
        const float a = float((from >> shift) & 0xff), b = float((to >> shift) & 0xff);
        out |= uint32_t(std::lround(a + (b - a) * share)) << shift;
    }
    return out;
}

float Box::overlap(const Box& o) const {
    const float w = std::min(x1, o.x1) - std::max(x0, o.x0), h = std::min(y1, o.y1) - std::max(y0, o.y0);
    // Both sides need the test, since two negative gaps would multiply into a positive area.
    return w > 0 && h > 0 ? w * h : 0;
}

// The shapes are held by reference and must outlive the draft.
PictureDraft::PictureDraft(const PropShapes& s, uint64_t seed, float width, float height)
    : shapes(s), rng(seed), backdrop(width, height) {}

const content::AtlasSprite& PictureDraft::sprite(const std::string& icon) const {
    return *shapes.atlas.find(content::propSprite(icon));
}

Box PictureDraft::bounds(const content::Prop& p) const {
    const content::Corners c = content::propCorners(p, sprite(p.icon));
    return {*std::min_element(c.x, c.x + 4), *std::min_element(c.y, c.y + 4), *std::max_element(c.x, c.x + 4),
            *std::max_element(c.y, c.y + 4)};
}

float PictureDraft::extent(const std::string& icon) const {
    const content::AtlasSprite& sp = sprite(icon);
    return float(std::max(sp.width, sp.height)) / sp.pixelsPerUnit;
}

float PictureDraft::widthAt(const std::string& icon, float size) const {
    const content::AtlasSprite& sp = sprite(icon);
    return float(sp.width) / sp.pixelsPerUnit * size;
}

float PictureDraft::classSize(const std::string& icon, float depth) {
    const SizeRange r = sizeRange(sizeClassOf(icon));
    const float side = std::clamp(r.usual * rng.uniform(0.85f, 1.15f), r.least, r.most);
    // Dividing by the extent turns a wanted side into a multiplier: side 1 at depth scale 1 with
    // extent 2 gives 0.5.
    return side * content::depthScale(depth) / extent(icon);
}

content::Prop PictureDraft::inSlot(const std::string& icon, const Surface& s, float x, float size,
                                   uint32_t tint) {
    const content::AtlasSprite& sp = sprite(icon);
    const float h = float(sp.height) / sp.pixelsPerUnit * size;
    content::Prop p;
    p.icon = icon;
    p.size = round3(size);
    p.tint = tint;
    p.depth = round3(s.depth);
    p.x = round3(x);
    switch (s.kind) {
        case Surface::Kind::Air:
            // The max keeps the range from inverting when the top lies below y.
            p.y = round3(rng.uniform(s.y, std::max(s.y, s.top)));
            p.angle = round3(rng.uniform(-15, 15));
            break;
        case Surface::Kind::Hook:
            // Puts the top edge 0.02 of the size above the line, so the prop overlaps its hook.
            p.y = round3(s.y - (1 - sp.pivotY) * h + 0.02f * size);
            break;
        default:
            p.y = round3(s.y + sp.pivotY * h - 0.02f * size);
            break;
    }
    return p;
}

content::Composition PictureDraft::composition() const {
    content::Composition c;
    c.width = backdrop.right - backdrop.left;
    c.height = backdrop.top - backdrop.bottom;
    c.shapes = backdrop.shapes;
    std::vector<content::Hidden> set(static_cast<size_t>(hiddenCount()));
    for (size_t i = 0; i < placed.size(); ++i) {
        c.props.push_back(placed[i].prop);
        // Size 1 gives radius 0.42; size 0.5 would give 0.21 and is raised to 0.22.
        if (placed[i].hidden >= 0)
            set[size_t(placed[i].hidden)] = {int(i), std::max(0.22f, round3(0.42f * placed[i].prop.size))};
    }
    c.sets.push_back(set);
    return c;
}

int PictureDraft::hiddenCount() const {
    int n = 0;
    // Highest number plus one, so zero when nothing is hidden.
    for (const auto& p : placed) n = std::max(n, p.hidden + 1);
    return n;
}

}  // namespace tools
