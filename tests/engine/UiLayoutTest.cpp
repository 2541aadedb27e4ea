/*
 * Checks the arithmetic that turns anchors, pivots, sizes, scale, angle and scrolling into
 * rectangles on the screen. Each layout test builds a small tree under one canvas, computes it for
 * a given screen and reads the rectangles back, computing again before it reads a changed tree.
 * Element sizes are in reference pixels, 1334 by 750 for the whole canvas, while rectangles are in
 * screen pixels, so expected values carry the canvas scale. Screen y grows upwards from the bottom
 * edge.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "engine/UiLayout.h"
#include "engine/Ui.h"
#include "support/BareEngine.h"

namespace {

using platform::GameObject;
using platform::RectTransform;
using platform::Screen;
using platform::UiLayout;

struct UiLayoutTest : ::testing::Test {
    BareEngine bare;
    GameObject& canvas = bare.engine.scene.create("canvas");
    UiLayoutTest() { canvas.add<RectTransform>(); }

    // The defaults centre the element on its parent. When the two anchors differ along an axis,
    // the size is added to the span between them instead of being the whole size.
    GameObject& element(const char* name, GameObject& parent, platform::Vec3 size, platform::Vec3 at = {},
                        platform::Vec3 anchorMin = {0.5f, 0.5f}, platform::Vec3 anchorMax = {0.5f, 0.5f},
                        platform::Vec3 pivot = {0.5f, 0.5f}) {
        GameObject& o = bare.engine.scene.create(name, &parent);
        auto& r = o.add<RectTransform>();
        r.sizeDelta = size;
        r.anchoredPosition = at;
        r.anchorMin = anchorMin;
        r.anchorMax = anchorMax;
        r.pivot = pivot;
        return o;
    }
};

TEST_F(UiLayoutTest, CanvasKeepsTheWholeReferenceAreaOnEveryAspect) {
    struct Case { int w, h; float scale, width, height; };
    // The scale is the smaller of width / 1334 and height / 750, and the other side gets the spare
    // room. For 1024x768 the ratios are 0.768 and 1.024, so the canvas stays 1334 wide and becomes
    // 1000.5 high; 2560x1080 takes 1.44 from its height and becomes about 1777.8 wide.
    for (Case c : {Case{1334, 750, 1, 1334, 750}, Case{2668, 1500, 2, 1334, 750},
                   Case{1024, 768, 1024.f / 1334, 1334, 768 * 1334.f / 1024},
                   Case{2560, 1080, 1080.f / 750, 2560 * 750.f / 1080, 750}}) {
        const auto s = platform::CanvasScale::of(Screen{c.w, c.h});
        EXPECT_FLOAT_EQ(s.scale, c.scale) << c.w << "x" << c.h;
        EXPECT_NEAR(s.width, c.width, 0.01) << c.w << "x" << c.h;
        EXPECT_NEAR(s.height, c.height, 0.01) << c.w << "x" << c.h;
    }
}

TEST_F(UiLayoutTest, AnchorsPivotsAndSizesPlaceElementsLikeACanvas) {
    // A top bar stretched along the top, a button at its right end, a centred popup.
    GameObject& bar = element("bar", canvas, {0, 70}, {0, 0}, {0, 1}, {1, 1}, {0.5f, 1});
    GameObject& button = element("button", bar, {60, 60}, {-10, 0}, {1, 0.5f}, {1, 0.5f}, {1, 0.5f});
    GameObject& popup = element("popup", canvas, {600, 400});
    UiLayout layout;
    // Twice the reference size, so each reference pixel below counts as two screen pixels.
    layout.compute(canvas, Screen{2668, 1500});
    const auto* b = layout.rectOf(bar);
    ASSERT_TRUE(b);
    EXPECT_FLOAT_EQ(b->x, 0);
    // The pivot is on the bar's top edge, so it hangs down from 1500 by 70 * 2 pixels.
    EXPECT_FLOAT_EQ(b->y, 1500 - 140);
    EXPECT_FLOAT_EQ(b->width, 2668);
    EXPECT_FLOAT_EQ(b->height, 140);
    const auto* k = layout.rectOf(button);
    EXPECT_FLOAT_EQ(k->x + k->width, 2668 - 20);
    // The button is centred on the bar's middle, 1500 - 70 = 1430, and reaches 30 * 2 pixels below
    // it, to 1370.
    EXPECT_FLOAT_EQ(k->y, 1500 - 70 - 60);
    const auto* p = layout.rectOf(popup);
    // The popup's centre is the screen's, (1334, 750), and its half size of 300 by 200 doubles to
    // 600 by 400.
    EXPECT_FLOAT_EQ(p->x, 1334 - 600);
    EXPECT_FLOAT_EQ(p->y, 750 - 400);
    EXPECT_TRUE(p->contains({1334, 750}));
    EXPECT_FALSE(p->contains({100, 100}));
    // A hidden element and everything under it are left out.
    bar.setActive(false);
    layout.compute(canvas, Screen{2668, 1500});
    EXPECT_EQ(layout.rectOf(bar), nullptr);
    EXPECT_EQ(layout.rectOf(button), nullptr);
    EXPECT_NE(layout.rectOf(popup), nullptr);
}

TEST_F(UiLayoutTest, ScaleAndAngleActAboutThePivotAndReachTheChildren) {
    GameObject& panel = element("panel", canvas, {200, 100});
    GameObject& corner = element("corner", panel, {10, 10}, {0, 0}, {1, 1}, {1, 1}, {1, 1});
    panel.localScale = {0.5f, 0.5f, 1};
    UiLayout layout;
    layout.compute(canvas, Screen{1334, 750});
    platform::Vec3 c[4];
    // Read through corners() because scale and angle have to show in the points. Corner 2 is the
    // top right one, which lies on the panel's own top right corner.
    layout.rectOf(corner)->corners(c);
    // The panel's corner is (100, 50) from its pivot, and half of that at scale 0.5.
    EXPECT_NEAR(c[2].x, 667 + 50, 1e-3);
    EXPECT_NEAR(c[2].y, 375 + 25, 1e-3);
    panel.localScale = {1, 1, 1};
    panel.localAngle = 90;
    layout.compute(canvas, Screen{1334, 750});
    layout.rectOf(corner)->corners(c);
    // A quarter turn counterclockwise takes (100, 50) to (-50, 100).
    EXPECT_NEAR(c[2].x, 667 - 50, 1e-3);
    EXPECT_NEAR(c[2].y, 375 + 100, 1e-3);
}

TEST_F(UiLayoutTest, ScrollingMovesTheContentWithinItsRangeAndKeepsThePositions) {
    GameObject& view = element("view", canvas, {1000, 300});
    GameObject& content = element("content", view, {3000, 300}, {0, 0}, {0, 0.5f}, {0, 0.5f}, {0, 0.5f});
    GameObject& item = element("item", content, {100, 100}, {50, 0}, {0, 0.5f}, {0, 0.5f}, {0, 0.5f});
    auto& scroll = view.add<platform::ScrollView>();
    scroll.content = &content;
    UiLayout layout;
    // Screen 2x the reference: screen pixels are twice the reference pixels.
    struct Step { float drag, contentX, position; };
    // Each step starts where the one before left the content. A drag of -1000 screen pixels is
    // -500 reference pixels, a quarter of the 3000 - 1000 = 2000 of travel. The next would reach
    // -5500 and stops at -2000; 3000 brings it back by 1500 to -500, and 5000 stops at 0.
    for (Step s : {Step{-1000, -500, 0.25f}, Step{-10000, -2000, 1}, Step{3000, -500, 0.25f}, Step{5000, 0, 0}}) {
        layout.compute(canvas, Screen{2668, 1500});
        layout.scrollBy(view, {s.drag, 123, 0});
        EXPECT_FLOAT_EQ(content.get<RectTransform>()->anchoredPosition.x, s.contentX) << s.drag;
        EXPECT_FLOAT_EQ(content.get<RectTransform>()->anchoredPosition.y, 0) << "it does not scroll that way";
        EXPECT_FLOAT_EQ(scroll.horizontalPosition, s.position) << s.drag;
        layout.compute(canvas, Screen{2668, 1500});
        // 167 is the left edge of the 1000 wide view centred in 1334, and 50 is the item's own
        // offset in the content.
        EXPECT_FLOAT_EQ(layout.rectOf(item)->x, 2 * (167 + s.contentX + 50)) << "children move with it";
    }
    EXPECT_FLOAT_EQ(layout.scrollRange(view).x, 2000);
    // What the game sets stands: the content is where its anchored position puts it.
    content.get<RectTransform>()->anchoredPosition.x = -1500;
    // The last step left the scroll position at 0, yet the content must stay at -1500: computing
    // the layout does not put it back from that position.
    layout.compute(canvas, Screen{1334, 750});
    EXPECT_FLOAT_EQ(layout.rectOf(content)->x, 167 - 1500);
    scroll.enabled = false;
    EXPECT_EQ(layout.scrollBy(view, {-100, 0, 0}).x, 0);
}

// On a touch screen (a phone's, a tablet's) the play bar and its buttons grow until its smallest
// button is 44 points across; on a display worked by a mouse they grow only in a window small enough
// to make it less than 32 points, to 32; otherwise the layout is what the canvas makes it.
TEST_F(UiLayoutTest, ElementsMarkedForAFingerGrowToATargetBigEnough) {
    GameObject& bar = element("bar", canvas, {0, 70}, {0, 0}, {0, 1}, {1, 1}, {0.5f, 1});
    GameObject& info = element("info", canvas, {50, 50}, {-240, -35}, {1, 1}, {1, 1}, {1, 0.5f});
    GameObject& hint = element("hint", canvas, {58, 58}, {-157, -35}, {1, 1}, {1, 1}, {1, 0.5f});
    GameObject& icon = element("icon", hint, {40, 40});
    GameObject& other = element("other", canvas, {50, 50}, {0, 0}, {0.5f, 0.5f}, {0.5f, 0.5f});
    // All three name the same size, the 50 of the smallest button, so they grow by one factor and
    // keep their proportions. The hint's icon is left unmarked to show that it grows through its
    // parent.
    for (GameObject* o : {&bar, &info, &hint}) o->get<RectTransform>()->touchTarget = 50;
    const auto bounds = [](const platform::UiRect& r) {
        platform::Vec3 c[4];
        r.corners(c);
        return std::array<float, 4>{c[0].x, c[0].y, c[2].x, c[2].y};  // left, bottom, right, top
    };
    struct Case { const char* what; Screen screen; float grownTo; };  // points; 0: it does not grow
    // On the tablet the scale is 2048 / 1334 = 1.535, so 50 becomes 76.8 pixels or 38.4 points:
    // under 44, so it grows, but over 32, so the same screen without the final true does not. The
    // 800 by 450 window gives just under 30 points and grows to 32. The phone cases leave that
    // last value out and are still expected to reach 44.
    for (const Case& c : {Case{"the desktop's window", Screen{1334, 750}, 0},
                          Case{"a large display worked by a mouse", Screen{2048, 1536, 2, 768}, 0},
                          Case{"a small desktop window", Screen{800, 450}, 32},
                          Case{"a small browser window on a desktop", Screen{800, 450, 1, 1080}, 32},
                          Case{"a narrow browser window on a desktop", Screen{500, 700, 1, 1080}, 32},
                          Case{"a tablet", Screen{2048, 1536, 2, 768, true}, 44},
                          Case{"a phone on its side", Screen{2532, 1170, 3, 390}, 44},
                          Case{"a phone at a lower pixel ratio", Screen{1688, 780, 2, 390}, 44}}) {
        UiLayout layout;
        layout.compute(canvas, c.screen);
        const float s = layout.canvas().scale, w = float(c.screen.width), h = float(c.screen.height);
        const auto b = bounds(*layout.rectOf(bar)), i = bounds(*layout.rectOf(info)), k = bounds(*layout.rectOf(hint));
        const auto n = bounds(*layout.rectOf(icon)), o = bounds(*layout.rectOf(other));
        const float points = (i[2] - i[0]) / c.screen.pixelsPerPoint;
        // The bar spans the width along the top edge either way, and the unmarked element never grows.
        EXPECT_NEAR(b[0], 0, 0.01) << c.what;
        EXPECT_NEAR(b[2], w, 0.01) << c.what;
        EXPECT_NEAR(b[3], h, 0.01) << c.what;
        EXPECT_NEAR(o[2] - o[0], 50 * s, 0.01) << c.what;
        if (c.grownTo == 0) {
            EXPECT_NEAR(i[2] - i[0], 50 * s, 0.01) << c.what;
            EXPECT_NEAR(b[3] - b[1], 70 * s, 0.01) << c.what;
            EXPECT_NEAR(k[2], w - 157 * s, 0.01) << c.what;
            continue;
        }
        EXPECT_NEAR(points, c.grownTo, 0.01) << c.what;
        // Measured on the info button, then expected of the bar, the hint and the icon alike. On
        // the first phone 50 * 1.56 = 78 pixels is 26 points, and 44 points is 132 pixels, a
        // factor of about 1.69.
        const float grown = (i[2] - i[0]) / (50 * s);
        EXPECT_NEAR(b[3] - b[1], 70 * s * grown, 0.01) << c.what << ": the bar grows with its buttons";
        EXPECT_NEAR(k[2], w - 157 * s * grown, 0.01) << c.what << ": offsets from the edge grow alike";
        EXPECT_LE(k[2] - k[0], b[3] - b[1]) << c.what << ": the button fits in the bar";
        // In reference pixels the info button ends 240 from the right edge and the hint begins at
        // 157 + 58 = 215, a gap of 25 that survives only if offsets grow with sizes.
        EXPECT_LE(i[2], k[0] + 0.01) << c.what << ": the buttons side by side do not overlap";
        EXPECT_NEAR(n[2] - n[0], 40 * s * grown, 0.01) << c.what << ": what is in a button grows with it";
        // Placing a grown element at a screen point puts it there.
        platform::Vec3 at;
        // A round trip: the position worked out for a screen point is set, and after a new layout
        // the pivot has to land on that point, growth included.
        ASSERT_TRUE(layout.anchoredPositionAt(hint, {w - 400, h - 100, 0}, at));
        const platform::Vec3 was = hint.get<RectTransform>()->anchoredPosition;
        hint.get<RectTransform>()->anchoredPosition = at;
        layout.compute(canvas, c.screen);
        platform::Vec3 pivot;
        ASSERT_TRUE(layout.pivotOnScreen(hint, pivot));
        EXPECT_NEAR(pivot.x, w - 400, 0.05) << c.what;
        EXPECT_NEAR(pivot.y, h - 100, 0.05) << c.what;
        // The tree is shared by all the cases, so the next one needs the hint back at its own
        // offset.
        hint.get<RectTransform>()->anchoredPosition = was;
    }
}

}  // namespace
