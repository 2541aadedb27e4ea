// Taps, clicks, touches and keys as the shells hand them over, through the real frame loop: what
// finds an object, what costs a try, what pans and zooms.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/PointerEvent.h"
#include "engine/UiLayout.h"
#include "support/PlayFixture.h"

using platform::Key;
using platform::PointerEvent;
using platform::Vec3;
using E = PointerEvent;
using runtime::HeadlessGame;

namespace {

constexpr int kPlainPosition = 6;  // no dog hint or character tutorial
constexpr int64_t kMouse = PointerEvent::kMouse;

class PointerPlay : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        app.prefs().SetBool("tuttriesdone", true);
        playPicture(kPlainPosition);
    }
    Vec3 firstObject() { return screenOf(objectPositions().at(0)); }
    Vec3 camera() { return game().mainCamera->gameObject().position(); }
    void send(std::vector<PointerEvent> events) {
        for (const auto& e : events) app.send(e);
    }
};

E doubleClickPress(Vec3 at) {
    E e = E::press(kMouse, at);
    e.clicks = 2;
    return e;
}

struct TapCase {
    const char* name;
    // The events of one frame, at the first object's screen point; the mouse rests far away.
    std::function<std::vector<E>(Vec3 object, Vec3 away)> events;
};

const TapCase kTaps[] = {
    {"a mouse click inside one frame", [](Vec3 o, Vec3) { return std::vector{E::press(kMouse, o), E::release(kMouse, o)}; }},
    {"a finger tap inside one frame while the mouse lies elsewhere",
     [](Vec3 o, Vec3 away) { return std::vector{E::move(kMouse, away), E::press(4, o), E::release(4, o), E::move(kMouse, away)}; }},
    {"a double-click on the object",
     [](Vec3 o, Vec3) {
         return std::vector{E::press(kMouse, o), E::release(kMouse, o), doubleClickPress(o), E::release(kMouse, o)};
     }},
};

void PrintTo(const TapCase& c, std::ostream* os) { *os << c.name; }

class QuickTaps : public PointerPlay, public ::testing::WithParamInterface<TapCase> {};

TEST_P(QuickTaps, FindTheObjectOnceAndCostNothing) {
    const int found = game().found, attempts = game().totalAttempts;
    send(GetParam().events(firstObject(), {20, 20}));
    app.wait(4.5f);  // the pencil circles the object, then it is counted
    EXPECT_EQ(game().found, found + 1);
    EXPECT_EQ(game().totalAttempts, attempts) << "a try was charged";
}

INSTANTIATE_TEST_SUITE_P(Kinds, QuickTaps, ::testing::ValuesIn(kTaps),
                         [](const auto& kind) { return std::to_string(kind.index); });

// However fast a drag, its press, moves and release inside one frame, the picture pans and no try
// is spent: by mouse (rightwards) and by finger (leftwards), with the first wrong tap's warning not
// yet seen.
TEST_F(PointerPlay, ADragInsideOneFramePansAndCostsNothing) {
    for (const auto& [id, dx] : {std::pair{kMouse, 160.f}, std::pair{int64_t(9), -160.f}}) {
        SCOPED_TRACE(id);
        app.prefs().DeleteKey("tuttriesdone");
        const int attempts = game().totalAttempts;
        const Vec3 from = screenOf(emptySpot()), start = camera();
        const Vec3 to{from.x + dx, from.y + 10, 0};
        send({E::press(id, from), E::move(id, {from.x + dx / 2, from.y + 5, 0}), E::move(id, to), E::release(id, to)});
        app.wait(1);
        EXPECT_GT((start.x - camera().x) * dx, 0.3f * 160) << "the picture did not follow the drag";
        EXPECT_EQ(game().totalAttempts, attempts) << "a try was charged";
        EXPECT_FALSE(shown("tutorial_tries")) << "the wrong tap warning showed";
    }
}

// Each way of zooming in holds the world point under it: two fingers spreading about their middle,
// a wheel notch and a trackpad's pinch about the pointer, the zoom key about the window's middle.
struct ZoomCase {
    const char* name;
    Vec3 at;  // as shares of the screen
    std::function<void(HeadlessGame& app, Vec3 at)> play;
};

void fingersSpreading(runtime::HeadlessGame& app, Vec3 at) {
    const Vec3 half{60, 0, 0};
    app.send(E::press(1, at - half));
    app.send(E::press(2, at + half));
    app.frame();
    for (float spread = 60; spread <= 180; spread += 20) {
        app.send(E::move(1, at - Vec3{spread, 0, 0}));
        app.send(E::move(2, at + Vec3{spread, 0, 0}));
        app.frame();
    }
    app.send(E::release(1, at - Vec3{180, 0, 0}));
    app.send(E::release(2, at + Vec3{180, 0, 0}));
}

const ZoomCase kZooms[] = {
    {"two fingers spreading", {0.25f, 0.35f, 0}, fingersSpreading},
    {"the other way off the middle", {0.7f, 0.6f, 0}, fingersSpreading},
    {"a wheel notch", {0.2f, 0.3f, 0}, [](HeadlessGame& app, Vec3 at) { app.send(E::wheel(at, 1)); }},
    {"wheel notches in a row", {0.75f, 0.4f, 0},
     [](HeadlessGame& app, Vec3 at) {
         for (int i = 0; i < 3; ++i) {
             app.send(E::wheel(at, 1));
             app.frame(4);
         }
     }},
    {"a trackpad pinch", {0.3f, 0.65f, 0}, [](HeadlessGame& app, Vec3 at) { app.send(E::pinch(at, 0.1f)); }},
    {"the zoom key", {0.5f, 0.5f, 0}, [](HeadlessGame& app, Vec3) { app.send(E::keyDown(Key::ZoomIn)); }},
};

void PrintTo(const ZoomCase& c, std::ostream* os) { *os << c.name; }

class ZoomAbout : public PointerPlay, public ::testing::WithParamInterface<ZoomCase> {};

TEST_P(ZoomAbout, HoldsTheWorldPointUnderIt) {
    const Vec3 at{GetParam().at.x * float(engine().screen.width), GetParam().at.y * float(engine().screen.height), 0};
    Vec3 world = game().mainCamera->screenToWorld(at);
    world.z = 0;
    const float size = game().mainCamera->orthographicSize;
    GetParam().play(app, at);
    app.wait(0.5f);
    EXPECT_LT(game().mainCamera->orthographicSize, size * 0.97f) << "it did not zoom in";
    const Vec3 now = screenOf(world);
    EXPECT_NEAR(now.x, at.x, 3);
    EXPECT_NEAR(now.y, at.y, 3);
}

INSTANTIATE_TEST_SUITE_P(Ways, ZoomAbout, ::testing::ValuesIn(kZooms),
                         [](const auto& c) { return std::to_string(c.index); });

TEST_F(PointerPlay, ArrowKeysPanWhileHeldAndZoomKeysZoomAboutTheMiddle) {
    const Vec3 start = camera();
    send({E::keyDown(Key::PanRight), E::keyDown(Key::PanUp)});
    app.frame(10);
    const Vec3 moved = camera();
    EXPECT_GT(moved.x, start.x);
    EXPECT_GT(moved.y, start.y);
    send({E::keyUp(Key::PanRight), E::keyUp(Key::PanUp)});
    app.wait(1);
    const Vec3 rest = camera();
    app.frame(10);
    EXPECT_EQ(camera(), rest) << "the pan keys were let go";

    const float size = game().mainCamera->orthographicSize;
    send({E::keyDown(Key::ZoomIn)});
    app.frame(5);
    EXPECT_LT(game().mainCamera->orthographicSize, size);
    const float closer = game().mainCamera->orthographicSize;
    send({E::keyDown(Key::ZoomOut)});
    app.frame(5);
    EXPECT_GT(game().mainCamera->orthographicSize, closer);
}

}  // namespace

namespace {

// A new player's first tap, by touch as on a phone: the finger lifts in the same frame it landed on
// the tutorial's lantern while the mouse never moved from the corner.
class FirstTouch : public PlayFixture {};

TEST_F(FirstTouch, TheTutorialsLanternIsFoundWhereTheFingerLifts) {
    app.frame(30);
    for (const char* button : {"ppAcceptButton", "findPlayButton"}) {
        object(button).get<platform::Button>()->click();
        app.wait(2);
    }
    ASSERT_TRUE(game().initialTutorialActive);
    const Vec3 lantern = screenOf({2.84f, 2.5f, 0});
    ASSERT_TRUE(lantern.x > 0 && lantern.x < float(engine().screen.width) && lantern.y > 0 &&
                lantern.y < float(engine().screen.height) - 70)
        << "the lantern is expected in view, below the play bar";
    app.send(E::move(kMouse, {1, 1}));
    app.send(E::press(11, lantern));
    app.send(E::release(11, lantern));
    app.wait(4);
    EXPECT_EQ(game().found, 1);
    EXPECT_TRUE(shown("tutorialContinue"));
}

}  // namespace

namespace {

// The driver's `tap` goes the way a player's does: onto the interface's buttons too.
class DriverTap : public PlayFixture {};

TEST_F(DriverTap, ATapOnAButtonPressesItAsInTheWindow) {
    app.frame(30);
    ASSERT_TRUE(shown("pp"));
    platform::UiLayout layout;
    layout.compute(object("canvas"), engine().screen);
    const platform::UiRect* accept = layout.rectOf(object("ppAcceptButton"));
    ASSERT_NE(accept, nullptr);
    const Vec3 centre = accept->toScreen.apply(accept->pivot);
    app.tap(centre.x, centre.y);
    app.wait(0.6f);
    EXPECT_FALSE(shown("pp"));
    EXPECT_TRUE(shown("findWhatPopup"));
}

}  // namespace

namespace {

// On a phone the play bar is deeper, its buttons grown for a finger: a tap on the bar below where
// the desktop's bar would end is the bar's, not a tap on the picture that costs a try.
class PhonePlay : public PlayFixture {
protected:
    PhonePlay() : PlayFixture(phoneOptions()) {}
    static runtime::HeadlessGame::Options phoneOptions() {
        runtime::HeadlessGame::Options o;
        o.width = 2532;
        o.height = 1170;
        return o;
    }
    void startOn(bool phone) {
        engine().screen.pixelsPerPoint = phone ? 3 : 1;
        engine().screen.displayShortSide = phone ? 390 : 0;
        app.prefs().SetBool("tuttriesdone", true);
        playPicture(kPlainPosition);
    }
};

TEST_F(PhonePlay, ATapOnTheDeeperBarIsNotATapOnThePicture) {
    struct Case { bool phone; bool counts; };
    for (Case c : {Case{true, false}, Case{false, true}}) {
        startOn(c.phone);
        const float h = float(engine().screen.height), w = float(engine().screen.width);
        // 90 of the reference 750 pixels from the top, in the middle: below the desktop's bar.
        const Vec3 at{w / 2, h - 90 * h / 750, 0};
        const int found = game().found, attempts = game().totalAttempts;
        app.send(E::press(7, at));
        app.send(E::release(7, at));
        app.wait(4.5f);
        const bool counted = game().found != found || game().totalAttempts != attempts;
        EXPECT_EQ(counted, c.counts) << (c.phone ? "on a phone" : "on a large display");
    }
}

}  // namespace
