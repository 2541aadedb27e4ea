#include "PictureGenerator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

#include "Hiding.h"
#include "PictureDraft.h"
#include "SetPainter.h"
#include "SizeClasses.h"

namespace tools {

namespace {

using content::Prop;
using K = Surface::Kind;

// At the whole view the picture's height fills the screen and its width spans about 1.6 screens at
// 16:9 (a 21:9 screen shows 14.2 units of it), so a drag always pans and no screen shows bands.
constexpr float kWidth = 17.2f, kHeight = 6.f, kWholeViewZoom = 3.f;
constexpr float kMargin = 0.12f;  // hidden objects stay this far inside the picture's edges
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
constexpr Watcher kWatchers[] = {
    {1, "UnicornTutorial", 3}, {2, "TrophyTutorial", 5}, {3, "CatTutorial", 3}, {5, "BullDogTutorial", 3}};

// The first picture's lantern: where the tutorial points, and what it does when touched.
// The picture's centre is set off from the origin so that at the tutorial's camera (steered toward
// (1, 3) from the centre) the lantern stands below the play bar and the camera visibly moves.
constexpr int kFirstPicture = 4;
constexpr float kLanternX = 2.84f, kLanternY = 2.5f;
constexpr float kFirstCentreX = -1.5f, kFirstCentreY = 1.f;
constexpr float kFirstLeftmost = -2.6f, kFirstRightmost = 5.6f;
constexpr float kHardestFrom = 46;  // the play position from which pictures hide by all their means

double json3(float v) {
    return std::round(double(v) * 1000.0) / 1000.0;
}

// The light of each time of day, multiplied into every prop (0xAABBGGRR).
uint32_t lightTint(Light::Time time) {
    switch (time) {
        case Light::Morning:
            return 0xffe6f0ffu;
        case Light::Dusk:
            return 0xffc4d8ffu;
        case Light::Night:
            return 0xffe8c4b4u;
        default:
            return 0xffffffffu;
    }
}

// Large pieces of the front layer, at the picture's lower corners, by what the set stands in.
const std::vector<std::string>& frontPieces(Ground g) {
    static const std::vector<std::string> room = {"couch-and-lamp", "potted-plant", "bed"};
    static const std::vector<std::string> open = {"deciduous-tree", "evergreen-tree", "palm-tree",
                                                  "fountain"};
    static const std::vector<std::string> water = {"coral", "rock", "whale"};
    static const std::vector<std::string> street = {"bicycle", "potted-plant", "deciduous-tree"};
    static const std::vector<std::string> arena = {"goal-net", "evergreen-tree"};
    switch (g) {
        case Ground::Room:
            return room;
        case Ground::Water:
            return water;
        case Ground::Street:
            return street;
        case Ground::Arena:
            return arena;
        default:
            return open;
    }
}

class Generator {
  public:
    Generator(int index, int position, const PropShapes& shapes)
        : index_(index),
          position_(position),
          draft_(shapes, Random(0x5155494cull ^ uint64_t(index)).next(), kWidth, kHeight),
          rng_(draft_.rng),
          theme_(themeAt(position)) {
        const int within = position - theme_.firstPosition;
        find_ = theme_.finds[size_t(within) % theme_.finds.size()];
        const auto& sets = setsOf(theme_.name);
        set_ = &sets[size_t(within) % sets.size()];
        difficulty_ = std::min(1.f, float(position) / 63.f);
        if (index == kFirstPicture) centre_ = {kFirstCentreX, kFirstCentreY};
        static const Light::Time times[] = {Light::Morning, Light::Day, Light::Day, Light::Dusk,
                                            Light::Night};
        light_.time = theme_.night             ? Light::Night
                      : index == kFirstPicture ? Light::Day
                                               : times[rng_.below(5)];
        light_.tint = lightTint(light_.time);
        choosePools();
    }

    GeneratedPicture run() {
        stage_ = paintSet(*set_, draft_.backdrop, light_.time, rng_);
        // Whatever flies or swims in the theme fills the air over any set.
        const auto& slots = draft_.backdrop.surfaces;
        if (!flyers_.empty() &&
            std::none_of(slots.begin(), slots.end(), [](const Surface& s) { return s.kind == K::Air; }))
            draft_.backdrop.slot(K::Air, draft_.backdrop.left + 0.4f, draft_.backdrop.right - 0.4f,
                                 stage_.horizon + 1.4f, 1.f, 0xffffffffu, stage_.ceiling - 0.3f);
        if (set_->ground == Ground::Arena) light_.tint = lightTint(Light::Night);
        // Each picture's own shade of its set's palette.
        uint32_t shade = 0;
        for (int channel = 0; channel < 3; ++channel) shade = shade << 8 | uint32_t(0xd8 + rng_.below(0x28));
        draft_.backdrop.shade(shade);
        fillSlots();
        if (index_ == kFirstPicture) hangTheLantern();
        hideObjects(draft_, plan());
        frameTheFront();
        std::stable_sort(draft_.placed.begin(), draft_.placed.end(),
                         [](const Placed& a, const Placed& b) { return a.prop.depth > b.prop.depth; });
        tuckIn(draft_, plan());
        addShadows();
        return result();
    }

  private:
    HidingPlan plan() const {
        HidingPlan p;
        // Five to eight by the index, and more in the later sections.
        const int later = position_ >= 48 ? 2 : position_ >= 32 ? 1 : 0;
        p.count = std::min(10, 5 + index_ % 4 + later);
        // Hiding grows harder faster than the covering: the whole of its means by the last third.
        p.difficulty = std::min(1.f, float(position_) / kHardestFrom);
        p.cover = difficulty_;
        p.icon = find_.icon;
        p.lookAlikes = similar_;
        p.light = light_.tint;
        p.flies = std::find(theme_.flyers.begin(), theme_.flyers.end(), find_.icon) != theme_.flyers.end() &&
                  !(theme_.swimmers && set_->ground != Ground::Water);
        // The first picture keeps its lanterns where the tutorial's camera looks, so the player sees
        // several of them at once.
        const bool first = index_ == kFirstPicture;
        const float leftmost = first ? kFirstLeftmost : -kWidth / 2 + kMargin;
        const float rightmost = first ? kFirstRightmost : kWidth / 2 - kMargin;
        p.allowed = [leftmost, rightmost](const Box& b) {
            const bool withinEdges = b.x0 >= leftmost && b.x1 <= rightmost &&
                                     b.y0 >= -kHeight / 2 + kMargin && b.y1 <= kHeight / 2 - kPlayBar;
            const bool underMascot = b.x1 > kWidth / 2 - kMascot && b.y0 < -kHeight / 2 + kMascot;
            return withinEdges && !underMascot;
        };
        return p;
    }
    // Icons with figures on them: the placed medals.
    static bool carriesWriting(const std::string& icon) {
        return icon.find("place-medal") != std::string::npos;
    }
    uint32_t tintOn(const Surface& s) {
        return mixColour(light_.tint, s.colour | 0xff000000u, rng_.uniform(0.05f, 0.2f));
    }

    // The picture's own choice of its theme's props, so neighbouring pictures show different things:
    // decoys nearest the hidden kind in colour and outline, and a share of the rest. Never the hidden
    // kind itself nor a drawing too like it.
    void choosePools() {
        const auto& banned = tooAlike(find_.icon);
        auto allowed = [&](const std::string& icon) {
            return icon != find_.icon && std::find(banned.begin(), banned.end(), icon) == banned.end();
        };
        for (const auto& icon : theme_.clutter)
            if (allowed(icon) && (rng_.chance(0.75f) || pool_.size() < 8)) pool_.push_back(icon);
        const content::AtlasSprite& target = draft_.sprite(find_.icon);
        const float targetAspect = float(target.width) / float(target.height);
        const uint32_t colour = draft_.shapes.colour.at(find_.icon);
        auto distance = [&](const std::string& icon) {
            const uint32_t c = draft_.shapes.colour.at(icon);
            float d = 0;
            for (int shift = 0; shift < 24; shift += 8) {
                const float e = float(int((c >> shift) & 0xff) - int((colour >> shift) & 0xff));
                d += e * e;
            }
            const content::AtlasSprite& sp = draft_.sprite(icon);
            const float aspect = std::log(float(sp.width) / float(sp.height) / targetAspect);
            return d + 20000 * aspect * aspect;
        };
        for (const auto& icon : theme_.clutter)
            if (allowed(icon) && sizeClassOf(icon) != SizeClass::Large) similar_.push_back(icon);
        std::stable_sort(similar_.begin(), similar_.end(), [&](const std::string& a, const std::string& b) {
            return distance(a) < distance(b);
        });
        similar_.resize(std::min<size_t>(similar_.size(), 5));
        // A whale is scenery, not a thing in the air; what swims stays in the water.
        const bool dry = theme_.swimmers && set_->ground != Ground::Water;
        for (const auto& icon : theme_.flyers)
            if (allowed(icon) && sizeClassOf(icon) != SizeClass::Large && !dry) flyers_.push_back(icon);
        if (dry) flyers_ = {"bird", "dove", "kite"};  // gulls and kites over the shore
        for (const auto& icon : theme_.wall)
            if (allowed(icon)) wall_.push_back(icon);
        if (wall_.empty()) wall_ = pool_;
        for (const auto& icon : pool_)
            if (sizeClassOf(icon) != SizeClass::Large && sizeClassOf(icon) != SizeClass::Medium)
                smallPool_.push_back(icon);
        if (smallPool_.empty()) smallPool_ = pool_;
    }
    // A decoy: a look-alike of the hidden kind at the given share, fewer of them in the first pictures.
    const std::string& decoy(float similarShare, const std::vector<std::string>& from) {
        return rng_.chance(similarShare * (0.3f + 0.7f * difficulty_)) ? rng_.pick(similar_)
                                                                       : rng_.pick(from);
    }

    void fillSlots() {
        const std::vector<Surface> slots = draft_.backdrop.surfaces;
        for (const auto& s : slots) {
            switch (s.kind) {
                case K::Floor:
                    fillFloorRow(s);
                    break;
                case K::Ledge:
                    fillLedge(s);
                    break;
                case K::Hook:
                    fillHooks(s);
                    break;
                case K::Air:
                    fillAir(s);
                    break;
            }
        }
    }

    // A floor row stands full: larger pieces with smaller ones between and at their feet, some a
    // little in front or behind, now and then a small thing on top of a piece. Fuller in later pictures.
    void fillFloorRow(const Surface& s) {
        // The nearest rows leave some floor showing.
        // The back rows stand full at the foot of the holders; further forward the floor shows more.
        const float fill = s.depth > 0.85f  ? 0.6f + 0.35f * difficulty_
                           : s.depth > 0.7f ? 0.8f + 0.18f * difficulty_
                           : s.depth < 0.2f ? 0.2f + 0.3f * difficulty_
                                            : 0.25f + 0.45f * difficulty_;
        float x = s.x0 + rng_.uniform(0, 0.3f);
        while (x < s.x1) {
            const bool piece = rng_.chance(0.25f);
            const std::string& icon = piece ? decoy(0.3f, pool_) : decoy(0.4f, smallPool_);
            const float size = draft_.classSize(icon, s.depth);
            const float w = draft_.widthAt(icon, size);
            if (x + w > s.x1 + 0.05f) break;
            if (rng_.chance(fill)) {
                Prop p = draft_.inSlot(icon, s, x + w / 2, size, tintOn(s));
                p.depth = round3(s.depth + rng_.uniform(-0.01f, 0.01f));
                p.flip = rng_.chance(0.4f) && !carriesWriting(icon);
                draft_.add(p, true);
                if (piece && rng_.chance(0.35f)) {  // a small thing on top of the piece
                    Surface lid = s;
                    lid.kind = K::Ledge;
                    lid.y = draft_.bounds(p).y1 - 0.04f;
                    const std::string& small = decoy(0.3f, smallPool_);
                    Prop top =
                        draft_.inSlot(small, lid, p.x, draft_.classSize(small, s.depth) * 0.8f, tintOn(s));
                    top.depth = round3(p.depth - 0.002f);
                    draft_.add(top, true);
                }
            }
            x += w * rng_.uniform(0.7f, 1.0f);
        }
    }

    // Shelves, table tops, sills and branches stand full: props side by side, a few gaps left.
    void fillLedge(const Surface& s) {
        const float fill = 0.7f + 0.28f * difficulty_;
        float x = s.x0 + rng_.uniform(0, 0.1f);
        while (x < s.x1) {
            const std::string& icon = decoy(0.35f, rng_.chance(0.55f) ? smallPool_ : pool_);
            const float size = draft_.classSize(icon, s.depth);
            const float w = draft_.widthAt(icon, size);
            if (x + w > s.x1 + 0.05f) break;
            if (rng_.chance(fill)) {
                Prop p = draft_.inSlot(icon, s, x + w / 2, size, tintOn(s));
                p.flip = rng_.chance(0.4f) && !carriesWriting(icon);
                draft_.add(p, true);
            }
            x += w * rng_.uniform(0.7f, 0.95f);
        }
    }

    // Things hanging from rails, lines, yards and awnings, a little apart.
    void fillHooks(const Surface& s) {
        float x = s.x0 + rng_.uniform(0, 0.3f);
        while (x < s.x1) {
            const std::string& icon = rng_.pick(wall_);
            const float size = draft_.classSize(icon, s.depth);
            const float w = draft_.widthAt(icon, size);
            if (x + w > s.x1 + 0.05f) break;
            if (rng_.chance(0.9f)) draft_.add(draft_.inSlot(icon, s, x + w / 2, size, tintOn(s)), false);
            x += w * rng_.uniform(0.75f, 1.f);
        }
    }

    // Flyers or swimmers across the whole width of the air; in a tree's crown, small things of the
    // scene among the leaves as well.
    void fillAir(const Surface& s) {
        const bool crown = s.colour != 0xffffffffu;
        if (flyers_.empty() && !crown) return;
        const int count = int((s.x1 - s.x0) * (crown                           ? 2.f + 2.f * difficulty_
                                               : set_->ground == Ground::Water ? 7.f
                                               : set_->ground == Ground::Room  ? 2.f + 1.6f * difficulty_
                                                                               : 3.5f + 1.5f * difficulty_));
        const float step = (s.x1 - s.x0) / float(std::max(1, count));
        for (int k = 0; k < count; ++k) {
            const std::string& icon =
                crown && (flyers_.empty() || rng_.chance(0.6f)) ? rng_.pick(smallPool_) : rng_.pick(flyers_);
            const float x = s.x0 + step * (float(k) + rng_.uniform(0.1f, 0.9f));
            const float depth = crown ? s.depth : rng_.uniform(0.2f, 0.9f);
            Prop p =
                draft_.inSlot(icon, s, x, draft_.classSize(icon, depth), crown ? tintOn(s) : light_.tint);
            p.depth = round3(depth);
            draft_.add(p, false);
        }
    }

    // The tutorial's lantern hangs on its cord where the tutorial points.
    void hangTheLantern() {
        Prop p;
        p.icon = find_.icon;
        p.x = round3(kLanternX - centre_[0]);
        p.y = round3(kLanternY - centre_[1]);
        p.size = round3(0.62f / draft_.extent(find_.icon));
        p.tint = light_.tint;
        p.depth = 0.9f;
        const Box b = draft_.bounds(p);
        draft_.backdrop.rect(p.x - 0.012f, b.y1 - 0.05f, p.x + 0.012f, stage_.ceiling + 0.6f,
                             Backdrop::rgb(0x3b2412));
        draft_.add(p, false, 0);
    }

    // Large pieces at the bottom corners, cut by the picture's edge, frame the scene and cover part of
    // what stands behind.
    void frameTheFront() {
        // Out of doors the theme's own large scenery joins them (trees, rides, rocks).
        std::vector<std::string> pieces = frontPieces(set_->ground);
        if (set_->ground != Ground::Room)
            pieces.insert(pieces.end(), theme_.scenery.begin(), theme_.scenery.end());
        for (const float side : {-1.f, 1.f}) {
            if (!rng_.chance(0.8f)) continue;
            const std::string& icon = rng_.pick(pieces);
            Surface edge;
            edge.kind = K::Floor;
            edge.depth = 0;
            edge.y = -kHeight / 2 - 0.1f;
            const SizeRange r = sizeRange(sizeClassOf(icon));
            const float size = r.usual * rng_.uniform(1.f, 1.2f) / draft_.extent(icon);
            Prop p = draft_.inSlot(icon, edge, side * (kWidth / 2 - draft_.widthAt(icon, size) * 0.25f), size,
                                   light_.tint);
            p.depth = 0;
            p.flip = side > 0;
            draft_.add(p, false);
        }
    }

    // A soft shadow under everything that rests on something.
    void addShadows() {
        std::vector<content::Shape> shadows;
        for (const auto& p : draft_.placed) {
            if (!p.resting) continue;
            const Box b = draft_.bounds(p.prop);
            const float w = b.x1 - b.x0;
            shadows.push_back({content::Shape::Kind::Ellipse,
                               {p.prop.x, b.y0 + 0.02f, w * 0.42f, std::max(0.03f, w * 0.08f)},
                               Backdrop::rgb(0x000000, 60),
                               Backdrop::rgb(0x000000, 60)});
        }
        draft_.backdrop.shapes.insert(draft_.backdrop.shapes.end(), shadows.begin(), shadows.end());
    }

    GeneratedPicture result() const {
        GeneratedPicture out;
        out.composition = draft_.composition();
        out.composition.title = find_.title;
        out.composition.object = find_.object;
        out.composition.theme = theme_.name;
        nlohmann::json set = nlohmann::json::array();
        for (size_t k = 0; k < out.composition.sets[0].size(); ++k) {
            const content::Hidden& h = out.composition.sets[0][k];
            const Prop& p = out.composition.props[size_t(h.prop)];
            nlohmann::json at = {json3(p.x), json3(p.y), json3(h.radius)};
            if (index_ == kFirstPicture && k == 0)
                at.push_back(nlohmann::json::array({"GAME.lanternHitHaptics"}));
            set.push_back(at);
        }
        out.entry = {{"title", find_.title},
                     {"object", find_.object},
                     {"width", json3(kWidth)},
                     {"height", json3(kHeight)},
                     {"centre", {json3(centre_[0]), json3(centre_[1])}},
                     {"zoom", json3(kWholeViewZoom)},
                     {"set", set_->name},
                     {"sets", nlohmann::json::array({set})}};
        for (const auto& w : kWatchers)
            if (w.position == position_) {
                nlohmann::json ticks = nlohmann::json::array();
                for (int m = 0; m < w.marks; ++m)
                    ticks.push_back("./set0/solution" + std::to_string(m) + "/tick");
                out.entry["components"] =
                    nlohmann::json::array({{{"type", w.behaviour}, {"fields", {{"ticks", ticks}}}}});
            }
        return out;
    }

    int index_, position_;
    PictureDraft draft_;
    Random& rng_;
    const Theme& theme_;
    const SetDesign* set_ = nullptr;
    Find find_;
    float difficulty_ = 0;
    std::array<float, 2> centre_{0, 0};  // where the picture's centre lies in the world
    Light light_;
    Stage stage_;
    std::vector<std::string> pool_, smallPool_, similar_, flyers_, wall_;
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
    for (const Ground g : {Ground::Room, Ground::Open, Ground::Water, Ground::Street, Ground::Arena})
        icons.insert(frontPieces(g).begin(), frontPieces(g).end());
    return {icons.begin(), icons.end()};
}

}  // namespace tools
