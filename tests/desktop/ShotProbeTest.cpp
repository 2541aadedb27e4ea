// What the window draws, probed where faults would show, not matched against golden images: the
// hidden objects are drawn where their colliders are, a shown popup covers the screen's centre, and
// every shown text fits its box.
#include <gtest/gtest.h>

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>
#include <vector>

#include "core/GAME.h"
#include "desktop/WindowRun.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Ui.h"
#include "engine/UiLayout.h"
#include "render/text/FontSet.h"
#include "render/text/TextLayout.h"
#include "runtime/ScriptDriver.h"

namespace {

struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;  // top row first
    bool load(const std::string& path) {
        int channels = 0;
        unsigned char* data = stbi_load(path.c_str(), &width, &height, &channels, 4);
        if (!data) return false;
        rgba.assign(data, data + size_t(width) * size_t(height) * 4);
        stbi_image_free(data);
        return true;
    }
    // Pixel at (x, y) from the bottom-left, as the game counts screen points.
    const unsigned char* at(int x, int y) const { return &rgba[(size_t(height - 1 - y) * size_t(width) + size_t(x)) * 4]; }
};

// Mean difference per channel (0..255) of two shots over a box around a screen point.
double difference(const Picture& a, const Picture& b, int cx, int cy, int half) {
    double sum = 0;
    int n = 0;
    for (int y = cy - half; y <= cy + half; ++y)
        for (int x = cx - half; x <= cx + half; ++x, ++n)
            for (int c = 0; c < 3; ++c) sum += std::abs(int(a.at(x, y)[c]) - int(b.at(x, y)[c]));
    return n ? sum / (3.0 * n) : 0;
}

int bin(const unsigned char* p) { return (p[0] >> 4) << 8 | (p[1] >> 4) << 4 | (p[2] >> 4); }

// The colours making up a sprite of the built atlas: 4-bit bins holding at least 3% of its pixels.
std::set<int> paletteOf(const std::string& sprite) {
    const std::string dir = std::string(QUILLORY_CONTENT_DIR) + "/atlas";
    std::ifstream in(dir + "/atlas.json");
    const auto atlas = nlohmann::json::parse(in, nullptr, false);
    if (atlas.is_discarded() || !atlas["sprites"].contains(sprite)) return {};
    const auto& s = atlas["sprites"][sprite];
    Picture page;
    if (!page.load(dir + "/" + atlas["pages"][s["page"].get<int>()]["file"].get<std::string>())) return {};
    std::map<int, int> counts;
    int total = 0;
    for (int y = s["y"].get<int>(); y < s["y"].get<int>() + s["h"].get<int>(); ++y)
        for (int x = s["x"].get<int>(); x < s["x"].get<int>() + s["w"].get<int>(); ++x) {
            const unsigned char* p = &page.rgba[(size_t(y) * size_t(page.width) + size_t(x)) * 4];
            if (p[3] < 250) continue;
            ++counts[bin(p)];
            ++total;
        }
    std::set<int> palette;
    for (auto [b, n] : counts)
        if (n * 33 >= total) palette.insert(b);
    return palette;
}

// Share of a box's pixels whose colour is one of the palette's.
double shareOf(const Picture& shot, const std::set<int>& palette, int cx, int cy, int half) {
    int in = 0, n = 0;
    for (int y = cy - half; y <= cy + half; ++y)
        for (int x = cx - half; x <= cx + half; ++x, ++n) in += palette.count(bin(shot.at(x, y))) ? 1 : 0;
    return n ? double(in) / n : 0;
}

// Plays a script in the window, writing its shots into a fresh folder, and the same script (without
// the shots) in this process, so the test knows where everything is on the screen.
class ShotProbe : public ::testing::Test {
protected:
    void playBoth(const std::string& script, int width = 1334, int height = 750) {
        runtime::HeadlessGame::Options options;
        options.width = width;
        options.height = height;
        driver_ = std::make_unique<runtime::ScriptDriver>(options);
        folder_ = window_test::freshFolder("shots");
        std::string withShots, without;
        std::istringstream lines(script);
        for (std::string line; std::getline(lines, line);) {
            if (const size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
            if (line.rfind("shot ", 0) == 0) {
                withShots += "shot " + folder_ + "/" + line.substr(5) + "\n";
                continue;
            }
            withShots += line + "\n";
            std::ostringstream ignored;
            driver_->execute(line, ignored);
        }
        const auto run = window_test::play(withShots, "--screen " + std::to_string(width) + "x" + std::to_string(height));
        ASSERT_EQ(run.exitCode, 0) << run.err;
    }
    Picture shot(const std::string& name) {
        Picture p;
        EXPECT_TRUE(p.load(folder_ + "/" + name)) << name;
        return p;
    }
    runtime::HeadlessGame& game() { return driver_->game(); }
    platform::Vec3 centreOf(const char* name) {
        platform::UiLayout layout;
        layout.compute(*game().engine().scene.find("canvas"), game().engine().screen);
        const platform::UiRect* r = layout.rectOf(*game().engine().scene.find(name));
        return r ? r->toScreen.apply(r->pivot) : platform::Vec3{};
    }
    // Every shown text of the interface, as the game holds it now, fits its box.
    void expectTextsFit() {
        text::FontSet fonts;
        std::string error;
        ASSERT_TRUE(fonts.load(std::string(QUILLORY_CONTENT_DIR) + "/fonts", error)) << error;
        platform::UiLayout layout;
        layout.compute(*game().engine().scene.find("canvas"), game().engine().screen);
        const float s = layout.canvas().scale;
        for (const platform::GameObject* o : layout.order()) {
            const auto* t = o->get<platform::Text>();
            if (!t || t->text.empty() || !o->activeInHierarchy()) continue;
            const platform::UiRect& r = *layout.rectOf(*o);
            const auto placed = text::layoutText(fonts.face(t->bold), t->text, {t->fontSize, t->align, t->valign, t->wrap, t->shrink},
                                                 r.width / s, r.height / s);
            EXPECT_TRUE(placed.fits) << o->name << " \"" << t->text << "\"";
        }
    }

    std::unique_ptr<runtime::ScriptDriver> driver_;
    std::string folder_;
};

const char* kIntoThePicture = R"(start
frame 30
press ppAcceptButton
wait 0.6
shot findwhat.png
hide findWhatPopup
frame
shot findwhat-hidden.png
show findWhatPopup
frame
press findPlayButton
wait 2
tapworld 2.84 2.5
wait 4
press tutorialContinueButton
wait 3
# A tap on empty picture sends the dog's hint away from the bottom of the screen.
tapworld -1.5 1.5
wait 0.5
shot play.png
)";

TEST_F(ShotProbe, TheFindWhatPopupCoversTheCentreAndTheLanternsAreDrawnWhereTheirCollidersAre) {
    playBoth(kIntoThePicture);
    const Picture popup = shot("findwhat.png"), hidden = shot("findwhat-hidden.png"), play = shot("play.png");
    ASSERT_EQ(play.width, 1334);
    ASSERT_EQ(play.height, 750);
    EXPECT_GT(difference(popup, hidden, 667, 375, 60), 20) << "the popup is drawn over the screen's centre";

    const std::set<int> lantern = paletteOf("objects/lantern");
    ASSERT_FALSE(lantern.empty());
    int probed = 0;
    for (auto* s : game().engine().scene.findWithTag("Solution")) {
        const platform::Vec3 p = game().game().mainCamera->worldToScreen(s->position());
        // Out of sight, or under the top bar.
        if (p.x < 20 || p.y < 20 || p.x > 1314 || p.y > 750 - 90) continue;
        // Found, with its tick over it.
        const platform::GameObject* tick = s->child("tick");
        if (tick && tick->activeSelf()) continue;
        ++probed;
        EXPECT_GT(shareOf(play, lantern, int(p.x), int(p.y), 6), 0.3)
            << s->name << " at screen " << p.x << ", " << p.y << " shows no lantern colours";
    }
    EXPECT_GE(probed, 3);
    expectTextsFit();
}

TEST_F(ShotProbe, TheCompletionPopupCoversTheCentreWithItsTextsInside) {
    const auto example = [] {
        std::ifstream in(std::string(QUILLORY_EXAMPLES_DIR) + "/first-picture.txt");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }();
    std::string script;
    std::istringstream lines(example);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("get", 0) != 0 && line.rfind("solutions", 0) != 0) script += line + "\n";
    playBoth(script + "shot done.png\nhide congrats\nframe\nshot done-hidden.png\nshow congrats\nframe\n");
    ASSERT_TRUE(game().engine().scene.find("congrats")->activeInHierarchy());
    const platform::Vec3 c = centreOf("congrats");
    EXPECT_GT(difference(shot("done.png"), shot("done-hidden.png"), int(c.x), int(c.y), 60), 20);
    expectTextsFit();
}

// The theme's magnifier belongs to the hint lens: nothing of it lies over the picture at rest, and
// it rims the lens while a hint is under way.
TEST_F(ShotProbe, TheThemeMagnifierIsDrawnOnlyAsTheHintLensRim) {
    playBoth(std::string(kIntoThePicture) + "press hintButton\nwait 1.1\nshot hint.png\n");
    // Its gold and brown; the shine's white would match the white table at the centre.
    std::set<int> magnifier;
    for (int b : paletteOf("themes/magnifier-0"))
        if ((b >> 8) < 14 || (b >> 4 & 15) < 14 || (b & 15) < 14) magnifier.insert(b);
    ASSERT_FALSE(magnifier.empty());
    const platform::Vec3 centre = game().game().mainCamera->worldToScreen({0, 0, 0});
    EXPECT_LT(shareOf(shot("play.png"), magnifier, int(centre.x), int(centre.y), 90), 0.03)
        << "something in the magnifier's colours sits over the picture's centre at rest";

    // The rim's ring is centred a little up and left of the lens, 0.96 world units out.
    const platform::Vec3 lens = game().engine().scene.find("magnifyingGlass")->position();
    const Picture hint = shot("hint.png");
    for (const platform::Vec3 out : {platform::Vec3{-0.96f, 0}, platform::Vec3{0, 0.96f}}) {
        const platform::Vec3 p = game().game().mainCamera->worldToScreen(lens + platform::Vec3{-0.18f, 0.18f} + out);
        EXPECT_GT(shareOf(hint, magnifier, int(p.x), int(p.y), 3), 0.3) << "no rim at " << p.x << ", " << p.y;
    }
}

// A popup that another opens draws over it: short of coins in the shop, the player sees why.
TEST_F(ShotProbe, TheNotEnoughCoinsPopupDrawsOverTheShopThatOpenedIt) {
    playBoth(std::string(kIntoThePicture) +
             "call GAME.activateShop 1\nframe\npress shopHints12\nwait 0.5\nshot short.png\nhide notEnoughCoins\nframe\n"
             "shot short-hidden.png\nshow notEnoughCoins\nframe\n");
    ASSERT_TRUE(game().engine().scene.find("notEnoughCoins")->activeInHierarchy());
    ASSERT_TRUE(game().engine().scene.find("shop")->activeInHierarchy());
    const platform::Vec3 c = centreOf("notEnoughCoins");
    EXPECT_GT(difference(shot("short.png"), shot("short-hidden.png"), int(c.x), int(c.y), 60), 20);
}

// The stars of a find burst around its tick: the same play with the burst hidden differs there, and
// nowhere near the screen's centre.
TEST_F(ShotProbe, AFindsStarsBurstAroundItsTick) {
    const std::string find = "tapworld 1.609 -0.435\n";
    playBoth(std::string(kIntoThePicture) + find + "frame 6\nshot stars.png\n");
    const auto still = window_test::play(std::string(kIntoThePicture) + find + "hide starParticles\nframe 6\nshot " +
                                         folder_ + "/still.png\n");
    ASSERT_EQ(still.exitCode, 0) << still.err;
    const Picture stars = shot("stars.png"), without = shot("still.png");
    platform::GameObject* tick = nullptr;
    for (auto* s : game().engine().scene.findWithTag("Solution"))
        if (platform::Vec3::distance(s->position(), {1.609f, -0.435f, 0}) < 0.3f) tick = s;
    ASSERT_NE(tick, nullptr);
    const platform::Vec3 at = game().game().mainCamera->worldToScreen(tick->position());
    EXPECT_GT(difference(stars, without, int(at.x), int(at.y), 50), 4) << "no stars around the tick";
    EXPECT_LT(difference(stars, without, 667, 375, 50), 0.5) << "stars at the screen's centre";
}

// A popup's shade dims everything under it, the coin counter and the mascot in the corners too.
TEST_F(ShotProbe, APopupsShadeDimsTheCoinCounterAndTheMascot) {
    playBoth(kIntoThePicture);
    const Picture popup = shot("findwhat.png"), hidden = shot("findwhat-hidden.png");
    const auto brightness = [](const Picture& p, platform::Vec3 at) {
        double sum = 0;
        for (int y = int(at.y) - 8; y <= int(at.y) + 8; ++y)
            for (int x = int(at.x) - 8; x <= int(at.x) + 8; ++x)
                for (int c = 0; c < 3; ++c) sum += p.at(x, y)[c];
        return sum;
    };
    for (const char* corner : {"coinsTotalIcon", "mascot"}) {
        const platform::Vec3 at = centreOf(corner);
        EXPECT_LT(brightness(popup, at), 0.7 * brightness(hidden, at)) << corner << " is not dimmed by the shade";
    }
}

// Where the tutorial's finger is drawn: the pixels a shot with it differs from the same frame without.
struct Hand {
    int pixels = 0, top = -1, tipX = 0, width = 0, widthBelowTop = 0;
};
Hand handIn(const Picture& with, const Picture& without, platform::Vec3 near, int half) {
    Hand h;
    const auto differs = [&](int x, int y) {
        int sum = 0;
        for (int c = 0; c < 3; ++c) sum += std::abs(int(with.at(x, y)[c]) - int(without.at(x, y)[c]));
        return sum > 90;
    };
    const int x0 = std::max(0, int(near.x) - half), x1 = std::min(with.width - 1, int(near.x) + half);
    const int y0 = std::max(0, int(near.y) - half), y1 = std::min(with.height - 1, int(near.y) + half);
    const auto span = [&](int y, int& left) {
        int l = x1 + 1, r = x0 - 1;
        for (int x = x0; x <= x1; ++x)
            if (differs(x, y)) l = std::min(l, x), r = std::max(r, x);
        left = l;
        return r >= l ? r - l + 1 : 0;
    };
    int minX = x1 + 1, maxX = x0 - 1;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (differs(x, y)) {
                ++h.pixels;
                h.top = std::max(h.top, y);
                minX = std::min(minX, x), maxX = std::max(maxX, x);
            }
    if (h.pixels == 0) return h;
    h.width = maxX - minX + 1;
    int left = 0;
    const int tipWidth = span(h.top, left);
    h.tipX = left + tipWidth / 2;
    h.widthBelowTop = span(h.top - 12, left);
    return h;
}

// The first-run tutorial's finger points up at the lantern, pressed and lifted, at 16:9, 4:3 and
// 21:9: the hand's topmost point is a fingertip (the hand is narrow just below it) and lies on the
// lantern, which the tutorial's camera has brought clear of the play bar.
TEST_F(ShotProbe, TheTutorialsFingerPointsAtTheLanternPressedAndLifted) {
    for (const auto [w, h] : {std::pair{1334, 750}, std::pair{1024, 768}, std::pair{2560, 1080}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        // 6.1 s after the start the finger is pressed; half a second later it lifts and tilts back.
        playBoth("start\nframe 30\npress ppAcceptButton\nwait 0.6\npress findPlayButton\nwait 6.1\n"
                 "get initialTutorialPhase\nshot pressed.png\nhide fingerRock\nframe\nshot pressed-bare.png\n"
                 "show fingerRock\nwait 0.5\nshot lifted.png\nhide fingerRock\nframe\nshot lifted-bare.png\n",
                 w, h);
        const GAME& g = game().game();
        ASSERT_TRUE(g.initialTutorialActive);
        const platform::Vec3 lantern = g.mainCamera->worldToScreen(g.fingerRock->position());
        const float unit = float(h) / (2 * g.mainCamera->orthographicSize);  // pixels per world unit
        EXPECT_LT(lantern.y, float(h) - 70 * float(h) / 750 - 0.4f * unit) << "the lantern is under the play bar";
        for (const char* phase : {"pressed", "lifted"}) {
            SCOPED_TRACE(phase);
            const Hand hand = handIn(shot(std::string(phase) + ".png"), shot(std::string(phase) + "-bare.png"), lantern,
                                     int(1.2f * unit));
            ASSERT_GT(hand.pixels, 100) << "no finger drawn";
            EXPECT_LT(hand.widthBelowTop, hand.width / 3) << "the hand's top is not a fingertip";
            EXPECT_LT(std::hypot(float(hand.tipX) - lantern.x, float(hand.top) - lantern.y), 0.2f * unit)
                << "the fingertip at " << hand.tipX << ", " << hand.top << " is off the lantern at " << lantern.x << ", "
                << lantern.y;
        }
    }
}

// At full opacity the fade hides the whole window, whatever its shape: a screen switch is never seen.
TEST(ShotProbeFade, AtFullOpacityEveryPixelOfTheWindowIsBlack) {
    for (const char* size : {"1334x750", "1024x768", "2560x1080"}) {
        SCOPED_TRACE(size);
        const std::string folder = window_test::freshFolder("fade");
        // Accepting the notice fades into the first picture; the fade is black after a quarter second.
        const auto run = window_test::play("start\nframe 30\npress ppAcceptButton\nframe 15\nshot " + folder + "/fade.png\n",
                                           std::string("--screen ") + size);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        Picture fade;
        ASSERT_TRUE(fade.load(folder + "/fade.png"));
        int lit = 0;
        for (int y = 0; y < fade.height; ++y)
            for (int x = 0; x < fade.width; ++x) {
                const unsigned char* p = fade.at(x, y);
                lit += std::max({p[0], p[1], p[2]}) > 6 ? 1 : 0;
            }
        EXPECT_EQ(lit, 0) << "pixels not black of " << fade.width * fade.height;
    }
}

}  // namespace
