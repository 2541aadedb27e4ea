#include "Hiding.h"

#include <algorithm>
#include <cmath>

#include "SizeClasses.h"
#include "content/Compositor.h"
#include "content/PictureMeshBuilder.h"

namespace tools {

namespace {

constexpr float kMeasurePpu = 60;  // composite resolution of the coverage checks, as the tests measure
constexpr float kLeastVisible =
    0.55f;                           // of a hidden object's own pixels, measured here (the tests allow half)
constexpr float kUpperShare = 0.4f;  // of a picture's hidden objects placed in its upper half
constexpr float kLowShare = 0.25f;   // and of those placed low on the floor, near the viewer
constexpr float kLow = -1.5f;        // where the floor's front rows stand

using K = Surface::Kind;

float radiusFor(float size) {
    return std::max(0.22f, round3(0.42f * size));
}

bool apart(const PictureDraft& d, const content::Prop& p) {
    for (const auto& q : d.placed) {
        if (q.hidden < 0) continue;
        const float dx = p.x - q.prop.x, dy = p.y - q.prop.y;
        const float need = radiusFor(p.size) + radiusFor(q.prop.size) + 0.5f;
        if (dx * dx + dy * dy < need * need) return false;
    }
    return true;
}

// How many props stand around p, look-alikes counting double: where the eye has most to sort through.
float density(const PictureDraft& d, const content::Prop& p, const HidingPlan& plan) {
    const float reach = 0.9f;
    float n = 0;
    for (const auto& q : d.placed) {
        if (q.hidden >= 0) continue;
        const float dx = q.prop.x - p.x, dy = q.prop.y - p.y;
        if (dx * dx + dy * dy > reach * reach) continue;
        const bool alike =
            std::find(plan.lookAlikes.begin(), plan.lookAlikes.end(), q.prop.icon) != plan.lookAlikes.end();
        n += alike ? 2.f : 1.f;
    }
    return n;
}

// The hidden object's size in a slot: its class's at the slot's depth, larger in the first pictures
// and smaller along the order, never under the least that stays fair at the closest zoom.
float hiddenSize(PictureDraft& d, const HidingPlan& plan, const Surface& s) {
    const SizeRange r = sizeRange(sizeClassOf(plan.icon));
    // Smaller along the order: its class's size and more in the first pictures, half of it by the middle.
    const float shrink = std::max(0.45f, 1.2f - 1.4f * plan.difficulty);
    const float side = std::min(r.usual * shrink, r.most * 1.25f) * s.scale() * d.rng.uniform(0.9f, 1.1f);
    const content::AtlasSprite& sp = d.sprite(plan.icon);
    const float least = kMinimumSide * sp.pixelsPerUnit / float(std::min(sp.width, sp.height));
    return std::max(least, side / d.extent(plan.icon));
}

enum class Band { Any, High, Low };

const Surface* pickSlot(PictureDraft& d, const HidingPlan& plan, Band band) {
    auto fits = [&](const Surface& s) {
        if (s.kind == K::Air && !plan.flies) return false;
        if (band == Band::High && s.y < 0.25f) return false;
        if (band == Band::Low && s.y > kLow) return false;
        return s.x1 - s.x0 > 0.3f;
    };
    float total = 0;
    for (const auto& s : d.backdrop.surfaces)
        if (fits(s)) total += s.x1 - s.x0;
    if (total <= 0) return nullptr;
    float left = d.rng.uniform(0, total);
    for (const auto& s : d.backdrop.surfaces) {
        if (!fits(s)) continue;
        left -= s.x1 - s.x0;
        if (left <= 0) return &s;
    }
    return nullptr;
}

}  // namespace

float visibleTarget(float difficulty) {
    return 0.9f - 0.35f * difficulty;
}

void hideObjects(PictureDraft& d, const HidingPlan& plan) {
    const float turn = 4 + 26 * plan.difficulty;
    const int upper = int(std::ceil(float(plan.count) * kUpperShare));
    const int low = upper + int(std::ceil(float(plan.count) * kLowShare));
    // Early pictures take a middling place of those tried, later ones the densest.
    const int tries = 6 + int(18 * plan.difficulty);
    for (int k = d.hiddenCount(); k < plan.count; ++k) {
        content::Prop best;
        Surface bestSlot;
        float bestScore = -1;
        for (int attempt = 0, found = 0; attempt < 400 && found < tries; ++attempt) {
            const Band band = attempt >= 300 ? Band::Any
                              : k < upper    ? Band::High
                              : k < low      ? Band::Low
                                             : Band::Any;
            const Surface* s = pickSlot(d, plan, band);
            if (!s) break;
            const float size = hiddenSize(d, plan, *s);
            const float half = d.widthAt(plan.icon, size) / 2;
            const float x =
                d.rng.uniform(std::min(s->x0 + half, s->x1), std::max(s->x1 - half, s->x0 + half));
            // In the scene's light and a few tenths toward what it rests on: a player still knows it by
            // the find list's colours.
            const float towardHolder = std::min(0.7f * plan.difficulty, 0.3f);
            const uint32_t tint = mixColour(plan.light, s->colour | 0xff000000u, towardHolder);
            content::Prop p = d.inSlot(plan.icon, *s, x, size, tint);
            p.angle = round3(p.angle + d.rng.uniform(-turn, turn));
            p.flip = d.rng.chance(0.4f);
            p.depth = round3(s->depth - 0.001f);
            if (!plan.allowed(d.bounds(p)) || !apart(d, p)) continue;
            ++found;
            const float score = density(d, p, plan) + d.rng.uniform(0, 1);
            if (score > bestScore) {
                bestScore = score;
                best = p;
                bestSlot = *s;
            }
        }
        if (bestScore < 0) continue;
        d.add(best, bestSlot.kind != K::Air && bestSlot.kind != K::Hook, k);
        // Look-alikes on each side of it in the same slot, drawn behind it, more of them later.
        const int alike = 2 + int(4 * plan.difficulty);
        for (int a = 0; a < alike; ++a) {
            if (plan.lookAlikes.empty()) break;
            const int side = a % 2 ? 1 : -1;
            const std::string& icon = d.rng.pick(plan.lookAlikes);
            const float size = d.classSize(icon, bestSlot.depth);
            const float gap = (d.widthAt(icon, size) + d.widthAt(best.icon, best.size)) *
                              (0.5f + 0.5f * float(a / 2)) * d.rng.uniform(0.9f, 1.3f);
            const float x = std::clamp(best.x + float(side) * gap, bestSlot.x0, bestSlot.x1);
            content::Prop p = d.inSlot(icon, bestSlot, x, size,
                                       mixColour(plan.light, bestSlot.colour | 0xff000000u, 0.12f));
            if (bestSlot.kind == K::Air) p.y = round3(best.y + d.rng.uniform(-0.3f, 0.3f));
            p.depth = round3(bestSlot.depth + 0.001f);
            d.add(p, bestSlot.kind != K::Air && bestSlot.kind != K::Hook);
        }
    }
}

namespace {

// Takes away the prop in front that covers most of placed[i]; false when nothing covers it.
bool uncoverOnce(PictureDraft& d, size_t i) {
    const Box target = d.bounds(d.placed[i].prop);
    size_t cover = 0;
    float most = 0;
    for (size_t k = i + 1; k < d.placed.size(); ++k) {
        if (d.placed[k].hidden >= 0) continue;
        const float o = d.bounds(d.placed[k].prop).overlap(target);
        if (o > most) {
            most = o;
            cover = k;
        }
    }
    if (most <= 0) return false;
    d.placed.erase(d.placed.begin() + long(cover));
    return true;
}

// Puts a look-alike or a prop of the scene just in front of placed[i], overlapping it from one side;
// later tries overlap less.
void coverOnce(PictureDraft& d, size_t i, int attempt, const HidingPlan& plan,
               const std::vector<std::string>& pool) {
    const content::Prop hidden = d.placed[i].prop;
    // A cover at least of the object's class where the scene has one, drawn at its own class's size.
    std::string icon = hidden.icon;
    for (int pick = 0; pick < 6 && (icon == hidden.icon || sizeClassOf(icon) < sizeClassOf(hidden.icon));
         ++pick)
        icon =
            d.rng.chance(0.5f) && !plan.lookAlikes.empty() ? d.rng.pick(plan.lookAlikes) : d.rng.pick(pool);
    const float size = d.classSize(icon, hidden.depth);
    const float reach = (d.widthAt(icon, size) + d.widthAt(hidden.icon, hidden.size)) / 2;
    const float side = d.rng.chance(0.5f) ? 1.f : -1.f;
    content::Prop p = hidden;
    p.icon = icon;
    p.size = round3(size);
    p.angle = round3(d.rng.uniform(-8, 8));
    p.flip = false;
    p.tint = mixColour(hidden.tint, 0xffffffffu, 0.5f);
    p.x = round3(hidden.x + side * reach * (0.55f + 0.05f * float(attempt)));
    // Level with the object: feet with feet when it stands, tops with tops when it hangs.
    const Box hb = d.bounds(hidden), pb = d.bounds(p);
    if (d.placed[i].resting)
        p.y = round3(p.y + hb.y0 - pb.y0 - 0.03f);
    else
        p.y = round3(p.y + hb.y1 - pb.y1);
    p.depth = round3(hidden.depth - 0.0005f);
    d.placed.insert(d.placed.begin() + long(i) + 1, {p, -1, d.placed[i].resting});
}

}  // namespace

void tuckIn(PictureDraft& d, const HidingPlan& plan) {
    const float target = visibleTarget(plan.cover);
    const float low = std::max(kLeastVisible, target - 0.07f), high = target + 0.07f;
    std::vector<std::string> pool;
    for (const auto& p : d.placed)
        if (p.hidden < 0 && sizeClassOf(p.prop.icon) != SizeClass::Large) pool.push_back(p.prop.icon);
    if (pool.empty()) pool.push_back(plan.icon == "package" ? "bucket" : "package");
    std::vector<int> tries(size_t(d.hiddenCount()), 0);
    for (int round = 0; round < 40; ++round) {
        const content::Composition c = d.composition();
        std::vector<int> owners;
        const content::PictureMesh mesh = content::buildPictureMesh(c, d.shapes.atlas, nullptr, &owners);
        const content::Composite composite =
            content::composePicture(mesh, d.shapes.pages, kMeasurePpu, owners);
        bool settled = true;
        // From the front, so that indexes behind stay valid as props come and go.
        for (size_t i = d.placed.size(); i-- > 0;) {
            const int h = d.placed[i].hidden;
            if (h < 0) continue;
            const float f =
                content::propVisibility(mesh, d.shapes.pages, kMeasurePpu, owners, composite, int(i))
                    .fraction();
            if (f < low) {
                settled = false;
                uncoverOnce(d, i);
            } else if (f > high && tries[size_t(h)] < 10) {
                settled = false;
                coverOnce(d, i, tries[size_t(h)]++, plan, pool);
            }
        }
        if (settled) return;
    }
}

}  // namespace tools
