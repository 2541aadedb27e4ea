/*
 * Builds one seeded picture: it paints a themed backdrop, stands scenery, hidden objects and
 * decoys on its surfaces, sorts them far to near, then takes away props that cover a hidden object
 * too much. One random generator feeds all these steps, so adding, dropping or reordering a draw
 * changes everything after it. Decoys are placed around the hidden objects and so come after them,
 * and uncover needs the sorted order because it reads a later index as nearer. The result carries
 * both the composition and its JSON record, made from the same placements.
 */
#include "PictureGenerator.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "Backdrop.h"
#include "Random.h"
#include "content/Compositor.h"
#include "content/PictureMeshBuilder.h"

namespace tools {

namespace {

using content::Composition;
using content::Prop;

constexpr float kWidth = 10.68f, kHeight = 6.f, kWholeViewZoom = 3.f;
constexpr float kMeasurePpu = 40;  // composite resolution of the coverage checks
constexpr float kMargin = 0.12f;   // hidden objects stay this far inside the picture's edges
constexpr float kMinimumSide = 0.31f;  // world units across a hidden object's drawing, at the least

// Watchers of the character tutorials, by play position, with how many found marks each reads.
struct Watcher {
    int position;
    const char* behaviour;
    int marks;
};
// No watcher reads more than five marks, the smallest number of hidden objects placeHidden aims
// for.
constexpr Watcher kWatchers[] = {{1, "UnicornTutorial", 3}, {2, "TrophyTutorial", 5}, {3, "CatTutorial", 3},
                                 {5, "BullDogTutorial", 3}};

// The first picture's lantern: where the tutorial points, and what it does when touched.
constexpr int kFirstPicture = 4;
// World units from the picture's centre, which is why x may run to 5.34 and y to 3 either way.
constexpr float kLanternX = 2.84f, kLanternY = 2.5f;

// Placements are rounded to thousandths before they are used, so the composition that is measured
// and the JSON record agree. json3 returns a double because a float such as 2.84 would otherwise
// be written with stray digits.
float round3(float v) { return float(std::round(double(v) * 1000.0) / 1000.0); }
double json3(float v) { return std::round(double(v) * 1000.0) / 1000.0; }

// A larger depth is farther away and is drawn earlier.
struct Placed {
    Prop prop;
    float depth = 0;
    int hidden = -1;  // index among the hidden objects
};

// An axis-aligned box in world units. Boxes that merely touch overlap by 0; x ranges 0 to 2 and 1
// to 3 over a shared height of 1 overlap by 1.
struct Box {
    float x0, y0, x1, y1;
    float overlap(const Box& o) const {
        const float w = std::min(x1, o.x1) - std::max(x0, o.x0), h = std::min(y1, o.y1) - std::max(y0, o.y0);
        return w > 0 && h > 0 ? w * h : 0;
    }
};

// Good for one run, as the placement lists only start empty once. It keeps a reference to the
// shapes, which must outlive it.
class Generator {
public:
    // The seed comes from the index alone; the position acts through the theme, the find, the
    // difficulty and the number of hidden objects.
    Generator(int index, int position, const PropShapes& shapes)
        : index_(index), position_(position), shapes_(shapes),
          rng_(Random(0x5155494cull ^ uint64_t(index)).next()), theme_(themeAt(position)),
          backdrop_(kWidth, kHeight) {
        // Positions step through the theme's finds from its first position and wrap round:
        // position 10 in a theme starting at 8 takes find 2. A negative position means the picture
        // has no place in the play order, so the index chooses and the difficulty is a middling
        // 0.5. Otherwise difficulty runs from 0 at position 0 to 1 at position 63.
        const size_t which = position < 0 ? size_t(index) : size_t(position - theme_.firstPosition);
        find_ = theme_.finds[which % theme_.finds.size()];
        difficulty_ = position < 0 ? 0.5f : float(position) / 63.f;
    }

    GeneratedPicture run() {
        paintTheme(theme_.name, backdrop_, rng_, theme_.night);
        // Mirroring comes before any prop is placed, so props are never turned along with the
        // background.
        if (index_ % 2) backdrop_.mirror();
        placeScenery();
        placeHidden();
        placeDecoys();
        // Far props come first so that near ones are drawn over them. The sort is stable so that
        // props of equal depth keep their placing order and the picture does not depend on the
        // library's sort.
        std::stable_sort(placed_.begin(), placed_.end(),
                         [](const Placed& a, const Placed& b) { return a.depth > b.depth; });
        uncover();
        return result();
    }

private:
    // Every icon a theme names must be in the shapes' atlas, because the lookup is dereferenced at
    // once.
    const content::AtlasSprite& sprite(const std::string& icon) const {
        return *shapes_.atlas.find(content::propSprite(icon));
    }
    Box bounds(const Prop& p) const {
        // The box surrounds the four turned corners, so a tilted prop's box is larger than its
        // drawing.
        const content::Corners c = content::propCorners(p, sprite(p.icon));
        return {*std::min_element(c.x, c.x + 4), *std::min_element(c.y, c.y + 4), *std::max_element(c.x, c.x + 4),
                *std::max_element(c.y, c.y + 4)};
    }
    // Icons with figures on them: the placed medals.
    static bool carriesWriting(const std::string& icon) { return icon.find("place-medal") != std::string::npos; }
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
        // The range keeps the whole width on the surface: a prop 0.4 wide on a surface from 0 to 1
        // is centred between 0.2 and 0.8. On a surface too narrow for it the range shrinks to one
        // point, never past x1. A surface with x0 equal to x1 therefore fixes x exactly, which
        // placeDecoys uses.
        const float lo = std::min(s.x0 + w / 2, s.x1), hi = std::max(s.x1 - w / 2, lo);
        p.x = round3(rng_.uniform(lo, hi));
        if (s.floating) {
            p.y = round3(rng_.uniform(s.y, std::max(s.y, s.top)));
            p.angle = round3(rng_.uniform(-15, 15));
        } else {
            // Lifts the pivot so that the sprite's bottom edge meets the surface, then sinks it
            // slightly so no gap shows. With y -1, pivotY 0.5, h 0.8 and size 1 this gives -1 +
            // 0.4 - 0.02 = -0.62.
            p.y = round3(s.y + sp.pivotY * h - 0.02f * size);
        }
        return p;
    }
    bool flies(const std::string& icon) const {
        return std::find(theme_.flyers.begin(), theme_.flyers.end(), icon) != theme_.flyers.end();
    }
    // Icons of about the same extent at the same size: round ones fill their box, tall ones do not.
    float evenSize(const std::string& icon, float size) const {
        const content::AtlasSprite& sp = sprite(icon);
        const float extent = float(std::max(sp.width, sp.height)) / sp.pixelsPerUnit;
        // An extent of 0.85 leaves the size as it is. One of 1 scales it by 0.85, and one of 0.5
        // would ask for 1.7 but is held at 1.3.
        return size * std::clamp(0.85f / extent, 0.85f, 1.3f);
    }
    // Picks a surface with a chance proportional to its width, floating ones counting for 0.9 of
    // theirs. With ground surfaces 6 and 4 wide, a draw of 7 leaves 1 after the first and falls in
    // the second. The reference points into the backdrop's own list, so callers may keep its
    // address.
    const Surface& pickSurface(bool allowFloating) {
        float total = 0;
        for (const auto& s : backdrop_.surfaces)
            if (allowFloating || !s.floating) total += (s.x1 - s.x0) * (s.floating ? 0.9f : 1.f);
        float at = rng_.uniform(0, total);
        for (const auto& s : backdrop_.surfaces) {
            if (!allowFloating && s.floating) continue;
            at -= (s.x1 - s.x0) * (s.floating ? 0.9f : 1.f);
            if (at <= 0) return s;
        }
        // Reached when float rounding leaves a little of the draw after the last surface.
        return backdrop_.surfaces.back();
    }
    bool inside(const Box& b) const {
        return b.x0 >= -kWidth / 2 + kMargin && b.x1 <= kWidth / 2 - kMargin && b.y0 >= -kHeight / 2 + kMargin &&
               b.y1 <= kHeight / 2 - kMargin;
    }
    // Shrinks from 0.8 at the easiest position to 0.52 at the hardest, before surface scale and
    // evening out.
    float hiddenSize() const { return 0.8f - 0.28f * difficulty_; }
    // The floor takes over below a size of about 0.52; a size of 0.8 gives 0.336.
    static float radiusFor(float size) { return std::max(0.22f, round3(0.42f * size)); }

    void placeScenery() {
        for (const auto& icon : theme_.scenery) {
            const int copies = 1 + int(rng_.below(2));
            for (int k = 0; k < copies; ++k) {
                // The back row, large.
                const Surface* back = nullptr;
                // The back row is the highest ground surface with a depth below 5. Without one,
                // the picture gets no scenery.
                for (const auto& s : backdrop_.surfaces)
                    if (!s.floating && s.depth < 5 && (!back || s.y > back->y)) back = &s;
                if (!back) return;
                Prop p = standing(icon, *back, back->scale * rng_.uniform(1.5f, 2.1f));
                // The added depth puts scenery behind everything else standing on the same
                // surface.
                placed_.push_back({p, back->depth + 0.05f});
            }
        }
    }

    void placeHidden() {
        // Five to eight by the index, and more in the later sections.
        const int later = position_ >= 48 ? 2 : position_ >= 32 ? 1 : 0;
        // Index 6 at position 40 gives 5 + 2 + 1 = 8. The largest sum is 10, for an index with
        // remainder 3 from position 48 on.
        const int count = std::min(10, 5 + index_ % 4 + later);
        for (int k = 0; k < count; ++k) {
            // The first picture's object 0 has a fixed place because the tutorial points there;
            // result gives the same object its touch action.
            if (index_ == kFirstPicture && k == 0) {
                Prop p;
                p.icon = find_.icon;
                p.x = kLanternX;
                p.y = kLanternY;
                p.size = round3(hiddenSize());
                hidden_.push_back(p);
                hiddenOn_.push_back(&backdrop_.surfaces.back());  // the party's air, where lanterns hang
                placed_.push_back({p, 20, k});
                continue;
            }
            for (int attempt = 0; attempt < 400; ++attempt) {
                const Surface& s = pickSurface(flies(find_.icon));
                // The minimum is applied last, after surface scale and random variation, so
                // neither can make the drawing too small to see. A try is dropped when its box
                // leaves the margin or it stands too near an earlier hidden object.
                Prop p = standing(find_.icon, s,
                                  std::max(minimumSize(), evenSize(find_.icon, hiddenSize() * s.scale * rng_.uniform(0.92f, 1.08f))));
                if (!inside(bounds(p)) || !apart(p)) continue;
                hidden_.push_back(p);
                hiddenOn_.push_back(&s);
                placed_.push_back({p, s.depth, k});
                break;
            }
        }
    }
    // The size at which the hidden kind's drawing is kMinimumSide across its narrower side.
    float minimumSize() const {
        // A sprite of 100 x 50 pixels at 100 per unit is 0.5 across its narrower side at size 1,
        // so it needs size 0.62 to reach 0.31.
        const content::AtlasSprite& sp = sprite(find_.icon);
        return kMinimumSide * sp.pixelsPerUnit / float(std::min(sp.width, sp.height));
    }
    bool apart(const Prop& p) const {
        for (const auto& h : hidden_) {
            const float dx = p.x - h.x, dy = p.y - h.y;
            // Two objects of size 0.6 have radii of 0.252 each and must stand at least 1.004
            // apart, which keeps their circles from touching. Squares are compared to spare a
            // root.
            const float need = radiusFor(p.size) + radiusFor(h.size) + 0.5f;
            if (dx * dx + dy * dy < need * need) return false;
        }
        return true;
    }

    // Decoys: the theme's props, a good share of them the icons nearest in colour to the hidden kind,
    // and some of them close to the hidden objects.
    void placeDecoys() {
        // The hidden kind is left out here and among the flyers, so no decoy is a copy of it that
        // would not count as found. The clutter must hold at least one other icon, since pick
        // indexes its list without checking.
        std::vector<std::string> pool;
        for (const auto& icon : theme_.clutter)
            if (icon != find_.icon) pool.push_back(icon);
        std::vector<std::string> similar = pool;
        const uint32_t target = shapes_.colour.at(find_.icon);
        // Squared distance over the three colour bytes: 0x102030 and 0x102033 differ by 9. The
        // root is not needed for sorting. Each clutter icon and the hidden kind need an entry in
        // the colour map, as at() throws without one.
        auto distance = [&](const std::string& icon) {
            const uint32_t c = shapes_.colour.at(icon);
            float d = 0;
            for (int shift = 0; shift < 24; shift += 8) {
                const float e = float(int((c >> shift) & 0xff) - int((target >> shift) & 0xff));
                d += e * e;
            }
            return d;
        };
        std::stable_sort(similar.begin(), similar.end(),
                         [&](const std::string& a, const std::string& b) { return distance(a) < distance(b); });
        similar.resize(std::min<size_t>(similar.size(), 5));
        std::vector<std::string> flyers;
        for (const auto& icon : theme_.flyers)
            if (icon != find_.icon) flyers.push_back(icon);
        stockShelves(pool, similar);
        // From 30 decoys at difficulty 0 to 80 at difficulty 1, on top of those on the shelves.
        const int count = 30 + int(std::lround(difficulty_ * 50));
        for (int k = 0; k < count; ++k) {
            // With flyers in the theme, 20 % of the picks are flyers, 32 % look-alikes and 48 %
            // from the whole pool. Without them the first draw is skipped and the split is 40 to
            // 60.
            const std::string& icon = !flyers.empty() && rng_.chance(0.2f) ? rng_.pick(flyers)
                                      : rng_.chance(0.4f)                    ? rng_.pick(similar)
                                                                             : rng_.pick(pool);
            const Surface& s = pickSurface(flies(icon));
            Prop p = standing(icon, s, evenSize(icon, s.scale * rng_.uniform(0.5f, 0.95f)));
            // Only x moves, because a ground surface has the same height all along and the prop
            // still stands on it. Floating props stay where they were drawn.
            if (!hidden_.empty() && rng_.chance(0.35f) && !s.floating) {
                const Prop& near = hidden_[rng_.below(hidden_.size())];
                p.x = round3(std::clamp(near.x + rng_.uniform(-1.1f, 1.1f), s.x0, s.x1));
            }
            // A hair nearer than a hidden object on the same surface, so these are the decoys that
            // can cover it. The random part also mixes their order among themselves.
            placed_.push_back({p, s.depth - rng_.uniform(0, 0.001f)});
        }
        // A few on each hidden object's own surface beside it, drawn behind it.
        for (size_t h = 0; h < hidden_.size(); ++h) {
            const Surface& s = *hiddenOn_[h];
            for (int k = 0; k < 3; ++k) {
                // A copy of the surface narrowed to a single x makes standing put the prop exactly
                // there. The three go left, right, left, and the clamp keeps them on the surface
                // near its ends.
                Surface beside = s;
                const float side = k % 2 ? 1.f : -1.f, gap = rng_.uniform(0.45f, 1.1f);
                beside.x0 = beside.x1 = std::clamp(hidden_[h].x + side * gap, s.x0, s.x1);
                // In the air the height is narrowed as well, or the prop could end up far above or
                // below the hidden object.
                if (s.floating) beside.y = beside.top = hidden_[h].y + rng_.uniform(-0.4f, 0.4f);
                const std::vector<std::string>& from = s.floating && !flyers.empty() ? flyers
                                                       : rng_.chance(0.6f)            ? similar
                                                                                      : pool;
                const std::string& icon = rng_.pick(from);
                Prop p = standing(icon, beside, evenSize(icon, s.scale * rng_.uniform(0.5f, 0.85f)));
                p.x = round3(beside.x0);
                // Slightly farther than the hidden object, so these crowd it without covering it.
                placed_.push_back({p, s.depth + 0.002f});
            }
        }
    }

    // Shelves and table tops stand full: props side by side along them, a few gaps left.
    void stockShelves(const std::vector<std::string>& pool, const std::vector<std::string>& similar) {
        // The share of slots filled rises from 0.55 to 0.9 with difficulty.
        const float fill = 0.55f + 0.35f * difficulty_;
        for (const auto& s : backdrop_.surfaces) {
            if (s.floating || s.depth < -0.5f || (s.depth > 5 && s.depth < 10)) continue;
            if (s.depth < 5 && s.y < -0.5f) continue;  // floor rows get the scattered decoys instead
            float x = s.x0;
            while (x < s.x1) {
                const std::string& icon = rng_.chance(0.35f) ? rng_.pick(similar) : rng_.pick(pool);
                const float size = evenSize(icon, s.scale * rng_.uniform(0.55f, 0.8f));
                const content::AtlasSprite& sp = sprite(icon);
                const float w = float(sp.width) / sp.pixelsPerUnit * size;
                // The first prop that does not fit ends the surface; no narrower one is tried.
                if (x + w > s.x1) break;
                if (rng_.chance(fill)) {
                    Surface slot = s;
                    slot.x0 = x;
                    slot.x1 = x + w;
                    Prop p = standing(icon, slot, size);
                    p.x = round3(x + w / 2);
                    placed_.push_back({p, s.depth + 0.01f});
                }
                // The step is taken whether or not a prop was placed, which is what leaves the
                // gaps. Neighbours may overlap by up to 15 % of the width or stand up to 5 %
                // apart.
                x += w * rng_.uniform(0.85f, 1.05f);
            }
        }
    }

    // Composes the picture and takes away the props in front of a hidden object until it is enough
    // uncovered.
    void uncover() {
        // The picture is composed afresh each round, because taking a prop away shifts the indices
        // after it and may bare more than one object. The limit bounds the work.
        for (int round = 0; round < 400; ++round) {
            Composition c = composition();
            std::vector<int> owners;
            const content::PictureMesh mesh = content::buildPictureMesh(c, shapes_.atlas, nullptr, &owners);
            const content::Composite composite = content::composePicture(mesh, shapes_.pages, kMeasurePpu, owners);
            int worst = -1;
            float worstFraction = 1;
            for (size_t i = 0; i < placed_.size(); ++i) {
                if (placed_[i].hidden < 0) continue;
                // Props are composed in the order of placed_, so i is also the prop's index in the
                // mesh and in owners.
                const float f =
                    content::propVisibility(mesh, shapes_.pages, kMeasurePpu, owners, composite, int(i)).fraction();
                // The least visible object below the threshold is dealt with first.
                if (f < kGeneratedVisibility && f < worstFraction) {
                    worstFraction = f;
                    worst = int(i);
                }
            }
            if (worst < 0) return;
            const Box target = bounds(placed_[size_t(worst)].prop);
            size_t cover = 0;
            float most = 0;
            // Only later entries are drawn over the target. Overlap of boxes stands in for covered
            // pixels, so the prop taken away need not be the one that hides the most.
            for (size_t i = size_t(worst) + 1; i < placed_.size(); ++i) {
                const float o = bounds(placed_[i].prop).overlap(target);
                if (o > most) {
                    most = o;
                    cover = i;
                }
            }
            if (most <= 0) return;  // nothing in front: drawn as well as it can be
            placed_.erase(placed_.begin() + long(cover));
        }
    }

    Composition composition() const {
        Composition c;
        c.title = find_.title;
        c.object = find_.object;
        c.theme = theme_.name;
        c.width = kWidth;
        c.height = kHeight;
        c.shapes = backdrop_.shapes;
        // The set is ordered by hidden number, not by drawing order: if hidden object 0 ends up as
        // prop 12, set[0] refers to prop 12. This keeps solution numbers steady however the props
        // were sorted or removed.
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
            // Each solution is x, y and radius, and a fourth element lists actions where there are
            // some.
            nlohmann::json at = {json3(p.x), json3(p.y), json3(h.radius)};
            if (index_ == kFirstPicture && k == 0) at.push_back(nlohmann::json::array({"GAME.lanternHitHaptics"}));
            set.push_back(at);
        }
        out.entry = {{"title", find_.title}, {"object", find_.object}, {"width", json3(kWidth)},
                     {"height", json3(kHeight)}, {"zoom", json3(kWholeViewZoom)},
                     {"sets", nlohmann::json::array({set})}};
        // Watchers go by play position, not by index. Position 2 gets ticks for solution0 to
        // solution4 of set0.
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
    Backdrop backdrop_;
    std::vector<Placed> placed_;
    // hidden_ and hiddenOn_ run in step and are filled together. The pointers lead into
    // backdrop_.surfaces, so that list must not change once hidden objects are being placed.
    std::vector<Prop> hidden_;
    std::vector<const Surface*> hiddenOn_;
};

}  // namespace

GeneratedPicture generatePicture(int index, int position, const PropShapes& shapes) {
    return Generator(index, position, shapes).run();
}

std::vector<std::string> themeIcons() {
    // The set drops icons shared between themes and returns the rest sorted, whatever order the
    // themes list them in.
    std::set<std::string> icons;
    for (const auto& t : themes()) {
        for (const auto& f : t.finds) icons.insert(f.icon);
        icons.insert(t.clutter.begin(), t.clutter.end());
        icons.insert(t.scenery.begin(), t.scenery.end());
        icons.insert(t.flyers.begin(), t.flyers.end());
    }
    return {icons.begin(), icons.end()};
}

}  // namespace tools
