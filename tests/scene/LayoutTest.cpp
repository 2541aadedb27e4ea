// Every screen and popup at three window sizes: what is shown lies inside the window, buttons do not
// overlap and each can be reached by the pointer, and every text fits its box.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <map>
#include <set>

#include "engine/Ui.h"
#include "engine/UiLayout.h"
#include "support/PlayFixture.h"

#include "render/text/FontSet.h"
#include "render/text/TextLayout.h"

namespace {

using platform::GameObject;
using platform::UiRect;
using platform::Vec3;

// The desktop's window, a squarer one, a very wide one, and a phone on its side (44-point buttons).
// A desktop window, a 4:3 display worked by a mouse, a very wide window, a phone and a 4:3 tablet.
const platform::Screen kScreens[] = {{1334, 750}, {1024, 768}, {2560, 1080}, {2532, 1170, 3, 390}, {2048, 1536, 2, 768, true}};

// Texts the game writes at run time, at their longest.
const std::map<std::string, std::string> kLongest = {
    {"foundText", "Found: 10/10"}, {"findText", "x10"}, {"coinsTotal", "99999"}, {"hintsText", "99"},
    {"touchesText", "7"}, {"triesText", "7/7"}, {"triesText2", "7/7"}, {"triesText3", "7/7"}, {"triesText4", "7/7"},
    {"timerText", "+1 free in 00:59:59"}, {"timerText2", "+1 free in 00:59:59"},
    {"timerText3", "+1 free in 00:59:59"}, {"levelText", "Level 65"}, {"findInfoLevel", "Level 65"},
    {"levelTextPause", "64. Lighthouse Keep"}, {"levelTextPause2", "64. Lighthouse Keep"},
    {"findInfoTitle", "Lighthouse Keep"}, {"findImageMultiply", "x 10"}, {"rewardText", "25"},
    {"outOfAttemptsCostText", "30"}, {"findCostText", "15"}, {"coinTotal", "99999"},
    {"versionText", "Version 0.1.0"}, {"boughtAnyText", "You bought the football pack theme!"},
    {"fbNameText", "Alexandra"}, {"shopHintsTotal", "99"}, {"shopTriesCost", "30"}};

std::string longest(const GameObject& o) {
    if (auto it = kLongest.find(o.name); it != kLongest.end()) return it->second;
    if (o.name.rfind("costText[", 0) == 0) return "15";
    if (o.name.rfind("sectionUnlockCostsText[", 0) == 0) return "50";
    return o.get<platform::Text>()->text;
}

// One thing to look at: a screen or popup, the objects shown with it (the screen under a popup), the
// alternatives it never shows together with the rest, and a placement its behaviour gives it.
struct View {
    std::string root;
    std::vector<std::string> under;
    std::set<std::string> alternatives;
    std::map<std::string, Vec3> placed;
};

// Shown one at a time wherever they occur: the other state of a pair, or the other offers at the
// same place.
const std::set<std::string> kAlwaysAlternative = {
    "fingerPressed", "moon", "aboutText2", "rewardIcons[1]",
    "rewardIcons[2]", "congratsManCity", "imagesDone[52]"};

std::vector<View> views() {
    std::vector<View> out = {
        {"mainMenu", {}, {}, {}},
        {"mainMenu", {}, {}, {{"socialPanel", {0, 3, 0}}}},
        {"thumbNails", {}, {}, {{"rireShortcut", {-174, 24, 0}}}},
        {"gameUI", {}, {}, {}},
        {"findWhatPopup", {"gameUI"}, {}, {}},
        {"fi", {"gameUI"}, {}, {}},
        {"tpz", {"gameUI"}, {}, {}},
        {"fip", {"gameUI"}, {}, {{"fip", {0, -375, 0}}}},
        {"src", {}, {}, {{"src", {0, 0, 0}}}},
        {"howToPlay", {}, {"tutMessage2", "tutMessage3"}, {}},
        {"fingerShowScroll", {"gameUI"}, {}, {}},
        // The out-of-hints popup with each of its three offers in turn.
        {"outOfHints", {"gameUI"}, {"outOfHintsSetup15", "outOfHintsSetup0"}, {}},
        {"outOfHints", {"gameUI"}, {"outOfHintsSetup30", "outOfHintsSetup0"}, {}},
        {"outOfHints", {"gameUI"}, {"outOfHintsSetup30", "outOfHintsSetup15"}, {}},
        {"congrats", {}, {}, {}},
        {"congrats", {"congratsManCity"}, {"congrats2"}, {}},
    };
    out[3].alternatives = {"findWhatPopup", "fi", "tpz", "doggyHints[1]", "doggyHints[2]", "doggyHints[3]",
                           "doggyHints[4]", "doggyHints[5]", "doggyHints[6]", "doggyHints[7]"};
    for (const char* popup :
         {"settingsPopup", "settingsPopupMainMenu", "outOfAttempts", "outOfAttemptsGiveAway", "noTriesLeft",
          "notEnoughCoins", "shop", "rateUsPopup", "tutorial_tries", "tutorial_hints", "tutorialContinue",
          "completedAllImages", "welcomeBack", "whatsNew", "rirePlayPopup", "boughtCongrats", "noAdsAvailable", "pp",
          "info"})
        out.push_back({popup, {"gameUI"}, {}, {}});
    out.push_back({"outOfAttemptsVideoButton", {"gameUI", "outOfAttempts", "outOfAttemptsSpecialOffer"}, {}, {}});
    // The dog hints share one place; each has its own words.
    for (int k = 0; k < 8; ++k) {
        View v{"gameUI", {}, {"findWhatPopup", "fi", "tpz"}, {}};
        for (int j = 0; j < 8; ++j)
            if (j != k) v.alternatives.insert("doggyHints[" + std::to_string(j) + "]");
        out.push_back(v);
    }
    return out;
}

std::string describe(const View& v, const platform::Screen& s) {
    return v.root + (v.placed.empty() ? "" : " (placed)") + " at " + std::to_string(s.width) + "x" +
           std::to_string(s.height);
}

class Layout : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        canvas = &object("canvas");
        remember(*canvas);
        std::string error;
        ASSERT_TRUE(fonts.load(text::FontSet::systemDir, error)) << error;
    }

    // Hides every screen and popup, then shows the view's: its root with all it holds except the
    // alternatives, over the screens named under it as they start.
    void show(const View& v) {
        for (auto& [o, active] : initial) o->setActive(active);
        for (GameObject* top : canvas->children()) {
            top->setActive(top->name == "popups" || top->name == "elements" || top->name == "coinsTotal");
            if (top->name == "popups")
                for (GameObject* p : top->children()) p->setActive(false);
        }
        for (const auto& name : v.under) showChain(object(name));
        showAll(object(v.root), v.alternatives);
        showChain(object(v.root));
        for (const auto& [name, at] : v.placed) object(name).get<platform::RectTransform>()->anchoredPosition = at;
    }
    void remember(GameObject& o) {
        initial.emplace_back(&o, o.activeSelf());
        for (GameObject* c : o.children()) remember(*c);
    }
    void showChain(GameObject& o) {
        for (GameObject* at = &o; at && at != canvas; at = at->parent()) at->setActive(true);
    }
    void showAll(GameObject& o, const std::set<std::string>& alternatives) {
        const bool alternative = alternatives.count(o.name) || kAlwaysAlternative.count(o.name) ||
                                 o.name.rfind("watchAdIcons[", 0) == 0;
        o.setActive(!alternative);
        if (alternative) return;
        for (GameObject* c : o.children()) showAll(*c, alternatives);
    }

    // The elements of a view that are drawn: shown, not shrunk to nothing.
    std::vector<const GameObject*> drawn(const platform::UiLayout& layout, const GameObject& root) {
        std::vector<const GameObject*> out;
        for (const GameObject* o : layout.order()) {
            if (!o->activeInHierarchy() || !under(*o, root)) continue;
            const UiRect* r = layout.rectOf(*o);
            if (r && r->toScreen.scaleX() > 1e-3f) out.push_back(o);
        }
        return out;
    }
    static bool under(const GameObject& o, const GameObject& root) {
        for (const GameObject* at = &o; at; at = at->parent())
            if (at == &root) return true;
        return false;
    }
    static bool insideScroll(const GameObject& o) {
        for (const GameObject* at = o.parent(); at; at = at->parent())
            if (at->get<platform::ScrollView>()) return true;
        return false;
    }
    static bool catchesPointer(const GameObject& o) {
        if (o.get<platform::Button>() || o.get<platform::Toggle>()) return true;
        const auto* image = o.get<platform::Image>();
        return image && image->raycastTarget;
    }
    static void bounds(const UiRect& r, float& x0, float& y0, float& x1, float& y1) {
        Vec3 c[4];
        r.corners(c);
        x0 = x1 = c[0].x;
        y0 = y1 = c[0].y;
        for (const auto& p : c) {
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        }
    }

    GameObject* canvas = nullptr;
    std::vector<std::pair<GameObject*, bool>> initial;  // the flags the scene starts with
    text::FontSet fonts;
};

// Shown elements lie inside the window. A shade is meant to reach past it; an element wholly outside
// waits off screen (a drawer slid away, a panel below the screen) and is not drawn over the window;
// the content of a scroll view is clipped by it, so it only has to fit across.
TEST_F(Layout, EveryShownElementLiesInsideTheWindow) {
    for (const auto& screen : kScreens)
        for (const auto& v : views()) {
            show(v);
            platform::UiLayout layout;
            layout.compute(*canvas, screen);
            const float w = float(screen.width), h = float(screen.height), slack = 1;
            for (const GameObject* o : drawn(layout, object(v.root))) {
                if (o->name.size() > 5 && o->name.ends_with("Shade")) continue;
                float x0, y0, x1, y1;
                bounds(*layout.rectOf(*o), x0, y0, x1, y1);
                if (x1 <= slack || x0 >= w - slack || y1 <= slack || y0 >= h - slack) continue;
                const bool across = x0 >= -slack && x1 <= w + slack;
                const bool upright = insideScroll(*o) || (y0 >= -slack && y1 <= h + slack);
                EXPECT_TRUE(across && upright) << o->name << " in " << describe(v, screen) << ": [" << x0 << ", "
                                               << y0 << "] - [" << x1 << ", " << y1 << "]";
            }
        }
}

// Two buttons never cover each other, and the pointer reaches every shown button at its centre: no
// other element that catches the pointer lies over it there.
TEST_F(Layout, EveryShownButtonCanBePressed) {
    for (const auto& screen : kScreens)
        for (const auto& v : views()) {
            show(v);
            platform::UiLayout layout;
            layout.compute(*canvas, screen);
            const auto elements = drawn(layout, object(v.root));
            std::vector<const GameObject*> buttons;
            for (const GameObject* o : elements)
                if ((o->get<platform::Button>() || o->get<platform::Toggle>()) && !insideScroll(*o)) buttons.push_back(o);
            for (size_t i = 0; i < buttons.size(); ++i)
                for (size_t j = i + 1; j < buttons.size(); ++j) {
                    if (under(*buttons[j], *buttons[i]) || under(*buttons[i], *buttons[j])) continue;
                    float a0, b0, a1, b1, c0, d0, c1, d1;
                    bounds(*layout.rectOf(*buttons[i]), a0, b0, a1, b1);
                    bounds(*layout.rectOf(*buttons[j]), c0, d0, c1, d1);
                    const bool apart = a1 <= c0 + 1 || c1 <= a0 + 1 || b1 <= d0 + 1 || d1 <= b0 + 1;
                    EXPECT_TRUE(apart) << buttons[i]->name << " and " << buttons[j]->name << " overlap in "
                                       << describe(v, screen);
                }
            const auto& order = layout.order();
            for (const GameObject* b : buttons) {
                const UiRect& r = *layout.rectOf(*b);
                const Vec3 centre = r.toScreen.apply({r.x + r.width / 2, r.y + r.height / 2, 0});
                if (centre.x < 0 || centre.y < 0 || centre.x > float(screen.width) || centre.y > float(screen.height))
                    continue;  // waiting off screen
                const GameObject* top = nullptr;
                for (auto it = order.rbegin(); it != order.rend() && !top; ++it)
                    if ((*it)->activeInHierarchy() && catchesPointer(**it) && layout.rectOf(**it)->contains(centre))
                        top = *it;
                EXPECT_TRUE(top && under(*top, *b)) << b->name << " is covered by " << (top ? top->name : "nothing")
                                                    << " in " << describe(v, screen);
            }
        }
}

// The play bar's buttons lie in the top band, where a tap is not a tap on the picture, and its find
// list stands where the found-object image flies to.
TEST_F(Layout, ThePlayBarButtonsSitInTheTopBand) {
    for (const auto& screen : kScreens) {
        show({"gameUI", {}, {}, {}});
        platform::UiLayout layout;
        layout.compute(*canvas, screen);
        // Taps below the band are taps on the picture; on a phone the band is deeper and its
        // buttons big enough for a finger.
        float bx0, band, bx1, by1;
        bounds(*layout.rectOf(object("playBarBack")), bx0, band, bx1, by1);
        for (const char* name : {"settingsButton", "hintButton", "findInfoButton"}) {
            float x0, y0, x1, y1;
            bounds(*layout.rectOf(object(name)), x0, y0, x1, y1);
            EXPECT_GE(y0, band - 0.5f) << name << " at " << describe({"gameUI"}, screen);
            if (screen.touchScreen || screen.displayShortSide > 0)
                EXPECT_GE(std::min(x1 - x0, y1 - y0) / screen.pixelsPerPoint, 44 - 0.01f) << name << " for a finger";
        }
        // The found-object image flies into the slots of the find list at x = -500 + 50 i, y = -30
        // from the screen's top centre.
        for (int i = 0; i < 10; ++i) {
            const UiRect& r = *layout.rectOf(object("finds[" + std::to_string(i) + "]"));
            const float s = layout.canvas().scale;
            EXPECT_NEAR((r.x + r.width / 2 - float(screen.width) / 2) / s, -500 + 50 * i, 0.5f);
            EXPECT_NEAR((r.y + r.height / 2 - float(screen.height)) / s, -30, 0.5f);
        }
    }
}

// No two items of the play bar cover each other at any window shape, with the longest find list and
// every pencil shown: the settings, what to find and its list, the counts, the pencils, the find-info
// and hint buttons with the hint count, and the coin counter over the bar's right end. On a touch
// screen the buttons grow for a finger (44 points), in a small window for the pointer (32 points),
// and the bar's middle draws in to keep clear of them, as the game fits it each frame; in a narrow
// window it takes a row of its own, where its words stay readable (12 pixels or more in a window). Everything
// stays inside the bar's back, the band where a tap is not a tap on the picture.
TEST_F(Layout, ThePlayBarsItemsStandApartAtEveryShape) {
    std::vector<std::string> items = {"settingsButton", "spriteObjectToFind", "findText", "foundText",
                                      "findInfoButton", "hintButton", "hintsBadge", "coinsBack"};
    for (int i = 0; i < 10; ++i) items.push_back("finds[" + std::to_string(i) + "]");
    for (int i = 0; i < 7; ++i) items.push_back("tries[" + std::to_string(i) + "]");
    const platform::Screen screens[] = {{1334, 750}, {1024, 768},          {2560, 1080},
                                        {800, 450},  {2532, 1170, 3, 390}, {2048, 1536, 2, 768, true},
                                        {500, 700, 1, 1080}};
    for (const auto& screen : screens) {
        show({"gameUI", {}, {}, {}});
        object("coinsBack").setActive(true);  // the coin counter's back, shown over every screen in play
        engine().screen = screen;
        app.frame();
        platform::UiLayout layout;
        layout.compute(*canvas, screen);
        const std::string at = std::to_string(screen.width) + "x" + std::to_string(screen.height);
        float bx0, band, bx1, by1;
        bounds(*layout.rectOf(object("playBarBack")), bx0, band, bx1, by1);
        const bool finger = screen.touchScreen ||
                            (screen.displayShortSide > 0 && screen.displayShortSide < platform::CanvasScale::handheldShortSide);
        for (const char* name : {"settingsButton", "hintButton", "findInfoButton"}) {
            float x0, y0, x1, y1;
            bounds(*layout.rectOf(object(name)), x0, y0, x1, y1);
            EXPECT_GE(std::min(x1 - x0, y1 - y0) / screen.pixelsPerPoint, (finger ? 44 : 32) - 0.01f) << name << " at " << at;
        }
        for (const std::string& name : items) {
            if (name == "coinsBack" || name == "hintsBadge") continue;  // over the bar's end and its button
            float x0, y0, x1, y1;
            bounds(*layout.rectOf(object(name)), x0, y0, x1, y1);
            EXPECT_GE(y0, band - 0.5f) << name << " reaches below the play bar at " << at;
        }
        for (const char* name : {"findText", "foundText"}) {
            if (finger) continue;  // a phone's words are smaller, sharp at its pixel ratio
            const platform::UiRect& r = *layout.rectOf(object(name));
            const float pixels = object(name).get<platform::Text>()->fontSize * layout.canvas().scale * r.toScreen.scaleX();
            EXPECT_GE(pixels / screen.pixelsPerPoint, 12) << name << " at " << at;
        }
        for (size_t i = 0; i < items.size(); ++i)
            for (size_t j = i + 1; j < items.size(); ++j) {
                const GameObject &a = object(items[i]), &b = object(items[j]);
                if (under(a, b) || under(b, a)) continue;  // the hint count sits on its button
                ASSERT_TRUE(a.activeInHierarchy() && b.activeInHierarchy()) << a.name << ", " << b.name;
                float a0, b0, a1, b1, c0, d0, c1, d1;
                bounds(*layout.rectOf(a), a0, b0, a1, b1);
                bounds(*layout.rectOf(b), c0, d0, c1, d1);
                const bool apart = a1 <= c0 + 0.5f || c1 <= a0 + 0.5f || b1 <= d0 + 0.5f || d1 <= b0 + 0.5f;
                EXPECT_TRUE(apart) << a.name << " and " << b.name << " overlap at " << screen.width << "x"
                                   << screen.height;
            }
    }
}

// Not a check: writes each view's drawn elements (corners, sprite, colour, text) as JSON into the
// folder QUILLORY_LAYOUT_DUMP names, for tools/preview_layout.py to draw. Run it with
// --gtest_also_run_disabled_tests --gtest_filter=Layout.DISABLED_WritesEachView.
TEST_F(Layout, DISABLED_WritesEachView) {
    const char* dir = std::getenv("QUILLORY_LAYOUT_DUMP");
    if (!dir) GTEST_SKIP() << "QUILLORY_LAYOUT_DUMP names no folder";
    int index = 0;
    for (const auto& v : views()) {
        ++index;
        for (const auto& screen : kScreens) {
            show(v);
            platform::UiLayout layout;
            layout.compute(*canvas, screen);
            nlohmann::json out = {{"width", screen.width}, {"height", screen.height}, {"scale", layout.canvas().scale},
                                  {"elements", nlohmann::json::array()}};
            for (const GameObject* o : layout.order()) {
                if (!o->activeInHierarchy()) continue;
                Vec3 c[4];
                layout.rectOf(*o)->corners(c);
                nlohmann::json e = {{"name", o->name}, {"corners", {{c[0].x, c[0].y}, {c[1].x, c[1].y}, {c[2].x, c[2].y},
                                                                     {c[3].x, c[3].y}}}};
                if (const auto* i = o->get<platform::Image>())
                    e["image"] = {{"sprite", i->sprite}, {"color", {i->color.r, i->color.g, i->color.b, i->color.a}},
                                  {"sliced", i->type == platform::Image::Type::Sliced}, {"aspect", i->preserveAspect}};
                if (const auto* t = o->get<platform::Text>())
                    e["text"] = {{"text", longest(*o)}, {"size", t->fontSize}, {"bold", t->bold},
                                 {"align", int(t->align)}, {"valign", int(t->valign)},
                                 {"color", {t->color.r, t->color.g, t->color.b, t->color.a}}};
                out["elements"].push_back(e);
            }
            std::ofstream(std::string(dir) + "/" + std::to_string(index) + "-" + v.root + "-" +
                          std::to_string(screen.width) + "x" + std::to_string(screen.height) + ".json")
                << out.dump();
        }
    }
}

// Every shown text fits its box, the texts the game writes at run time at their longest.
TEST_F(Layout, EveryTextFitsItsBox) {
    for (const auto& screen : kScreens)
        for (const auto& v : views()) {
            show(v);
            platform::UiLayout layout;
            layout.compute(*canvas, screen);
            const float s = layout.canvas().scale;
            std::vector<const GameObject*> texts = drawn(layout, object(v.root));
            texts.push_back(&object("coinsTotal"));
            for (const GameObject* o : texts) {
                const auto* t = o->get<platform::Text>();
                if (!t) continue;
                const std::string words = longest(*o);
                if (words.empty()) continue;
                const UiRect& r = *layout.rectOf(*o);
                const text::TextStyle style{t->fontSize, t->align, t->valign, t->wrap, t->shrink};
                const auto placed = text::layoutText(fonts.face(t->bold), words, style, r.width / s, r.height / s);
                EXPECT_TRUE(placed.fits) << o->name << " \"" << words << "\" in " << r.width / s << " x "
                                         << r.height / s << " at " << describe(v, screen);
                // Shrunk, it stays readable.
                EXPECT_GE(placed.size, std::min(t->fontSize, 20.f) * 0.999f) << o->name << " in " << describe(v, screen);
            }
        }
}

}  // namespace
