#include <gtest/gtest.h>

#include <functional>

#include "GlFixture.h"
#include "engine/Camera.h"
#include "engine/Renderers.h"
#include "engine/UiLayout.h"
#include "render/draw/DrawList.h"
#include "core/MagnifyControl.h"

using platform::Vec3;

namespace {

// The screen rectangle a laid-out element covers, as the layout computes it.
struct PixelRect {
    int x0, y0, x1, y1;
};
PixelRect layoutRect(platform::Engine& engine, platform::GameObject& canvas, platform::GameObject& o) {
    platform::UiLayout layout;
    layout.compute(canvas, engine.screen);
    Vec3 c[4];
    layout.rectOf(o)->corners(c);
    return {int(std::lround(c[0].x)), int(std::lround(c[0].y)), int(std::lround(c[2].x)), int(std::lround(c[2].y))};
}

}  // namespace

TEST_F(GlTest, ASpriteIsDrawnWhereTheCameraMapsItAboveLowerSortingOrders) {
    camera().localPosition = {1, 0.5f, -10};
    platform::GameObject& top = engine().scene.create("top");
    top.localPosition = {2, 1, 0};
    auto& red = top.add<platform::SpriteRenderer>();
    red.sprite = "test/red";
    red.sortingOrder = 2;
    platform::GameObject& below = engine().scene.create("below");
    below.localPosition = {2.1f, 1, 0};
    below.add<platform::SpriteRenderer>().sprite = "test/blue";  // order 0: under the red one
    const Frame f = draw();

    const Vec3 at = camera().get<platform::Camera>()->worldToScreen({2, 1, 0});
    const float half = 0.16f * 750 / 6;  // 32 px at 100 a unit = 0.32 units; 125 px a unit on screen
    const int x = int(at.x), y = int(at.y);
    EXPECT_TRUE(f.is(x, y, probe::red));
    EXPECT_TRUE(f.is(int(at.x - half + 3), int(at.y - half + 3), probe::red));
    EXPECT_TRUE(f.is(int(at.x + half + 6), y, probe::blue));  // the blue one shows to the right
    EXPECT_TRUE(f.dark(int(at.x - half - 4), y));
    EXPECT_TRUE(f.dark(x, int(at.y + half + 4)));
    // Inactive objects are not drawn.
    top.setActive(false);
    EXPECT_TRUE(draw().is(x + 10, y, probe::blue));
}

TEST_F(GlTest, MeshesAreUnitQuadsScaledAndTintedAndTrailsDrawARibbon) {
    platform::GameObject& cross = engine().scene.create("cross");
    cross.localPosition = {-2, 0, 0};
    cross.localScale = {0.8f, 0.8f, 1};
    auto& mesh = cross.add<platform::MeshRenderer>();
    mesh.mainTexture = "test/red";
    mesh.materialColor = {1, 1, 1, 0.5f};
    platform::GameObject& pen = engine().scene.create("pen");
    auto& trail = pen.add<platform::TrailRenderer>();
    trail.widthMultiplier = 0.2f;
    trail.startColor = {0, 1, 0, 1};
    trail.endColor = {0, 1, 0, 1};
    trail.points = {{1, -1, 0}, {2, -1, 0}, {3, -1, 0}};
    const Frame f = draw();
    const float k = 750.f / 6;
    const uint8_t* p = f.at(int(667 - 2 * k), 375);
    EXPECT_NEAR(p[0], 128, 6);  // half-transparent red over black
    EXPECT_LT(p[1], 10);
    EXPECT_GT(f.at(int(667 - 2 * k + 0.38f * k), 375)[0], 100);
    EXPECT_TRUE(f.dark(int(667 - 2 * k + 0.45f * k), 375));
    EXPECT_TRUE(f.is(int(667 + 2 * k), int(375 - k), probe::green));
    EXPECT_TRUE(f.is(int(667 + 2 * k), int(375 - k + 0.08f * k), probe::green));
    EXPECT_TRUE(f.dark(int(667 + 2 * k), int(375 - k + 0.14f * k)));
    EXPECT_TRUE(f.dark(int(667 + 3.2f * k), int(375 - k)));
}

// Anchored to each corner and the middle, at the reference size and at a wide screen.
TEST_F(GlTest, InterfaceRectsLandWhereTheLayoutPutsThem) {
    struct Case {
        Vec3 anchor, position;
    };
    const Case cases[] = {{{0, 0}, {120, 80}}, {{1, 1}, {-150, -60}}, {{0.5f, 0.5f}, {0, 0}}, {{1, 0}, {-100, 200}}};
    for (const auto& [w, h] : {std::pair{1334, 750}, std::pair{2560, 1080}}) {
        setScreen(w, h);
        std::vector<platform::GameObject*> boxes;
        for (const Case& c : cases) {
            platform::GameObject& o = element("box", c.position, {160, 90}, c.anchor);
            o.add<platform::Image>().color = {0, 0, 1, 1};
            boxes.push_back(&o);
        }
        const Frame f = draw();
        for (platform::GameObject* o : boxes) {
            const PixelRect r = layoutRect(engine(), canvas(), *o);
            SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + " box at " + std::to_string(r.x0) + "," + std::to_string(r.y0));
            EXPECT_TRUE(f.is(r.x0 + 2, r.y0 + 2, probe::blue));
            EXPECT_TRUE(f.is(r.x1 - 3, r.y1 - 3, probe::blue));
            EXPECT_TRUE(f.is((r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2, probe::blue));
            EXPECT_TRUE(f.dark(r.x0 - 3, r.y0 + 5));
            EXPECT_TRUE(f.dark(r.x1 + 2, r.y1 - 5));
            EXPECT_TRUE(f.dark(r.x0 + 5, r.y1 + 2));
        }
        for (platform::GameObject* o : boxes) o->setActive(false);
    }
}

TEST_F(GlTest, SlicedBordersKeepTheirSizeAndOnlyTheMiddleStretches) {
    for (const auto& [w, h] : {std::pair{1334, 750}, std::pair{2560, 1080}}) {
        setScreen(w, h);
        platform::GameObject& panel = element("panel", {0, 0}, {600, 300});
        auto& image = panel.add<platform::Image>();
        image.sprite = "test/panel";
        image.type = platform::Image::Type::Sliced;
        const Frame f = draw();
        const PixelRect r = layoutRect(engine(), canvas(), panel);
        const float border = 16 * platform::CanvasScale::of(engine().screen).scale;
        const int midY = (r.y0 + r.y1) / 2, midX = (r.x0 + r.x1) / 2;
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        EXPECT_TRUE(f.is(r.x0 + int(border) - 3, midY, probe::blue));
        // Past the border the middle starts (filtering blends the first few pixels).
        EXPECT_TRUE(f.is(r.x0 + int(border) + 12, midY, probe::green));
        EXPECT_TRUE(f.is(r.x1 - int(border) + 3, midY, probe::blue));
        EXPECT_TRUE(f.is(r.x1 - int(border) - 12, midY, probe::green));
        EXPECT_TRUE(f.is(midX, r.y1 - int(border) + 3, probe::blue));
        EXPECT_TRUE(f.is(midX, r.y0 + int(border) + 12, probe::green));
        panel.setActive(false);
    }
}

TEST_F(GlTest, PreserveAspectFitsTheSpriteAndFillAmountShowsTheLeftPart) {
    platform::GameObject& fitted = element("fitted", {-300, 0}, {200, 200});
    auto& tall = fitted.add<platform::Image>();
    tall.sprite = "test/tall";  // 20 x 40: fits as 100 x 200
    tall.preserveAspect = true;
    platform::GameObject& bar = element("bar", {200, 0}, {400, 50});
    auto& fill = bar.add<platform::Image>();
    fill.sprite = "test/red";
    fill.fillAmount = 0.25f;
    const Frame f = draw();
    const PixelRect a = layoutRect(engine(), canvas(), fitted);
    EXPECT_TRUE(f.is((a.x0 + a.x1) / 2, (a.y0 + a.y1) / 2, probe::yellow));
    EXPECT_TRUE(f.is(a.x0 + 53, a.y0 + 5, probe::yellow));
    EXPECT_TRUE(f.dark(a.x0 + 45, a.y0 + 100));
    EXPECT_TRUE(f.dark(a.x1 - 45, a.y0 + 100));
    const PixelRect b = layoutRect(engine(), canvas(), bar);
    EXPECT_TRUE(f.is(b.x0 + 95, (b.y0 + b.y1) / 2, probe::red));
    EXPECT_TRUE(f.dark(b.x0 + 105, (b.y0 + b.y1) / 2));
}

TEST_F(GlTest, APressedButtonIsDarkerAndSmallerAndAnOffSwitchHidesItsGraphic) {
    platform::GameObject& button = element("button", {-200, 0}, {200, 100});
    button.add<platform::Image>().color = {0, 0, 1, 1};
    auto& b = button.add<platform::Button>();
    platform::GameObject& label = element("label", {0, 0}, {100, 50}, {0.5f, 0.5f}, &button);
    label.add<platform::Image>().color = {1, 0, 0, 1};
    platform::GameObject& toggle = element("toggle", {200, 0}, {100, 100});
    toggle.add<platform::Image>().color = {0, 1, 0, 1};
    platform::GameObject& knob = element("knob", {0, 0}, {40, 40}, {0.5f, 0.5f}, &toggle);
    knob.add<platform::Image>().color = {1, 1, 0, 1};
    auto& t = toggle.add<platform::Toggle>();
    t.graphic = &knob;
    t.isOn = true;

    const PixelRect r = layoutRect(engine(), canvas(), button), k = layoutRect(engine(), canvas(), knob);
    const Frame up = draw();
    EXPECT_TRUE(up.is(r.x0 + 2, r.y0 + 2, probe::blue, 5));
    EXPECT_TRUE(up.is((k.x0 + k.x1) / 2, (k.y0 + k.y1) / 2, probe::yellow));
    b.pressed = true;
    t.isOn = false;
    const Frame down = draw();
    EXPECT_TRUE(down.dark(r.x0 + 2, r.y0 + 2));  // shrunk away from its corner
    const uint8_t* inside = down.at(r.x0 + 12, r.y0 + 12);
    EXPECT_LT(inside[2], 235);
    EXPECT_GT(inside[2], 150);
    EXPECT_LT(down.at((r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2)[0], 235);  // its children are darker too
    EXPECT_TRUE(down.is((k.x0 + k.x1) / 2, (k.y0 + k.y1) / 2, probe::green));
}

// The painter sends a frame's vertices only from where they differ from the last frame's: a frame
// like the last sends nothing, and one whose middle changed, shrank or grew back draws the same as
// a frame sent whole would.
TEST_F(GlTest, AFrameSendsOnlyWhatChangedAndDrawsAsIfSentWhole) {
    const std::pair<const char*, platform::Vec3> rects[] = {{"a", {-300, 0}}, {"b", {0, 0}}, {"c", {300, 0}}};
    std::vector<platform::Image*> images;
    std::vector<PixelRect> at;
    for (const auto& [name, position] : rects) {
        platform::GameObject& e = element(name, position, {150, 150});
        images.push_back(&e.add<platform::Image>());
        at.push_back(layoutRect(engine(), canvas(), e));
    }
    images[0]->color = {1, 0, 0, 1};
    images[1]->color = {0, 1, 0, 1};
    images[2]->color = {0, 0, 1, 1};
    const auto centre = [&](const Frame& f, size_t i, const unsigned char rgb[3]) {
        return f.is((at[i].x0 + at[i].x1) / 2, (at[i].y0 + at[i].y1) / 2, rgb, 5);
    };
    const Frame whole = draw();
    const size_t wholeBytes = renderer().stats().uploadedBytes;
    ASSERT_GT(wholeBytes, 0u);
    ASSERT_TRUE(centre(whole, 0, probe::red) && centre(whole, 1, probe::green) && centre(whole, 2, probe::blue));

    EXPECT_EQ(draw().rgba, whole.rgba);
    EXPECT_EQ(renderer().stats().uploadedBytes, 0u) << "a frame like the last sends nothing";

    images[1]->color = {1, 1, 0, 1};
    const Frame recoloured = draw();
    EXPECT_GT(renderer().stats().uploadedBytes, 0u);
    EXPECT_LT(renderer().stats().uploadedBytes, wholeBytes) << "what comes before the change is not sent";
    EXPECT_TRUE(centre(recoloured, 0, probe::red) && centre(recoloured, 1, probe::yellow) &&
                centre(recoloured, 2, probe::blue));

    images[1]->gameObject().setActive(false);
    const Frame shrunk = draw();
    EXPECT_TRUE(centre(shrunk, 0, probe::red) && shrunk.dark((at[1].x0 + at[1].x1) / 2, (at[1].y0 + at[1].y1) / 2) &&
                centre(shrunk, 2, probe::blue));

    images[1]->gameObject().setActive(true);
    images[1]->color = {0, 1, 0, 1};
    EXPECT_EQ(draw().rgba, whole.rgba) << "grown back into what the buffers held";
}

// The world and the interface are sent apart, each only where it changed: a pan moves the world's
// quad and sends just it, a change in the interface's middle sends just that element (not what follows
// it), and a world that grows leaves the interface unsent. Each frame draws what a renderer drawing
// the same scene for the first time draws.
TEST_F(GlTest, APanSendsOnlyTheWorldsQuadsAndAnInterfaceChangeOnlyItsOwn) {
    platform::GameObject& prop = engine().scene.create("prop");
    prop.add<platform::SpriteRenderer>().sprite = "test/red";
    std::vector<platform::Image*> images;
    for (float x : {-300.f, 0.f, 300.f}) {
        platform::GameObject& e = element("panel" + std::to_string(int(x)), {x, -200}, {150, 150});
        images.push_back(&e.add<platform::Image>());
        images.back()->color = {0, 0, 1, 1};
    }
    platform::GameObject* second = nullptr;
    constexpr size_t quad = 4 * sizeof(draw::Vertex), quadIndices = 6 * sizeof(uint16_t);
    const struct Step {
        const char* what;
        std::function<void()> change;
        size_t sent;
    } steps[] = {
        {"standing", [] {}, 0},
        {"a pan", [&] { camera().localPosition.x += 0.5f; }, quad},
        {"a pan back", [&] { camera().localPosition.x -= 0.25f; }, quad},
        {"the middle panel recoloured", [&] { images[1]->color = {0, 1, 0, 1}; }, quad},
        {"a second prop", [&] {
             second = &engine().scene.create("second");
             second->localPosition = {-2, 0, 0};
             second->add<platform::SpriteRenderer>().sprite = "test/blue";
         }, 2 * quad + 2 * quadIndices},
        {"the second prop gone", [&] { second->setActive(false); }, 0},
    };
    draw();
    ASSERT_GT(renderer().stats().uploadedBytes, 0u);
    for (const Step& step : steps) {
        step.change();
        const Frame f = draw();
        EXPECT_EQ(renderer().stats().uploadedBytes, step.sent) << step.what;
        gl::Renderer fresh{contentDir()};
        fresh.draw(engine(), f.width, f.height);
        EXPECT_EQ(fresh.readPixels(f.width, f.height), f.rgba) << step.what << " draws as if sent whole";
    }
}

TEST_F(GlTest, ScrollViewContentIsClippedToItsViewport) {
    platform::GameObject& view = element("view", {0, 0}, {400, 200});
    auto& scroll = view.add<platform::ScrollView>();
    platform::GameObject& content = element("content", {0, 0}, {1200, 200}, {0, 0.5f}, &view);
    content.get<platform::RectTransform>()->pivot = {0, 0.5f};
    content.add<platform::Image>().color = {1, 0, 0, 1};
    scroll.content = &content;
    content.get<platform::RectTransform>()->anchoredPosition = {-400, 0};  // scrolled halfway
    const Frame f = draw();
    const PixelRect r = layoutRect(engine(), canvas(), view);
    EXPECT_TRUE(f.is(r.x0 + 2, (r.y0 + r.y1) / 2, probe::red));
    EXPECT_TRUE(f.is(r.x1 - 3, (r.y0 + r.y1) / 2, probe::red));
    EXPECT_TRUE(f.dark(r.x0 - 3, (r.y0 + r.y1) / 2));
    EXPECT_TRUE(f.dark(r.x1 + 2, (r.y0 + r.y1) / 2));
    EXPECT_TRUE(f.dark(100, (r.y0 + r.y1) / 2));
}

TEST_F(GlTest, TheFadeCoversTheWholeScreen) {
    platform::GameObject& back = engine().scene.create("back");
    back.localScale = {20, 20, 1};
    back.add<platform::MeshRenderer>().mainTexture = "test/red";
    platform::GameObject& panel = element("panel", {0, 0}, {300, 300});
    panel.add<platform::Image>().color = {0, 0, 1, 1};
    platform::GameObject& fade = engine().scene.create("fade", &canvas());  // fills the canvas
    auto& black = fade.add<platform::Image>();
    black.color = {0, 0, 0, 0};
    Frame f = draw();
    EXPECT_TRUE(f.is(10, 10, probe::red));
    EXPECT_TRUE(f.is(667, 375, probe::blue));
    black.color.a = 1;
    f = draw();
    EXPECT_TRUE(f.dark(10, 10));
    EXPECT_TRUE(f.dark(667, 375));
    black.color.a = 0.5f;
    f = draw();
    EXPECT_NEAR(f.at(667, 375)[2], 128, 6);
}

TEST_F(GlTest, TextIsDrawnInsideItsRectAtEveryAlignment) {
    struct Case {
        platform::Text::Align align;
        platform::Text::VAlign valign;
    };
    const Case cases[] = {{platform::Text::Align::Left, platform::Text::VAlign::Top},
                          {platform::Text::Align::Center, platform::Text::VAlign::Middle},
                          {platform::Text::Align::Right, platform::Text::VAlign::Bottom}};
    for (const Case& c : cases) {
        platform::GameObject& box = element("label", {0, 0}, {500, 160});
        auto& t = box.add<platform::Text>();
        t.text = "Find every lantern hidden in the market";
        t.fontSize = 48;
        t.align = c.align;
        t.valign = c.valign;
        const Frame f = draw();
        const PixelRect r = layoutRect(engine(), canvas(), box);
        int inside = 0, outside = 0, left = r.x1, right = r.x0, bottom = r.y1, top = r.y0;
        for (int y = 0; y < f.height; ++y)
            for (int x = 0; x < f.width; ++x) {
                if (f.dark(x, y)) continue;
                if (x >= r.x0 && x < r.x1 && y >= r.y0 && y < r.y1) {
                    ++inside;
                    left = std::min(left, x), right = std::max(right, x), bottom = std::min(bottom, y), top = std::max(top, y);
                } else {
                    ++outside;
                }
            }
        SCOPED_TRACE(int(c.align));
        EXPECT_GT(inside, 2000);
        EXPECT_EQ(outside, 0);
        // The ink sits against the side the alignment names.
        if (c.align == platform::Text::Align::Left) {
            EXPECT_LT(left - r.x0, 12);
        } else if (c.align == platform::Text::Align::Right) {
            EXPECT_LT(r.x1 - right, 12);
        } else {
            EXPECT_NEAR((left + right) / 2, (r.x0 + r.x1) / 2, 12);
        }
        if (c.valign == platform::Text::VAlign::Top) {
            EXPECT_LT(r.y1 - top, 20);
        } else if (c.valign == platform::Text::VAlign::Bottom) {
            EXPECT_LT(bottom - r.y0, 20);
        }
        box.setActive(false);
    }
}

TEST_F(GlTest, AnUnknownSpriteDrawsNothingAndIsLoggedOnce) {
    platform::GameObject& o = element("ghost", {0, 0}, {300, 300});
    o.add<platform::Image>().sprite = "ui/no-such-sprite";
    for (int i = 0; i < 3; ++i) {
        const Frame f = draw();
        EXPECT_TRUE(f.dark(667, 375));
    }
    int lines = 0;
    for (const auto& line : bare().log.lines()) lines += line.text.find("ui/no-such-sprite") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

// A mesh showing picture `index`, as the scene builder makes them.
static void showPicture(platform::GameObject& o, int index) {
    auto& mesh = o.add<platform::MeshRenderer>();
    mesh.mainTexture = "images/image" + std::to_string(index + 1);
    mesh.picture = index;
}

// The picture is drawn once into a texture and shown from it while the zoom stays: it must look the
// same as drawn directly, also after the camera pans, and take one draw call.
TEST_F(GlTest, APictureShownFromItsLayerMatchesItDrawnDirectly) {
    platform::GameObject& picture = engine().scene.create("images[0]");
    showPicture(picture, 0);
    auto difference = [](const Frame& a, const Frame& b) {
        int worst = 0;
        for (size_t i = 0; i < a.rgba.size(); ++i) worst = std::max(worst, std::abs(int(a.rgba[i]) - int(b.rgba[i])));
        return worst;
    };
    // How many pixels of a differ from every pixel of b around the same place (a pan may move the
    // picture by up to half a pixel).
    auto misplaced = [](const Frame& a, const Frame& b) {
        int count = 0;
        for (int y = 1; y + 1 < a.height; ++y)
            for (int x = 1; x + 1 < a.width; ++x) {
                bool near = false;
                for (int dy = -1; dy <= 1 && !near; ++dy)
                    for (int dx = -1; dx <= 1 && !near; ++dx) {
                        const uint8_t *p = a.at(x, y), *q = b.at(x + dx, y + dy);
                        near = std::abs(p[0] - q[0]) <= 3 && std::abs(p[1] - q[1]) <= 3 && std::abs(p[2] - q[2]) <= 3;
                    }
                count += !near;
            }
        return count;
    };
    const Frame direct = draw();  // a zoom seen for the first time is drawn directly
    EXPECT_GT(renderer().stats().quads, 0);
    draw();
    const Frame cached = draw();
    EXPECT_EQ(renderer().stats().drawCalls, 1);
    EXPECT_EQ(renderer().stats().quads, 1);
    EXPECT_LE(difference(direct, cached), 3);

    camera().localPosition = {0.37f, -0.21f, -10};
    const Frame panned = draw();
    EXPECT_EQ(renderer().stats().drawCalls, 2) << "the layer, and the frame round its right edge, now in view";
    setScreen(1334, 750);  // a new renderer draws this view directly
    const Frame fresh = draw();
    EXPECT_EQ(misplaced(panned, fresh), 0);
    EXPECT_FALSE(fresh.dark(1330, 375)) << "past the picture's right edge its frame and wall show, not black";
}

// As the scene builds them: the pictures' root comes first, the picture objects are made last under
// it. Sprites of the same order and (nearly) the same depth draw in the tree's order, over the picture.
TEST_F(GlTest, ObjectsOfOneOrderAndDepthDrawInTreeOrderOverThePicture) {
    platform::GameObject& root = engine().scene.create("pictures");
    platform::GameObject& pen = engine().scene.create("pen");
    pen.localPosition = {-1, 0, 1e-6f};
    pen.add<platform::SpriteRenderer>().sprite = "test/red";
    platform::GameObject& picture = engine().scene.create("images[0]", &root);
    showPicture(picture, 0);
    platform::GameObject& under = engine().scene.create("under");
    under.localPosition = {1, 0, 0};
    auto& hidden = under.add<platform::SpriteRenderer>();
    hidden.sprite = "test/red";
    hidden.sortingOrder = -1;  // a lower order stays under the picture
    const Frame f = draw();
    const float k = 750.f / 6;
    EXPECT_TRUE(f.is(int(667 - k), 375, probe::red));
    EXPECT_FALSE(f.is(int(667 + k), 375, probe::red));
}

TEST_F(GlTest, EachBurstSendsOutSparklesThatFadeWithinASecond) {
    platform::GameObject& magic = engine().scene.create("magic");
    magic.localPosition = {1, 1, 0};
    magic.add<platform::ParticleBurst>();
    magic.setActive(false);
    auto lit = [](const Frame& f) {
        int n = 0;
        for (int y = 0; y < f.height; y += 2)
            for (int x = 0; x < f.width; x += 2) n += !f.dark(x, y);
        return n;
    };
    EXPECT_EQ(lit(draw()), 0);
    magic.setActive(true);  // a burst
    engine().time.advance(0.1f);
    const Frame shower = draw();
    EXPECT_GT(lit(shower), 20);
    // Around the object's screen point, nowhere far from it.
    const Vec3 at = camera().get<platform::Camera>()->worldToScreen({1, 1, 0});
    for (int y = 0; y < shower.height; y += 2)
        for (int x = 0; x < shower.width; x += 2) {
            if (!shower.dark(x, y)) {
                EXPECT_LT(std::hypot(float(x) - at.x, float(y) - at.y), 1.2f * 750 / 6) << x << "," << y;
            }
        }
    engine().time.advance(1.0f);
    EXPECT_EQ(lit(draw()), 0);
}

// The hint lens shows the picture under it at twice the scale, kept aligned as it moves: each pixel
// inside the glass is the picture's pixel at half the distance from the lens's centre, and outside
// the glass the picture is as it was.
TEST_F(GlTest, TheLensShowsThePictureUnderItAtTwiceTheScale) {
    platform::GameObject& picture = engine().scene.create("images[0]");
    showPicture(picture, 0);
    for (int i = 0; i < 3; ++i) draw();
    const Frame plain = draw();

    platform::GameObject& lens = engine().scene.create("lens");
    auto& control = lens.add<MagnifyControl>();
    platform::GameObject& overlay = engine().scene.create("overlay", &lens);
    overlay.localScale = {2, 2, 1};
    auto& look = overlay.add<platform::SpriteRenderer>();
    look.picture = 0;
    look.maskRadius = 0.9f;
    control.overlay = &overlay;

    const float k = 750.f / 6;  // pixels a world unit
    const float radius = 0.9f * k;
    for (const platform::Vec3 at : {platform::Vec3{-2.6f, 0.5f, 0}, platform::Vec3{2.9f, -0.8f, 0}}) {
        SCOPED_TRACE(at.x);
        lens.setPosition(at);
        engine().scene.update();
        const Frame f = draw();
        f.save("lens");
        const float cx = 667 + at.x * k, cy = 375 + at.y * k;
        int inside = 0, wrong = 0, outsideWrong = 0;
        for (float dy = -radius; dy <= radius; dy += 6)
            for (float dx = -radius; dx <= radius; dx += 6) {
                const float d = std::hypot(dx, dy);
                if (d < radius * 0.9f) {
                    ++inside;
                    const uint8_t *p = f.at(int(cx + dx), int(cy + dy)), *q = plain.at(int(cx + dx / 2), int(cy + dy / 2));
                    wrong += std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 30;
                } else if (d > radius * 1.1f) {
                    const uint8_t *p = f.at(int(cx + dx), int(cy + dy)), *q = plain.at(int(cx + dx), int(cy + dy));
                    outsideWrong += std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 12;
                }
            }
        EXPECT_GT(inside, 400);
        EXPECT_LE(wrong, inside / 50) << "of " << inside << " pixels inside the glass";
        EXPECT_EQ(outsideWrong, 0);
    }
}

// A burst with a rate keeps sending sparkles from where its object is now, frame after frame: they
// follow an object that moves (the magic pencil drawing its loop), and stop when it is hidden.
TEST_F(GlTest, AStreamingBurstSparklesWhereItsObjectIsNow) {
    platform::GameObject& magic = engine().scene.create("magic");
    magic.localPosition = {-2, 0, 0};
    magic.add<platform::ParticleBurst>().rate = 40;
    magic.setActive(false);
    auto litNear = [this](const Frame& f, Vec3 world) {
        const Vec3 at = camera().get<platform::Camera>()->worldToScreen(world);
        int n = 0;
        for (int y = int(at.y) - 30; y <= int(at.y) + 30; y += 2)
            for (int x = int(at.x) - 30; x <= int(at.x) + 30; x += 2) n += !f.dark(x, y);
        return n;
    };
    magic.setActive(true);
    // Carried across to the right for two seconds, past the first burst's lifetime.
    Frame last;
    for (int k = 0; k <= 40; ++k) {
        magic.localPosition = {-2 + 0.1f * float(k), 0, 0};
        engine().time.advance(0.05f);
        last = draw();
    }
    EXPECT_GT(litNear(last, {2, 0, 0}), 3) << "no sparkles where the object is now";
    magic.setActive(false);
    engine().time.advance(0.05f);
    draw();
    engine().time.advance(1.1f);
    EXPECT_EQ(litNear(draw(), {2, 0, 0}), 0);
}
