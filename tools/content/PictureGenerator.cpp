#include "PictureGenerator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

#include "Backdrop.h"
#include "Random.h"
#include "SearcherModel.h"
#include "content/Compositor.h"
#include "content/PictureMeshBuilder.h"

namespace tools {

namespace {

using content::Composition;
using content::Prop;

// At the whole view the picture's height fills the screen and its width spans about 1.6 screens at
// 16:9 (a 21:9 screen shows 14.2 units of it), so a drag always pans and no screen shows bands.
constexpr float kWidth = 17.2f, kHeight = 6.f, kWholeViewZoom = 3.f;
constexpr float kMeasurePpu = 40;  // composite resolution of the coverage checks
constexpr float kLeastVisible = 0.55f;  // of a hidden object's own pixels, measured here (the tests allow half)
constexpr float kMargin = 0.12f;   // hidden objects stay this far inside the picture's edges
constexpr float kMinimumSide = 0.31f;  // world units across a hidden object's drawing, at the least
// The interface over the whole view, in world units: the play bar along the top (70 of 750 pixels)
// and the mascot in the bottom-right corner, which covers the picture's corner once the camera
// reaches the right edge. Hidden objects stay clear of both.
constexpr float kPlayBar = 0.62f, kMascot = 1.15f;

// Watchers of the character tutorials, by play position, with how many found marks each reads.
struct Watcher {
    int position;
    const char* behaviour;
    int marks;
};
constexpr Watcher kWatchers[] = {{1, "UnicornTutorial", 3}, {2, "TrophyTutorial", 5}, {3, "CatTutorial", 3},
                                 {5, "BullDogTutorial", 3}};

// The first picture's lantern: where the tutorial points, and what it does when touched.
// The picture's centre is set off from the origin so that at the tutorial's camera (steered toward
// (1, 3) from the centre) the lantern stands below the play bar and the camera visibly moves.
constexpr int kFirstPicture = 4;
constexpr float kLanternX = 2.84f, kLanternY = 2.5f;
constexpr float kFirstCentreX = -1.5f, kFirstCentreY = 1.f;

float round3(float v) { return float(std::round(double(v) * 1000.0) / 1000.0); }
double json3(float v) { return std::round(double(v) * 1000.0) / 1000.0; }

struct Placed {
    Prop prop;
    float depth = 0;
    int hidden = -1;       // index among the hidden objects
    bool resting = false;  // stands on something, so it casts a shadow
};

struct Box {
    float x0, y0, x1, y1;
    float overlap(const Box& o) const {
        const float w = std::min(x1, o.x1) - std::max(x0, o.x0), h = std::min(y1, o.y1) - std::max(y0, o.y0);
        return w > 0 && h > 0 ? w * h : 0;
    }
};

// How much of a hidden object is left uncovered: about 90 % in the first sections, about 55 % in the
// last, never below half.
float visibleTarget(float difficulty) { return 0.9f - 0.35f * difficulty; }

// The light of each time of day, multiplied into every prop (0xAABBGGRR).
uint32_t lightTint(Light::Time time) {
    switch (time) {
        case Light::Morning: return 0xffe6f0ffu;
        case Light::Dusk: return 0xffc4d8ffu;
        case Light::Night: return 0xffe8c4b4u;
        default: return 0xffffffffu;
    }
}

class Generator {
public:
    Generator(int index, int position, const PropShapes& shapes)
        : index_(index), position_(position), shapes_(shapes),
          rng_(Random(0x5155494cull ^ uint64_t(index)).next()), theme_(themeAt(position)),
          backdrop_(kWidth, kHeight) {
        find_ = theme_.finds[size_t(position - theme_.firstPosition) % theme_.finds.size()];
        difficulty_ = std::min(1.f, float(position) / 63.f);
        if (index == kFirstPicture) centre_ = {kFirstCentreX, kFirstCentreY};
        static const Light::Time times[] = {Light::Morning, Light::Day, Light::Day, Light::Dusk, Light::Night};
        light_.time = theme_.night ? Light::Night : index == kFirstPicture ? Light::Day : times[rng_.below(5)];
        light_.tint = lightTint(light_.time);
        choosePools();
    }

    GeneratedPicture run() {
        paintTheme(theme_.name, backdrop_, rng_, light_.time);
        // Each picture's own shade of its theme's palette.
        uint32_t shade = 0;
        for (int channel = 0; channel < 3; ++channel) shade = shade << 8 | uint32_t(0xd8 + rng_.below(0x28));
        backdrop_.shade(shade);
        placeScenery();
        placeHidden();
        frameTheFront();
        placeClusters();
        stockShelves();
        hangOnWalls();
        fillTheAir();
        placeBesideHidden();
        std::stable_sort(placed_.begin(), placed_.end(),
                         [](const Placed& a, const Placed& b) { return a.depth > b.depth; });
        tuck();
        fitTheCurve();
        addShadows();
        return result();
    }

private:
    const content::AtlasSprite& sprite(const std::string& icon) const {
        return *shapes_.atlas.find(content::propSprite(icon));
    }
    Box bounds(const Prop& p) const {
        const content::Corners c = content::propCorners(p, sprite(p.icon));
        return {*std::min_element(c.x, c.x + 4), *std::min_element(c.y, c.y + 4), *std::max_element(c.x, c.x + 4),
                *std::max_element(c.y, c.y + 4)};
    }
    // Icons with figures on them: the placed medals.
    static bool carriesWriting(const std::string& icon) { return icon.find("place-medal") != std::string::npos; }
    float widthOf(const std::string& icon, float size) const {
        const content::AtlasSprite& sp = sprite(icon);
        return float(sp.width) / sp.pixelsPerUnit * size;
    }
    // A prop of the icon at size standing on the surface at x (or anywhere in a floating one).
    Prop standing(const std::string& icon, const Surface& s, float size) {
        const content::AtlasSprite& sp = sprite(icon);
        const float w = float(sp.width) / sp.pixelsPerUnit * size, h = float(sp.height) / sp.pixelsPerUnit * size;
        Prop p;
        p.icon = icon;
        p.size = round3(size);
        // Drawn the other way round sometimes, for variety; never a prop with writing on it, whose
        // figures would read backwards. The draw is made either way, so the pictures stay as seeded.
        p.flip = rng_.chance(0.4f) && !carriesWriting(icon);
        p.tint = light_.tint;
        const float lo = std::min(s.x0 + w / 2, s.x1), hi = std::max(s.x1 - w / 2, lo);
        p.x = round3(rng_.uniform(lo, hi));
        if (s.floating) {
            p.y = round3(rng_.uniform(s.y, std::max(s.y, s.top)));
            if (!s.hanging) p.angle = round3(rng_.uniform(-15, 15));
        } else {
            p.y = round3(s.y + sp.pivotY * h - 0.02f * size);
        }
        return p;
    }
    // The same prop moved along its surface to x.
    Prop at(Prop p, const Surface& s, float x) const {
        p.x = round3(std::clamp(x, s.x0, s.x1));
        return p;
    }
    bool flies(const std::string& icon) const {
        return std::find(theme_.flyers.begin(), theme_.flyers.end(), icon) != theme_.flyers.end();
    }
    // Icons of about the same extent at the same size: round ones fill their box, tall ones do not.
    float evenSize(const std::string& icon, float size) const {
        const content::AtlasSprite& sp = sprite(icon);
        const float extent = float(std::max(sp.width, sp.height)) / sp.pixelsPerUnit;
        return size * std::clamp(0.85f / extent, 0.85f, 1.3f);
    }
    const Surface& pickSurface(bool allowFloating) {
        auto weight = [&](const Surface& s) {
            if (s.hanging || (s.floating && !allowFloating)) return 0.f;
            return (s.x1 - s.x0) * (s.floating ? 0.9f : 1.f);
        };
        float total = 0;
        for (const auto& s : backdrop_.surfaces) total += weight(s);
        float left = rng_.uniform(0, total);
        for (const auto& s : backdrop_.surfaces) {
            left -= weight(s);
            if (weight(s) > 0 && left <= 0) return s;
        }
        for (const auto& s : backdrop_.surfaces)
            if (s.ground) return s;
        return backdrop_.surfaces.back();
    }
    // Inside the picture's edges and clear of the interface at the whole view.
    bool inside(const Box& b) const {
        const bool withinEdges = b.x0 >= -kWidth / 2 + kMargin && b.x1 <= kWidth / 2 - kMargin &&
                                 b.y0 >= -kHeight / 2 + kMargin && b.y1 <= kHeight / 2 - kPlayBar;
        const bool underMascot = b.x1 > kWidth / 2 - kMascot && b.y0 < -kHeight / 2 + kMascot;
        return withinEdges && !underMascot;
    }
    float hiddenSize() const { return 0.8f - 0.28f * difficulty_; }
    static float radiusFor(float size) { return std::max(0.22f, round3(0.42f * size)); }
    void add(const Prop& p, float depth, bool resting, int hidden = -1) {
        placed_.push_back({p, depth, hidden, resting});
    }

    // The picture's own choice of its theme's props, so neighbouring pictures show different things:
    // decoys nearest the hidden kind in colour and outline, and a share of the rest.
    void choosePools() {
        for (const auto& icon : theme_.clutter)
            if (icon != find_.icon && (rng_.chance(0.7f) || pool_.size() < 6)) pool_.push_back(icon);
        const content::AtlasSprite& target = sprite(find_.icon);
        const float targetAspect = float(target.width) / float(target.height);
        const uint32_t colour = shapes_.colour.at(find_.icon);
        auto distance = [&](const std::string& icon) {
            const uint32_t c = shapes_.colour.at(icon);
            float d = 0;
            for (int shift = 0; shift < 24; shift += 8) {
                const float e = float(int((c >> shift) & 0xff) - int((colour >> shift) & 0xff));
                d += e * e;
            }
            const content::AtlasSprite& sp = sprite(icon);
            const float aspect = std::log(float(sp.width) / float(sp.height) / targetAspect);
            return d + 20000 * aspect * aspect;
        };
        similar_.clear();
        for (const auto& icon : theme_.clutter)
            if (icon != find_.icon) similar_.push_back(icon);
        std::stable_sort(similar_.begin(), similar_.end(),
                         [&](const std::string& a, const std::string& b) { return distance(a) < distance(b); });
        similar_.resize(std::min<size_t>(similar_.size(), 5));
        for (const auto& icon : theme_.flyers)
            if (icon != find_.icon) flyers_.push_back(icon);
        for (const auto& icon : theme_.wall)
            if (icon != find_.icon) wall_.push_back(icon);
        if (wall_.empty()) wall_ = pool_;
    }
    // A decoy: a look-alike of the hidden kind at the given share, fewer of them in the first pictures
    // (tuned against the searcher model's curve, tools/content/SearcherModel.h).
    const std::string& decoyIcon(float similarShare) {
        return rng_.chance(similarShare * (0.3f + 0.7f * difficulty_)) ? rng_.pick(similar_) : rng_.pick(pool_);
    }

    // Large pieces stand on the floor's back row, in front of the wall: the tall things of the picture.
    void placeScenery() {
        const Surface* back = nullptr;
        for (const auto& s : backdrop_.surfaces)
            if (s.ground && (!back || s.y > back->y)) back = &s;
        if (!back || theme_.scenery.empty()) return;
        const int copies = 1 + int(rng_.below(3));
        for (int k = 0; k < copies; ++k) {
            const std::string& icon = rng_.pick(theme_.scenery);
            Surface slot = *back;
            const float step = (back->x1 - back->x0) / float(copies);
            slot.x0 = back->x0 + step * float(k);
            slot.x1 = slot.x0 + step;
            add(standing(icon, slot, back->scale * rng_.uniform(1.6f, 2.2f)), back->depth + 0.05f, true);
        }
    }

    // Foreground pieces at the bottom corners, cut by the picture's edge, frame the scene.
    void frameTheFront() {
        const std::vector<std::string>& from = theme_.scenery.empty() ? pool_ : theme_.scenery;
        for (const float side : {-1.f, 1.f}) {
            if (!rng_.chance(0.7f)) continue;
            const std::string& icon = rng_.pick(from);
            const float size = evenSize(icon, rng_.uniform(1.6f, 2.1f));
            Surface edge{side * (kWidth / 2 + 0.1f), side * (kWidth / 2 + 0.1f), -kHeight / 2 - 0.15f, 1.f, -50};
            Prop p = standing(icon, edge, size);
            p.x = round3(side * (kWidth / 2 - widthOf(icon, size) * 0.2f));
            add(p, -50, false);
        }
    }

    void placeHidden() {
        // Five to eight by the index, and more in the later sections.
        const int later = position_ >= 48 ? 2 : position_ >= 32 ? 1 : 0;
        const int count = std::min(10, 5 + index_ % 4 + later);
        const float turn = 4 + 22 * difficulty_;
        for (int k = 0; k < count; ++k) {
            if (index_ == kFirstPicture && k == 0) {
                Prop p;
                p.icon = find_.icon;
                p.x = round3(kLanternX - centre_[0]);
                p.y = round3(kLanternY - centre_[1]);
                p.size = round3(hiddenSize());
                p.tint = light_.tint;
                hidden_.push_back(p);
                hiddenOn_.push_back(backdrop_.surfaces.back());  // the party's air, where lanterns hang
                add(p, 20, false, k);
                continue;
            }
            for (int attempt = 0; attempt < 400; ++attempt) {
                const Surface& s = pickSurface(flies(find_.icon));
                const float size = evenSize(find_.icon, hiddenSize() * s.scale * rng_.uniform(0.88f, 1.12f));
                Prop p = standing(find_.icon, s, std::max(minimumSize(), size));
                p.angle = round3(p.angle + rng_.uniform(-turn, turn));
                if (!inside(bounds(p)) || !apart(p)) continue;
                hidden_.push_back(p);
                hiddenOn_.push_back(s);
                add(p, s.depth, !s.floating, k);
                break;
            }
        }
    }
    // The size at which the hidden kind's drawing is kMinimumSide across its narrower side.
    float minimumSize() const {
        const content::AtlasSprite& sp = sprite(find_.icon);
        return kMinimumSide * sp.pixelsPerUnit / float(std::min(sp.width, sp.height));
    }
    bool apart(const Prop& p) const {
        for (const auto& h : hidden_) {
            const float dx = p.x - h.x, dy = p.y - h.y;
            const float need = radiusFor(p.size) + radiusFor(h.size) + 0.5f;
            if (dx * dx + dy * dy < need * need) return false;
        }
        return true;
    }

    // Clusters along the floor: a larger piece ringed by smaller ones at its foot, and now and then a
    // small thing resting on top of it. Denser in later pictures.
    void placeClusters() {
        const float density = 0.55f + 0.7f * difficulty_;
        for (const auto& s : backdrop_.surfaces) {
            if (!s.ground) continue;
            const int clusters = std::max(1, int((s.x1 - s.x0) / 2.2f * density));
            for (int c = 0; c < clusters; ++c) {
                Surface slot = s;
                const float step = (s.x1 - s.x0) / float(clusters);
                slot.x0 = s.x0 + step * float(c);
                slot.x1 = slot.x0 + step;
                const std::string& anchorIcon = decoyIcon(0.3f);
                const float anchorSize = evenSize(anchorIcon, s.scale * rng_.uniform(0.8f, 1.05f));
                const Prop anchor = standing(anchorIcon, slot, anchorSize);
                add(anchor, s.depth + 0.004f, true);
                const float half = widthOf(anchorIcon, anchorSize) / 2;
                const int ring = 2 + int(rng_.below(3 + size_t(3 * difficulty_)));
                for (int k = 0; k < ring; ++k) {
                    const std::string& icon = decoyIcon(0.4f);
                    const float size = evenSize(icon, s.scale * rng_.uniform(0.42f, 0.62f));
                    const float side = k % 2 ? 1.f : -1.f;
                    const float x = anchor.x + side * (half + widthOf(icon, size) * rng_.uniform(0.05f, 0.5f));
                    // Barnacles gather at the foot, some in front of the piece and some behind.
                    const Prop barnacle = at(standing(icon, s, size), s, x);
                    add(barnacle, s.depth + (rng_.chance(0.6f) ? -0.002f : 0.006f), true);
                }
                if (rng_.chance(0.35f)) {  // a small thing on top of the piece
                    const Box top = bounds(anchor);
                    Surface lid{top.x0 + 0.1f, std::max(top.x0 + 0.1f, top.x1 - 0.1f), top.y1 - 0.05f, s.scale * 0.45f,
                                s.depth + 0.003f};
                    const std::string& icon = decoyIcon(0.3f);
                    add(at(standing(icon, lid, evenSize(icon, lid.scale)), lid, anchor.x), s.depth - 0.001f, true);
                }
            }
        }
    }

    // Shelves and table tops stand full: props side by side along them, a few gaps left.
    void stockShelves() {
        const float fill = 0.75f + 0.2f * difficulty_;
        for (const auto& s : backdrop_.surfaces) {
            if (s.floating || s.ground) continue;
            float x = s.x0;
            while (x < s.x1) {
                const std::string& icon = decoyIcon(0.35f);
                const float size = evenSize(icon, s.scale * rng_.uniform(0.5f, 0.8f));
                const float w = widthOf(icon, size);
                if (x + w > s.x1 + 0.1f) break;
                if (rng_.chance(fill)) {
                    Surface slot = s;
                    slot.x0 = x;
                    slot.x1 = x + w;
                    add(at(standing(icon, slot, size), slot, x + w / 2), s.depth + 0.01f, true);
                }
                x += w * rng_.uniform(0.7f, 1.0f);
            }
        }
    }

    // Frames, clocks, flags and lanterns on the walls and rails.
    void hangOnWalls() {
        for (const auto& s : backdrop_.surfaces) {
            if (!s.hanging) continue;
            const int count = 1 + int(rng_.below(2));
            for (int k = 0; k < count; ++k) {
                const std::string& icon = rng_.pick(wall_);
                add(standing(icon, s, evenSize(icon, s.scale * rng_.uniform(0.8f, 1.1f))), s.depth, false);
            }
        }
    }

    // Things in the air or the water across the whole width: birds, kites and balloons, or fish.
    void fillTheAir() {
        for (const auto& s : backdrop_.surfaces) {
            if (!s.floating || s.hanging || flyers_.empty()) continue;
            const int count = int((s.x1 - s.x0) * (0.5f + 0.6f * difficulty_));
            for (int k = 0; k < count; ++k) {
                const std::string& icon = rng_.pick(flyers_);
                Surface slot = s;
                const float step = (s.x1 - s.x0) / float(count);
                slot.x0 = s.x0 + step * float(k);
                slot.x1 = slot.x0 + step;
                const Prop p = standing(icon, slot, evenSize(icon, s.scale * rng_.uniform(0.45f, 0.8f)));
                add(p, s.depth - rng_.uniform(0, 1), false);
            }
        }
    }

    // Look-alikes on each hidden object's own surface beside it, drawn behind it.
    void placeBesideHidden() {
        for (size_t h = 0; h < hidden_.size(); ++h) {
            const Surface& s = hiddenOn_[h];
            for (int k = 0; k < 3; ++k) {
                Surface beside = s;
                const float side = k % 2 ? 1.f : -1.f, gap = rng_.uniform(0.45f, 1.1f);
                beside.x0 = beside.x1 = std::clamp(hidden_[h].x + side * gap, s.x0, s.x1);
                if (s.floating) beside.y = beside.top = hidden_[h].y + rng_.uniform(-0.4f, 0.4f);
                if (s.floating && flyers_.empty()) continue;
                const std::string& icon = s.floating ? rng_.pick(flyers_) : decoyIcon(0.7f);
                Prop p = standing(icon, beside, evenSize(icon, s.scale * rng_.uniform(0.5f, 0.85f)));
                p.x = round3(beside.x0);
                add(p, s.depth + 0.002f, !s.floating);
            }
        }
    }

    // Tucks each hidden object in: a prop in front covers part of it, until its uncovered share is
    // near the picture's target; a prop that covers too much is taken away again.
    void tuck() {
        const float target = visibleTarget(difficulty_);
        const float low = std::max(kLeastVisible, target - 0.07f), high = target + 0.07f;
        std::vector<int> tries(hidden_.size(), 0);
        for (int round = 0; round < 40; ++round) {
            Composition c = composition();
            std::vector<int> owners;
            const content::PictureMesh mesh = content::buildPictureMesh(c, shapes_.atlas, nullptr, &owners);
            const content::Composite composite = content::composePicture(mesh, shapes_.pages, kMeasurePpu, owners);
            bool settled = true;
            // From the front, so that indexes behind stay valid as props come and go.
            for (size_t i = placed_.size(); i-- > 0;) {
                const int h = placed_[i].hidden;
                if (h < 0) continue;
                const float f =
                    content::propVisibility(mesh, shapes_.pages, kMeasurePpu, owners, composite, int(i)).fraction();
                if (f < low) {
                    settled = false;
                    if (!uncoverOnce(i)) continue;
                } else if (f > high && tries[size_t(h)] < 10) {
                    settled = false;
                    coverOnce(i, tries[size_t(h)]++);
                }
            }
            if (settled) return;
        }
    }
    // Takes away the prop in front that covers most of placed_[i]; false when nothing covers it.
    bool uncoverOnce(size_t i) {
        const Box target = bounds(placed_[i].prop);
        size_t cover = 0;
        float most = 0;
        for (size_t k = i + 1; k < placed_.size(); ++k) {
            if (placed_[k].hidden >= 0) continue;
            const float o = bounds(placed_[k].prop).overlap(target);
            if (o > most) {
                most = o;
                cover = k;
            }
        }
        if (most <= 0) return false;
        placed_.erase(placed_.begin() + long(cover));
        return true;
    }
    // Puts a decoy just in front of placed_[i], overlapping it from one side; later tries overlap less.
    void coverOnce(size_t i, int attempt) {
        const Prop& hidden = placed_[i].prop;
        const Surface& s = hiddenOn_[size_t(placed_[i].hidden)];
        if (s.floating && flyers_.empty()) return;
        const std::string& icon = s.floating ? rng_.pick(flyers_) : decoyIcon(0.5f);
        const float size = evenSize(icon, hidden.size * rng_.uniform(0.75f, 1.0f));
        const float reach = (widthOf(icon, size) + widthOf(hidden.icon, hidden.size)) / 2;
        const float side = rng_.chance(0.5f) ? 1.f : -1.f;
        Prop p = standing(icon, s, size);
        p.x = round3(hidden.x + side * reach * (0.5f + 0.05f * float(attempt)));
        if (s.floating) p.y = round3(hidden.y + rng_.uniform(-0.15f, 0.1f));
        placed_.insert(placed_.begin() + long(i) + 1, {p, placed_[i].depth - 0.0005f, -1, !s.floating});
    }

    // Keeps the picture near its place on the difficulty curve: while the searcher model finds it much
    // slower than its play position asks, the prop nearest the slowest hidden object goes (a look-alike
    // beside it; the props covering it stay).
    void fitTheCurve() {
        const float most = 1.1f * 12.f * (1 + 3.5f * difficulty_);  // seconds to a find at the whole view
        const SearcherModel model;
        for (int round = 0; round < 16; ++round) {
            const SearchEstimate e = model.estimate(composition(), shapes_.atlas, shapes_.pages);
            if (e.wholeView <= most || e.perObject.empty()) return;
            const size_t slowest = size_t(std::max_element(e.perObject.begin(), e.perObject.end()) - e.perObject.begin());
            size_t at = placed_.size();
            for (size_t i = 0; i < placed_.size(); ++i)
                if (placed_[i].hidden == int(slowest)) at = i;
            if (at == placed_.size()) return;
            const Prop* target = &placed_[at].prop;
            const Box box = bounds(*target);
            size_t nearest = placed_.size();
            float best = 1e9f;
            for (size_t i = 0; i < placed_.size(); ++i) {
                // Covers stay: the object keeps the share of it its place in the order hides.
                if (placed_[i].hidden >= 0 || (i > at && bounds(placed_[i].prop).overlap(box) > 0)) continue;
                const float d = std::hypot(placed_[i].prop.x - target->x, placed_[i].prop.y - target->y);
                if (d < best) {
                    best = d;
                    nearest = i;
                }
            }
            // A hidden object keeps a few decoys around it.
            int around = 0;
            for (const auto& p : placed_)
                around += p.hidden < 0 && std::hypot(p.prop.x - target->x, p.prop.y - target->y) < 1.6f;
            if (nearest == placed_.size() || around <= 3) return;
            placed_.erase(placed_.begin() + long(nearest));
        }
    }

    // A soft shadow under everything that rests on something.
    void addShadows() {
        std::vector<content::Shape> shadows;
        for (const auto& p : placed_) {
            if (!p.resting) continue;
            const Box b = bounds(p.prop);
            const float w = b.x1 - b.x0;
            shadows.push_back({content::Shape::Kind::Ellipse, {p.prop.x, b.y0 + 0.02f, w * 0.42f, std::max(0.03f, w * 0.08f)},
                               Backdrop::rgb(0x000000, 60), Backdrop::rgb(0x000000, 60)});
        }
        backdrop_.shapes.insert(backdrop_.shapes.end(), shadows.begin(), shadows.end());
    }

    Composition composition() const {
        Composition c;
        c.title = find_.title;
        c.object = find_.object;
        c.theme = theme_.name;
        c.width = kWidth;
        c.height = kHeight;
        c.shapes = backdrop_.shapes;
        std::vector<content::Hidden> set(hidden_.size());
        for (size_t i = 0; i < placed_.size(); ++i) {
            c.props.push_back(placed_[i].prop);
            if (placed_[i].hidden >= 0)
                set[size_t(placed_[i].hidden)] = {int(i), radiusFor(placed_[i].prop.size)};
        }
        c.sets.push_back(set);
        return c;
    }

    GeneratedPicture result() const {
        GeneratedPicture out;
        out.composition = composition();
        nlohmann::json set = nlohmann::json::array();
        for (size_t k = 0; k < hidden_.size(); ++k) {
            const content::Hidden& h = out.composition.sets[0][k];
            const Prop& p = out.composition.props[size_t(h.prop)];
            nlohmann::json at = {json3(p.x), json3(p.y), json3(h.radius)};
            if (index_ == kFirstPicture && k == 0) at.push_back(nlohmann::json::array({"GAME.lanternHitHaptics"}));
            set.push_back(at);
        }
        out.entry = {{"title", find_.title}, {"object", find_.object}, {"width", json3(kWidth)},
                     {"height", json3(kHeight)}, {"centre", {json3(centre_[0]), json3(centre_[1])}},
                     {"zoom", json3(kWholeViewZoom)},
                     {"sets", nlohmann::json::array({set})}};
        for (const auto& w : kWatchers)
            if (w.position == position_) {
                nlohmann::json ticks = nlohmann::json::array();
                for (int m = 0; m < w.marks; ++m) ticks.push_back("./set0/solution" + std::to_string(m) + "/tick");
                out.entry["components"] = nlohmann::json::array(
                    {{{"type", w.behaviour}, {"fields", {{"ticks", ticks}}}}});
            }
        return out;
    }

    int index_, position_;
    const PropShapes& shapes_;
    Random rng_;
    const Theme& theme_;
    Find find_;
    float difficulty_ = 0;
    std::array<float, 2> centre_{0, 0};  // where the picture's centre lies in the world
    Light light_;
    Backdrop backdrop_;
    std::vector<std::string> pool_, similar_, flyers_, wall_;
    std::vector<Placed> placed_;
    std::vector<Prop> hidden_;
    std::vector<Surface> hiddenOn_;
};

}  // namespace

GeneratedPicture generatePicture(int index, int position, const PropShapes& shapes) {
    return Generator(index, position, shapes).run();
}

std::vector<std::string> themeIcons() {
    std::set<std::string> icons;
    for (const auto& t : themes()) {
        for (const auto& f : t.finds) icons.insert(f.icon);
        icons.insert(t.clutter.begin(), t.clutter.end());
        icons.insert(t.scenery.begin(), t.scenery.end());
        icons.insert(t.flyers.begin(), t.flyers.end());
        icons.insert(t.wall.begin(), t.wall.end());
    }
    return {icons.begin(), icons.end()};
}

}  // namespace tools
