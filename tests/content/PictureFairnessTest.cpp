#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <nlohmann/json.hpp>

#include "content/BuiltContent.h"
#include "content/Compositor.h"
#include "content/PictureMeshBuilder.h"

namespace {

using content::Composition;

// The whole view shows the picture's 6 world units on 750 pixels; the closest zoom 3 units (the
// camera's half height of 1.5 the game zooms in to at the most).
constexpr float kWholeViewPixelsPerUnit = 750.f / 6.f;
constexpr float kClosestPixelsPerUnit = 750.f / 3.f;
constexpr float kMinimumClosestPixels = 48;  // the smaller side of an object's drawing at the closest zoom
constexpr float kMinimumTapPixels = 47;      // the tap circle's radius at the closest zoom
constexpr float kCompositePixelsPerUnit = 60;
// Hidden objects are partly covered: about 90 % of their own pixels show in the first pictures, about
// 55 % in the last, and never less than half.
constexpr float kLeastVisible = 0.5f;
float visibleTarget(int position) { return 0.9f - 0.35f * float(position) / 63.f; }
// The interface over the whole view (a 1334x750 screen showing the picture's full height): the play
// bar's 70 pixels along the top, and the mascot's 126-pixel corner at the bottom right, which lies
// over the picture's corner once the camera reaches the right edge.
constexpr float kPlayBarUnits = 70 / kWholeViewPixelsPerUnit, kMascotUnits = 126 / kWholeViewPixelsPerUnit;

// Play position of a picture index, from the play order.
int positionOf(int index) {
    static const std::vector<int> order = [] {
        std::ifstream in(std::string(QUILLORY_ASSETS_DIR) + "/play-order.json");
        return nlohmann::json::parse(in).at("imageOrder").get<std::vector<int>>();
    }();
    const auto at = std::find(order.begin(), order.end(), index);
    return at == order.end() ? -1 : int(at - order.begin());
}

struct Bounds {
    float x0, y0, x1, y1;
};

Bounds drawnBounds(const content::Prop& p, const content::Atlas& atlas) {
    const content::Corners c = content::propCorners(p, *atlas.find(content::propSprite(p.icon)));
    return {*std::min_element(c.x, c.x + 4), *std::min_element(c.y, c.y + 4), *std::max_element(c.x, c.x + 4),
            *std::max_element(c.y, c.y + 4)};
}

class PictureFairness : public ::testing::Test {
protected:
    const BuiltContent& built = BuiltContent::get();
    void SetUp() override {
        ASSERT_EQ(built.error, "");
        ASSERT_EQ(built.pictures.size(), 65u);
    }
};

// Every hidden object of every picture and set: inside the picture's edges and clear of the interface
// at the whole view, apart from the others, big enough to tell apart and to tap at the
// closest zoom, and uncovered about as much as its place in the play order asks, never less than half.
TEST_F(PictureFairness, EveryHiddenObjectCanBeFoundFairly) {
    for (size_t i = 0; i < built.pictures.size(); ++i) {
        SCOPED_TRACE("picture index " + std::to_string(i));
        const int position = positionOf(int(i));
        ASSERT_GE(position, 0) << "every picture has a play position";
        const float least = std::max(kLeastVisible, visibleTarget(position) - 0.12f);
        const Composition& picture = built.pictures[i];
        std::vector<int> owners;
        std::vector<std::string> missing;
        const content::PictureMesh mesh = content::buildPictureMesh(picture, built.atlas, &missing, &owners);
        EXPECT_TRUE(missing.empty()) << missing.front();
        const content::Composite composite =
            content::composePicture(mesh, built.pages, kCompositePixelsPerUnit, owners);
        for (size_t s = 0; s < picture.sets.size(); ++s)
            for (size_t k = 0; k < picture.sets[s].size(); ++k) {
                SCOPED_TRACE("set " + std::to_string(s) + " object " + std::to_string(k));
                const content::Hidden& h = picture.sets[s][k];
                const content::Prop& p = picture.props[size_t(h.prop)];
                const Bounds b = drawnBounds(p, built.atlas);
                EXPECT_GE(b.x0, -picture.width / 2);
                EXPECT_LE(b.x1, picture.width / 2);
                EXPECT_GE(b.y0, -picture.height / 2);
                EXPECT_LE(b.y1, picture.height / 2 - kPlayBarUnits) << "under the play bar";
                EXPECT_FALSE(b.x1 > picture.width / 2 - kMascotUnits && b.y0 < -picture.height / 2 + kMascotUnits)
                    << "under the mascot at the right edge";
                EXPECT_GE(std::min(b.x1 - b.x0, b.y1 - b.y0) * kClosestPixelsPerUnit, kMinimumClosestPixels);
                EXPECT_GE(h.radius * kClosestPixelsPerUnit, kMinimumTapPixels);
                EXPECT_GE(h.radius, 0.3f * std::max(b.x1 - b.x0, b.y1 - b.y0)) << "the tap circle fits the object";
                for (size_t other = 0; other < k; ++other) {
                    const content::Hidden& o = picture.sets[s][other];
                    const content::Prop& q = picture.props[size_t(o.prop)];
                    EXPECT_GE(std::hypot(p.x - q.x, p.y - q.y), h.radius + o.radius) << "overlaps object " << other;
                }
                const content::Visibility v = content::propVisibility(mesh, built.pages, kCompositePixelsPerUnit,
                                                                      owners, composite, h.prop);
                EXPECT_GT(v.own, 0);
                EXPECT_GE(v.fraction(), least) << v.visible << " of " << v.own << " pixels visible";
            }
    }
}

// The game reads the hidden objects from assets/pictures.json: the same places and tap circles as
// the drawing, and the hidden kind's find-list image.
TEST_F(PictureFairness, TheGamesRecordsMatchTheDrawings) {
    for (size_t i = 0; i < built.pictures.size(); ++i) {
        SCOPED_TRACE("picture index " + std::to_string(i));
        const Composition& picture = built.pictures[i];
        const auto& record = built.records[i];
        EXPECT_EQ(record.at("object").get<std::string>(), picture.object);
        EXPECT_EQ(record.at("title").get<std::string>(), picture.title);
        EXPECT_NE(built.atlas.find("objects/" + picture.object), nullptr);
        EXPECT_NE(built.atlas.find("thumbs/thumb" + std::to_string(i + 1)), nullptr);
        ASSERT_EQ(record.at("sets").size(), picture.sets.size());
        for (size_t s = 0; s < picture.sets.size(); ++s) {
            ASSERT_EQ(record["sets"][s].size(), picture.sets[s].size());
            for (size_t k = 0; k < picture.sets[s].size(); ++k) {
                const auto& at = record["sets"][s][k];
                const content::Prop& p = picture.props[size_t(picture.sets[s][k].prop)];
                EXPECT_EQ(p.icon, picture.props[size_t(picture.sets[s][0].prop)].icon) << "one kind a set";
                EXPECT_NEAR(at[0].get<float>(), p.x, 1e-3);
                EXPECT_NEAR(at[1].get<float>(), p.y, 1e-3);
                EXPECT_NEAR(at[2].get<float>(), picture.sets[s][k].radius, 1e-3);
            }
        }
        for (const auto& c : record.value("components", nlohmann::json::array()))
            EXPECT_GE(record["sets"][0].size(), c["fields"]["ticks"].size()) << "a watcher reads more marks than objects";
    }
}

// Every picture the game ships has a play position and a title of its own.
TEST_F(PictureFairness, EveryPictureHasAPlayPositionAndATitleOfItsOwn) {
    std::set<std::string> titles;
    for (size_t i = 0; i < built.pictures.size(); ++i) {
        EXPECT_GE(positionOf(int(i)), 0) << "picture index " << i;
        EXPECT_TRUE(titles.insert(built.pictures[i].title).second) << "a second \"" << built.pictures[i].title << "\"";
    }
}

// Each hidden object sits among decoys: other props close by, none of them of the hidden kind.
TEST_F(PictureFairness, HiddenObjectsSitAmongDecoysOfOtherKinds) {
    for (size_t i = 0; i < built.pictures.size(); ++i) {
        SCOPED_TRACE("picture index " + std::to_string(i));
        const Composition& picture = built.pictures[i];
        for (const auto& set : picture.sets) {
            std::vector<bool> hidden(picture.props.size(), false);
            for (const auto& h : set) hidden[size_t(h.prop)] = true;
            const std::string& kind = picture.props[size_t(set[0].prop)].icon;
            for (size_t p = 0; p < picture.props.size(); ++p) {
                if (hidden[p]) continue;
                EXPECT_NE(picture.props[p].icon, kind) << "a decoy of the hidden kind";
            }
            for (const auto& h : set) {
                const content::Prop& o = picture.props[size_t(h.prop)];
                int near = 0;
                for (size_t p = 0; p < picture.props.size(); ++p)
                    near += !hidden[p] && std::hypot(picture.props[p].x - o.x, picture.props[p].y - o.y) < 1.6f;
                EXPECT_GE(near, 2) << "at " << o.x << ", " << o.y;
            }
        }
    }
}

// Later pictures are harder: more props, smaller hidden objects, more of them.
TEST_F(PictureFairness, DifficultyGrowsAlongThePlayOrder) {
    struct Stage {
        float props = 0, size = 0, finds = 0;
        int pictures = 0;
    } early, late;
    for (size_t i = 0; i < built.pictures.size(); ++i) {
        const int position = positionOf(int(i));
        if (position >= 16 && position < 48) continue;
        Stage& s = position < 16 ? early : late;
        const Composition& p = built.pictures[i];
        s.props += float(p.props.size());
        s.finds += float(p.sets[0].size());
        for (const auto& h : p.sets[0]) s.size += p.props[size_t(h.prop)].size / float(p.sets[0].size());
        ++s.pictures;
    }
    EXPECT_GT(late.props / float(late.pictures), 1.3f * early.props / float(early.pictures));
    EXPECT_LT(late.size / float(late.pictures), 0.9f * early.size / float(early.pictures));
    EXPECT_GT(late.finds / float(late.pictures), early.finds / float(early.pictures));
}

// Hidden objects are tucked in more as the play order goes on: most of each shows in the first
// sections, a good part of each is covered in the last.
TEST_F(PictureFairness, LaterPicturesCoverMoreOfWhatTheyHide) {
    struct Stage {
        int from, to;
        float least, most;  // of the mean uncovered share
    };
    const Stage stages[] = {{0, 8, 0.8f, 1.f}, {28, 36, 0.66f, 0.86f}, {56, 64, 0.5f, 0.7f}};
    for (const Stage& stage : stages) {
        float sum = 0;
        int count = 0;
        for (size_t i = 0; i < built.pictures.size(); ++i) {
            const int position = positionOf(int(i));
            if (position < stage.from || position >= stage.to) continue;
            const Composition& picture = built.pictures[i];
            std::vector<int> owners;
            const content::PictureMesh mesh = content::buildPictureMesh(picture, built.atlas, nullptr, &owners);
            const content::Composite composite =
                content::composePicture(mesh, built.pages, kCompositePixelsPerUnit, owners);
            for (const auto& h : picture.sets[0]) {
                sum += content::propVisibility(mesh, built.pages, kCompositePixelsPerUnit, owners, composite, h.prop)
                           .fraction();
                ++count;
            }
        }
        ASSERT_GT(count, 0);
        EXPECT_GE(sum / float(count), stage.least) << "positions " << stage.from << " to " << stage.to;
        EXPECT_LE(sum / float(count), stage.most) << "positions " << stage.from << " to " << stage.to;
    }
}

// What the tutorials speak of is what the pictures hide.
TEST_F(PictureFairness, TheTutorialPicturesHideWhatTheirTutorialsSpeakOf) {
    const struct {
        int index;
        const char* object;
    } cases[] = {{4, "lantern"}, {0, "unicorn"}, {1, "trophy"}, {2, "cat"}, {5, "bulldog"}};
    for (const auto& c : cases) EXPECT_EQ(built.pictures[size_t(c.index)].object, c.object) << c.index;
    // Where the tutorial's finger points, in the world: the picture's centre and the lantern's place in it.
    const auto& lantern = built.records[4]["sets"][0][0];
    const auto& centre = built.records[4]["centre"];
    EXPECT_NEAR(centre[0].get<float>() + lantern[0].get<float>(), 2.84f, 1e-3);
    EXPECT_NEAR(centre[1].get<float>() + lantern[1].get<float>(), 2.5f, 1e-3);
    EXPECT_EQ(lantern[3], nlohmann::json::array({"GAME.lanternHitHaptics"}));
    // Play positions 52 to 57 show the moon instead of the dog: their stadium is floodlit at night.
    for (int index = 53; index <= 58; ++index) EXPECT_EQ(built.pictures[size_t(index)].theme, "stadium");
}

}  // namespace
