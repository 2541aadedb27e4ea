// The content rules a picture is made to, checked on the built pictures: sizes by class and depth, a
// floor that recedes, things floor to sky, each picture its own set, hidden objects high as well as
// low, never an interface icon, never beside a drawing too like them, and no more conspicuous than
// the clutter round them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "PictureMeasures.h"
#include "SetPainter.h"
#include "SizeClasses.h"
#include "Themes.h"
#include "content/BuiltContent.h"

namespace {

using content::Composition;
using content::Prop;

std::vector<int> order() {
    std::ifstream in(std::string(QUILLORY_ASSETS_DIR) + "/play-order.json");
    return nlohmann::json::parse(in).at("imageOrder").get<std::vector<int>>();
}

// The picture list's sections by their first play positions.
constexpr int kSectionStarts[] = {0, 2, 8, 14, 20, 26, 28, 34, 40, 46, 52, 58};
int sectionOf(int position) {
    int s = 0;
    for (int k = 0; k < int(std::size(kSectionStarts)); ++k)
        if (position >= kSectionStarts[k]) s = k;
    return s;
}

float median(std::vector<float> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.f : v[v.size() / 2];
}

class PictureRules : public ::testing::Test {
  protected:
    const BuiltContent& built = BuiltContent::get();
    const std::vector<int> positions = order();
    void SetUp() override {
        ASSERT_EQ(built.error, "");
        ASSERT_EQ(built.pictures.size(), 65u);
    }
    // The larger side of a prop's drawing, and the same at the front of the floor.
    float side(const Prop& p) const {
        const content::AtlasSprite& sp = *built.atlas.find(content::propSprite(p.icon));
        return float(std::max(sp.width, sp.height)) / sp.pixelsPerUnit * p.size;
    }
    float frontSide(const Prop& p) const { return side(p) / content::depthScale(p.depth); }
    std::set<int> hiddenOf(const Composition& c) const {
        std::set<int> out;
        for (const auto& h : c.sets.at(0)) out.insert(h.prop);
        return out;
    }
};

// A prop is drawn within its class's sizes at its depth; a hidden object may be smaller, never much
// larger. A leaf is not as tall as a fox.
TEST_F(PictureRules, PropsStayWithinTheirSizeClassAtTheirDepth) {
    for (size_t i = 0; i < built.pictures.size(); ++i) {
        const Composition& c = built.pictures[i];
        const std::set<int> hidden = hiddenOf(c);
        for (size_t k = 0; k < c.props.size(); ++k) {
            const Prop& p = c.props[k];
            const tools::SizeRange r = tools::sizeRange(tools::sizeClassOf(p.icon));
            const float s = frontSide(p);
            if (hidden.count(int(k))) {
                EXPECT_LE(s, r.most * 1.6f)
                    << "picture " << i << ": a hidden " << p.icon << " far larger than its class";
                continue;
            }
            EXPECT_GE(s, r.least * 0.7f) << "picture " << i << ": " << p.icon << " at " << p.x << ", " << p.y;
            EXPECT_LE(s, r.most * 1.25f) << "picture " << i << ": " << p.icon << " at " << p.x << ", " << p.y;
        }
    }
}

// The classes name only icons the icon set has, so a misspelt name cannot leave an icon unclassed.
TEST_F(PictureRules, EveryClassedIconIsOneThePicturesCanDraw) {
    for (const auto& c : built.pictures)
        for (const auto& p : c.props)
            EXPECT_NE(built.atlas.find(content::propSprite(p.icon)), nullptr) << p.icon;
    const std::pair<const char*, tools::SizeClass> known[] = {
        {"coin", tools::SizeClass::Tiny},
        {"teacup-without-handle", tools::SizeClass::Small},
        {"cat", tools::SizeClass::Medium},
        {"couch-and-lamp", tools::SizeClass::Large}};
    for (const auto& [icon, size] : known) EXPECT_EQ(tools::sizeClassOf(icon), size) << icon;
}

// The floor recedes: its back row's scale is at most 60 % of its front row's, and the same kind of
// thing standing at the back is drawn about that much smaller than at the front (give or take the
// variety of a class), and higher.
TEST_F(PictureRules, TheFloorRecedesBackRowsSmallerAndHigher) {
    EXPECT_LE(
        content::depthScale(std::end(tools::kFloorRows)[-1]) / content::depthScale(tools::kFloorRows[0]),
        0.6f);
    for (size_t i = 0; i < built.pictures.size(); ++i) {
        const Composition& c = built.pictures[i];
        const std::set<int> hidden = hiddenOf(c);
        std::map<std::string, std::vector<const Prop*>> near, far;
        for (size_t k = 0; k < c.props.size(); ++k) {
            const Prop& p = c.props[k];
            if (hidden.count(int(k))) continue;
            if (p.depth <= 0.05f && p.depth >= 0) near[p.icon].push_back(&p);
            if (p.depth >= 0.88f && p.y < 0) far[p.icon].push_back(&p);
        }
        std::vector<float> ratios, rise;
        for (const auto& [icon, list] : far) {
            const auto n = near.find(icon);
            if (n == near.end()) continue;
            float nearSize = 0, farSize = 0, nearY = 0, farY = 0;
            for (const Prop* p : n->second)
                nearSize += p->size / float(n->second.size()), nearY += p->y / float(n->second.size());
            for (const Prop* p : list)
                farSize += p->size / float(list.size()), farY += p->y / float(list.size());
            ratios.push_back(farSize / nearSize);
            rise.push_back(farY - nearY);
        }
        ASSERT_FALSE(ratios.empty()) << "picture " << i << " has no kind both at the front and at the back";
        EXPECT_LE(median(ratios), 0.7f) << "picture " << i;
        EXPECT_GT(median(rise), 0.6f) << "picture " << i << ": the back row stands no higher";
    }
}

// Floor to sky: at least 30 % of the props' area stands in the upper half of the median picture and
// a quarter in every one (the open skies and the sea hold the least), and over each section at least
// a quarter of the hidden objects lie there.
TEST_F(PictureRules, TheUpperHalfCarriesPropsAndHiddenObjects) {
    std::map<int, std::pair<int, int>> upperBySection;
    std::vector<float> shares;
    for (size_t position = 0; position < positions.size(); ++position) {
        const Composition& c = built.pictures.at(size_t(positions[position]));
        shares.push_back(tools::upperPropShare(c, built.atlas));
        EXPECT_GE(shares.back(), 0.25f) << "position " << position;
        auto& [upper, all] = upperBySection[sectionOf(int(position))];
        for (const auto& h : c.sets.at(0)) {
            upper += c.props.at(size_t(h.prop)).y > 0;
            ++all;
        }
    }
    EXPECT_GE(median(shares), 0.3f);
    for (const auto& [section, count] : upperBySection)
        EXPECT_GE(float(count.first) / float(count.second), 0.25f) << "section " << section;
}

// Each third of the picture's height below the play bar is busy at the whole view: 40 % of its
// 12-pixel blocks vary in the median picture's every third, and no third of any picture is bare
// (a fifth at the least: the open water's top); and the busy share comes from things to look at: the
// backdrop's painting alone leaves the top third barer.
TEST_F(PictureRules, EachThirdOfTheWholeViewIsBusyWithThings) {
    std::array<std::vector<float>, 3> byBand;
    for (size_t i = 0; i < built.pictures.size(); ++i) {
        const Composition& c = built.pictures[i];
        const auto bands = tools::busyBands(tools::wholeView(c, built.atlas, built.pages));
        for (size_t b = 0; b < 3; ++b) {
            EXPECT_GE(bands[b], 0.18f) << "picture " << i << " band " << b;
            byBand[b].push_back(bands[b]);
        }
        Composition bare = c;
        bare.props.clear();
        bare.sets = {{}};
        const auto painted = tools::busyBands(tools::wholeView(bare, built.atlas, built.pages));
        EXPECT_LT(painted[0], bands[0]) << "picture " << i << ": the top third is busy with painting alone";
    }
    for (size_t b = 0; b < 3; ++b) EXPECT_GE(median(byBand[b]), 0.45f) << "band " << b;
}

// No two pictures of a section are one set recoloured.
TEST_F(PictureRules, EachPictureOfASectionHasASetOfItsOwn) {
    std::map<std::string, std::set<std::string>> setsOfTheme;
    for (size_t i = 0; i < built.pictures.size(); ++i) {
        const std::string set = built.records[i].at("set").get<std::string>();
        EXPECT_TRUE(setsOfTheme[built.pictures[i].theme].insert(set).second)
            << "picture " << i << ": a second \"" << set << "\" in " << built.pictures[i].theme;
    }
}

// No hidden kind is the mascot's face or an icon the play screen shows (its bar, the mascot and its
// moon); a player must never take the interface for a find.
TEST_F(PictureRules, NoHiddenKindIsAnIconOfThePlayScreen) {
    std::ifstream in(std::string(QUILLORY_ASSETS_DIR) + "/ui/sprites.json");
    const nlohmann::json sprites = nlohmann::json::parse(in);
    std::set<std::string> screen;
    for (const char* name : {"ui/dog", "ui/moon", "ui/hint", "ui/info", "ui/coin", "ui/try", "ui/settings"})
        screen.insert(sprites.at(name).at("icon").get<std::string>());
    ASSERT_TRUE(screen.count("dog-face")) << "the mascot's face";
    for (size_t i = 0; i < built.pictures.size(); ++i) {
        const Composition& c = built.pictures[i];
        const std::string& kind = c.props.at(size_t(c.sets.at(0).at(0).prop)).icon;
        EXPECT_FALSE(screen.count(kind)) << "picture " << i << " hides " << kind;
        for (const auto& p : c.props)
            EXPECT_NE(p.icon, "dog-face") << "picture " << i << " shows the mascot's face";
    }
}

// A wanted object is told from its look-alikes at the closest zoom: no prop of its picture is its
// drawing recoloured or a drawing differing only in a detail too small to see.
TEST_F(PictureRules, NoLookAlikeIsTheHiddenKindRecoloured) {
    for (size_t i = 0; i < built.pictures.size(); ++i) {
        const Composition& c = built.pictures[i];
        const std::string& kind = c.props.at(size_t(c.sets.at(0).at(0).prop)).icon;
        const auto& alike = tools::tooAlike(kind);
        for (const auto& p : c.props)
            EXPECT_EQ(std::find(alike.begin(), alike.end(), p.icon), alike.end())
                << "picture " << i << ": " << p.icon;
    }
    EXPECT_FALSE(tools::tooAlike("man-detective").empty())
        << "the sleuth's crowd keeps the detective's double out";
}

// From the second section on, a hidden object is about as conspicuous as the other props round it
// (colour contrast with its surround and saliency, as percentiles among them), and less so along the
// order.
TEST_F(PictureRules, HiddenObjectsAreNoMoreConspicuousThanTheClutter) {
    struct Stretch {
        int from, to;
        std::vector<float> contrast, saliency;
    };
    Stretch stretches[] = {{2, 22, {}, {}}, {22, 43, {}, {}}, {43, 65, {}, {}}};
    for (auto& s : stretches)
        for (int position = s.from; position < s.to; ++position) {
            const Composition& c = built.pictures.at(size_t(positions.at(size_t(position))));
            const tools::Conspicuity k = tools::conspicuity(c, built.atlas, built.pages);
            s.contrast.push_back(median(k.contrast));
            s.saliency.push_back(median(k.saliency));
        }
    for (const auto& s : stretches) {
        EXPECT_LE(median(s.contrast), 0.65f) << "positions " << s.from << " to " << s.to - 1;
        EXPECT_LE(median(s.saliency), 0.65f) << "positions " << s.from << " to " << s.to - 1;
    }
    const Stretch &first = stretches[0], &last = stretches[2];
    EXPECT_LT(median(last.contrast) + median(last.saliency), median(first.contrast) + median(first.saliency));
}

}  // namespace
