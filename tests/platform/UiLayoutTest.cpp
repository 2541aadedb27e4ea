/*
 * Checks where the layout puts canvas elements on the screen, in pixels with y rising from the
 * bottom edge. Each test builds a small tree under one canvas, runs compute for a screen size and
 * reads the rectangles back. Sizes and positions are given in reference units, 1334 x 750 at scale
 * 1, so the expected pixels are those units times the canvas scale. After a change to the tree,
 * compute must run again before the rectangles are read.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/UiLayout.h"
#include "platform/Ui.h"
#include "support/BareEngine.h"

namespace {

using platform::GameObject;
using platform::RectTransform;
using platform::Screen;
using platform::UiLayout;

struct UiLayoutTest : ::testing::Test {
    BareEngine bare;
    // Created in the scene of the engine above, so it must stay declared after it.
    GameObject& canvas = bare.engine.scene.create("canvas");
    UiLayoutTest() { canvas.add<RectTransform>(); }

    // By default the element is centred in its parent. With both anchors at one point, size is the
    // element's whole size; with anchors apart, it is added to the span between them, so a width
    // of 0 fills that span.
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
    // The scale is the smaller of w / 1334 and h / 750, and the other side gains room. For 1024 x
    // 768 that is about 0.768 rather than 1.024, so the width stays 1334 and the height grows to
    // about 1000.5.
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
    layout.compute(canvas, Screen{2668, 1500});
    const auto* b = layout.rectOf(bar);
    ASSERT_TRUE(b);
    EXPECT_FLOAT_EQ(b->x, 0);
    EXPECT_FLOAT_EQ(b->y, 1500 - 140);
    EXPECT_FLOAT_EQ(b->width, 2668);
    EXPECT_FLOAT_EQ(b->height, 140);
    const auto* k = layout.rectOf(button);
    EXPECT_FLOAT_EQ(k->x + k->width, 2668 - 20);
    // At scale 2 the bar's middle is 70 pixels below the top, at 1430, and the button is 120 high,
    // so its bottom is at 1370.
    EXPECT_FLOAT_EQ(k->y, 1500 - 70 - 60);
    const auto* p = layout.rectOf(popup);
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
    // Anchor and pivot are both the top right, so this element's top right corner lies on the
    // panel's, (100, 50) from the panel's centre. That corner is c[2] below.
    GameObject& corner = element("corner", panel, {10, 10}, {0, 0}, {1, 1}, {1, 1}, {1, 1});
    panel.localScale = {0.5f, 0.5f, 1};
    UiLayout layout;
    layout.compute(canvas, Screen{1334, 750});
    platform::Vec3 c[4];
    layout.rectOf(corner)->corners(c);
    EXPECT_NEAR(c[2].x, 667 + 50, 1e-3);
    EXPECT_NEAR(c[2].y, 375 + 25, 1e-3);
    panel.localScale = {1, 1, 1};
    // A quarter turn anticlockwise takes the offset (100, 50) to (-50, 100).
    panel.localAngle = 90;
    layout.compute(canvas, Screen{1334, 750});
    layout.rectOf(corner)->corners(c);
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
    // The steps build on each other. A drag of -1000 pixels is -500 units, a quarter of the 3000 -
    // 1000 = 2000 range. The next would reach -5500 and stops at -2000; then +1500 gives -500, and
    // +2500 stops at 0.
    for (Step s : {Step{-1000, -500, 0.25f}, Step{-10000, -2000, 1}, Step{3000, -500, 0.25f}, Step{5000, 0, 0}}) {
        layout.compute(canvas, Screen{2668, 1500});
        layout.scrollBy(view, {s.drag, 123, 0});
        EXPECT_FLOAT_EQ(content.get<RectTransform>()->anchoredPosition.x, s.contentX) << s.drag;
        EXPECT_FLOAT_EQ(content.get<RectTransform>()->anchoredPosition.y, 0) << "it does not scroll that way";
        EXPECT_FLOAT_EQ(scroll.horizontalPosition, s.position) << s.drag;
        layout.compute(canvas, Screen{2668, 1500});
        // 167 is the view's left edge, (1334 - 1000) / 2, and 50 the item's own offset. After the
        // first step x is 2 * (167 - 500 + 50) = -566, off the screen to the left.
        EXPECT_FLOAT_EQ(layout.rectOf(item)->x, 2 * (167 + s.contentX + 50)) << "children move with it";
    }
    EXPECT_FLOAT_EQ(layout.scrollRange(view).x, 2000);
    // What the game sets stands: the content is where its anchored position puts it.
    content.get<RectTransform>()->anchoredPosition.x = -1500;
    layout.compute(canvas, Screen{1334, 750});
    EXPECT_FLOAT_EQ(layout.rectOf(content)->x, 167 - 1500);
    scroll.enabled = false;
    // The return value is the movement made, which is none while the scroll view is disabled.
    EXPECT_EQ(layout.scrollBy(view, {-100, 0, 0}).x, 0);
}

}  // namespace
