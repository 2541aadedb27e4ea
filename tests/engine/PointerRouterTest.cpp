/*
 * Feeds pointer, wheel and key events to the router and checks what comes out on its two sides:
 * the Input the game polls and the PointerSink calls the interface hears. Events are pushed first
 * and take effect in frame(), which may hold some back for later frames so that the game can see a
 * press, a drag and a release one after another. Both sides are turned into short strings, so a
 * table of cases can state what each frame should show; the tests after the table check touches,
 * keys, forgetting and flooding directly.
 */
#include "engine/PointerRouter.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using platform::Key;
using platform::PointerEvent;
using platform::Vec3;
using E = PointerEvent;

// The interface's side, written down as it hears it: "d x,y", "m x,y", "u x,y", "c", "b".
struct HeardByInterface : platform::PointerSink {
    std::vector<std::string> heard;
    // At the default of 0 no press in the table is claimed, since its points all have a positive
    // x. The comparison is strict, so a press exactly on the limit is not taken.
    float takesLeftOf = 0;  // presses left of this x land on a control
    // A stream prints whole floats without a decimal part, which is why the expected texts can say
    // "100,200". The z is left out.
    static std::string at(Vec3 p) {
        std::ostringstream s;
        s << p.x << "," << p.y;
        return s.str();
    }
    bool down(Vec3 p) override {
        heard.push_back("d " + at(p));
        return p.x < takesLeftOf;
    }
    void move(Vec3 p) override { heard.push_back("m " + at(p)); }
    void up(Vec3 p) override { heard.push_back("u " + at(p)); }
    void cancel() override { heard.push_back("c"); }
    void back() override { heard.push_back("b"); }
    // Emptying the journal makes each comparison cover one frame alone, so a call that comes a
    // frame early or late fails in the frame where it happens.
    std::string take() {
        std::string out;
        for (const auto& h : heard) out += (out.empty() ? "" : " ") + h;
        heard.clear();
        return out;
    }
};

// The game's side of a frame: "D" went down, "H" held, "U" came up, "-" nothing, then the
// pointer's position and, with touches, "t" and their count.
std::string seenByGame(const platform::Input& in) {
    // The order of the questions matters if several hold at once: going down wins over coming up,
    // and either wins over being held. The touch count is added only when there is one, so a mouse
    // press reads "D 100,200" and a finger's "D 100,200 t1".
    std::string s = in.pointerDown() ? "D" : in.pointerUp() ? "U" : in.pointerHeld() ? "H" : "-";
    s += " " + HeardByInterface::at(in.pointerPosition());
    if (in.touchCount() > 0) s += " t" + std::to_string(in.touchCount());
    return s;
}

// An empty event list still runs a frame, which is how a case shows what the router had kept
// waiting.
struct Frame {
    std::vector<PointerEvent> events;  // pushed before the frame
    std::string game, ui;
};

// The frames of a case run in order on one router, so each depends on what the earlier ones left
// held or waiting.
struct Case {
    const char* name;
    std::vector<Frame> frames;
};

const Vec3 A{100, 200}, B{300, 400}, M{900, 50};

// In the wheel cases the game's position is the pinch's first touch. A notch at x 100 starts it at
// -100, half of a 400 pixel spread, and moves it to -150 for a spread of 500; another notch makes
// 600. One large turn inward counts as three notches, 400 - 300 = 100, which puts the touch at 50;
// the next stops at a spread of 20, at 90, so the two touches never meet. The interface hears
// nothing of a wheel pinch.
const std::vector<Case> kCases = {
    {"a press and its release inside one frame are seen on two frames",
     {{{E::press(E::kMouse, A), E::release(E::kMouse, A)}, "D 100,200", "d 100,200"},
      {{}, "U 100,200", "u 100,200"},
      {{}, "- 100,200", ""}}},
    {"two clicks inside one frame are two taps, one frame each way",
     {{{E::press(E::kMouse, A), E::release(E::kMouse, A), E::press(E::kMouse, B, 1), E::release(E::kMouse, B, 1)},
       "D 100,200", "d 100,200"},
      {{}, "U 100,200", "u 100,200"},
      {{}, "D 300,400", "d 300,400"},
      {{}, "U 300,400", "u 300,400"}}},
    {"a slow click and a drag",
     {{{E::press(E::kMouse, A)}, "D 100,200", "d 100,200"},
      {{E::move(E::kMouse, {150, 200}), E::move(E::kMouse, B)}, "H 300,400", "m 300,400"},
      {{E::release(E::kMouse, B)}, "U 300,400", "u 300,400"}}},
    {"a mouse drag inside one frame is held where it moved before it lifts",
     {{{E::press(E::kMouse, A), E::move(E::kMouse, {150, 200}), E::move(E::kMouse, B), E::release(E::kMouse, B)},
       "D 100,200", "d 100,200"},
      {{}, "H 300,400", "m 300,400"},
      {{}, "U 300,400", "u 300,400"},
      {{}, "- 300,400", ""}}},
    {"a finger's drag inside one frame is held where it moved before it lifts",
     {{{E::press(7, A), E::move(7, B), E::release(7, B)}, "D 100,200 t1", "d 100,200"},
      {{}, "H 300,400 t1", "m 300,400"},
      {{}, "U 300,400", "u 300,400"}}},
    {"a release right after a move in a later frame waits for the game to see the move held",
     {{{E::press(E::kMouse, A)}, "D 100,200", "d 100,200"},
      {{E::move(E::kMouse, B), E::release(E::kMouse, B)}, "H 300,400", "m 300,400"},
      {{}, "U 300,400", "u 300,400"}}},
    {"a finger tapping inside one frame lifts where it was, however the mouse lies",
     {{{E::move(E::kMouse, M)}, "- 900,50", ""},
      {{E::press(7, A), E::release(7, A)}, "D 100,200 t1", "d 100,200"},
      {{}, "U 100,200", "u 100,200"},
      {{}, "- 100,200", ""}}},
    {"a finger lifting while the mouse is elsewhere: the mouse's moves are not the pointer",
     {{{E::press(3, A)}, "D 100,200 t1", "d 100,200"},
      {{E::move(E::kMouse, M), E::move(3, B)}, "H 300,400 t1", "m 300,400"},
      {{E::release(3, B), E::move(E::kMouse, M)}, "U 300,400", "u 300,400"},
      {{E::move(E::kMouse, M)}, "- 900,50", ""}}},
    {"a second finger landing and lifting makes a pinch that presses nothing",
     {{{E::press(1, A)}, "D 100,200 t1", "d 100,200"},
      {{E::press(2, B)}, "H 100,200 t2", "c"},
      {{E::move(2, {350, 400}), E::release(2, {350, 400})}, "H 100,200 t1", ""},
      {{E::release(1, A)}, "U 100,200", ""}}},
    {"a second finger landing and lifting inside one frame is still seen",
     {{{E::press(1, A)}, "D 100,200 t1", "d 100,200"},
      {{E::press(2, B), E::release(2, B)}, "H 100,200 t2", "c"},
      {{}, "H 100,200 t1", ""}}},
    {"mouse copies of touches are not a second pointer",
     {{{E::press(1, A), [] { auto e = E::press(E::kMouse, A); e.touchCopy = true; return e; }()}, "D 100,200 t1",
       "d 100,200"},
      {{E::release(1, A), [] { auto e = E::release(E::kMouse, A); e.touchCopy = true; return e; }()}, "U 100,200",
       "u 100,200"},
      {{}, "- 100,200", ""}}},
    {"a cancelled touch ends without a tap",
     {{{E::press(4, A)}, "D 100,200 t1", "d 100,200"},
      {{E::cancel(4, A)}, "- 100,200", "c"},
      {{}, "- 100,200", ""}}},
    {"a cancelled touch that went down in the same frame is seen down first",
     {{{E::press(4, A), E::cancel(4, A)}, "D 100,200 t1", "d 100,200"},
      {{}, "- 100,200", "c"}}},
    {"a wheel notch is a pinch about the pointer: down, spread, lift",
     {{{E::wheel(A, 1)}, "D -100,200 t2", ""},
      {{}, "H -150,200 t2", ""},
      {{}, "U -150,200", ""},
      {{}, "- -150,200", ""}}},
    {"wheel steps during a wheel pinch spread it further before it lifts",
     {{{E::wheel(A, 1)}, "D -100,200 t2", ""},
      {{E::wheel(B, 1)}, "H -150,200 t2", ""},
      {{}, "H -200,200 t2", ""},
      {{}, "U -200,200", ""}}},
    {"wheel steps during a finger pinch are ignored; the pinch lifts where its last finger did",
     {{{E::press(1, A), E::press(2, B)}, "D 100,200 t2", "d 100,200 c"},
      {{E::wheel(A, 3)}, "H 100,200 t2", ""},
      {{E::release(1, A), E::release(2, B)}, "U 300,400", ""},
      {{}, "- 300,400", ""}}},
    {"a page-sized wheel turn zooms three notches, and the pinch never closes up",
     {{{E::wheel(A, -40), E::wheel(A, -40)}, "D -100,200 t2", ""},
      {{}, "H 50,200 t2", ""},
      {{}, "H 90,200 t2", ""},
      {{}, "U 90,200", ""}}},
    {"a trackpad pinch zooms as the wheel does",
     {{{E::pinch(A, -0.1f)}, "D -100,200 t2", ""},
      {{}, "H -50,200 t2", ""},
      {{}, "U -50,200", ""}}},
    {"a press during a wheel pinch waits until the pinch has lifted",
     {{{E::wheel(A, 1)}, "D -100,200 t2", ""},
      {{E::press(E::kMouse, B), E::release(E::kMouse, B)}, "H -150,200 t2", ""},
      {{}, "U -150,200", ""},
      {{}, "D 300,400", "d 300,400"},
      {{}, "U 300,400", "u 300,400"}}},
    {"a double-click presses the interface twice but is one tap for the game",
     {{{E::press(E::kMouse, A), E::release(E::kMouse, A),
        [] { auto e = E::press(E::kMouse, A); e.clicks = 2; return e; }(), E::release(E::kMouse, A)},
       "D 100,200", "d 100,200"},
      {{}, "U 100,200", "u 100,200"},
      {{}, "- 100,200", "d 100,200"},
      {{}, "- 100,200", "u 100,200"},
      {{E::press(E::kMouse, A)}, "D 100,200", "d 100,200"}}},
    {"a finger takes over from a held mouse, which clicks nothing",
     {{{E::press(E::kMouse, A)}, "D 100,200", "d 100,200"},
      {{E::press(5, B)}, "H 300,400 t1", "c d 300,400"},
      {{E::release(E::kMouse, A), E::release(5, B)}, "U 300,400", "u 300,400"}}},
    {"the back key reaches the interface; releases of nothing held mean nothing",
     {{{E::keyDown(Key::Back), E::release(E::kMouse, A), E::release(9, A), E::move(9, B)}, "- 0,0", "b"}}},
};

TEST(PointerRouter, EachCaseFrameByFrame) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // Fresh objects for each case, so a press left held at the end of one cannot leak into the
        // next.
        platform::PointerRouter router;
        platform::Input input;
        HeardByInterface ui;
        for (size_t i = 0; i < c.frames.size(); ++i) {
            SCOPED_TRACE("frame " + std::to_string(i + 1));
            for (const auto& e : c.frames[i].events) router.push(e);
            router.frame(input, ui, {1334, 750});
            EXPECT_EQ(seenByGame(input), c.frames[i].game);
            EXPECT_EQ(ui.take(), c.frames[i].ui);
        }
    }
}

// The game learns whether the interface took a press, from the press to its release, and a press
// the interface did not take is the picture's again: by mouse and by finger.
TEST(PointerRouter, APressTheInterfaceTookIsMarkedForTheGameUntilTheNextPress) {
    // The cast gives both ids one type, which a braced list in a range-for needs.
    for (const int64_t id : {E::kMouse, int64_t(7)}) {
        SCOPED_TRACE(id);
        platform::PointerRouter router;
        platform::Input input;
        HeardByInterface ui;
        ui.takesLeftOf = 200;
        // With the limit at 200, A at x 100 is on a control and B at 300 is not. The last step
        // releases at B and is still marked taken, because the press decides and not the place of
        // the release.
        const std::vector<std::pair<PointerEvent, bool>> steps = {
            {E::press(id, A), true}, {E::release(id, A), true}, {E::press(id, B), false},
            {E::release(id, B), false}, {E::press(id, A), true}, {E::release(id, B), true},
        };
        for (const auto& [event, taken] : steps) {
            router.push(event);
            router.frame(input, ui, {1334, 750});
            EXPECT_EQ(input.pressOnInterface(), taken) << seenByGame(input);
        }
    }
}

TEST(PointerRouter, TouchesMoveInTheOrderTheyWentDownWithTheirMovement) {
    platform::PointerRouter router;
    platform::Input input;
    HeardByInterface ui;
    router.push(E::press(10, A));
    router.push(E::press(20, B));
    router.frame(input, ui, {});
    // The later finger moves first, yet touch 0 must remain the finger that went down first. The
    // deltas are 90 - 100 = -10 and 310 - 300 = 10.
    router.push(E::move(20, {310, 400}));
    router.push(E::move(10, {90, 200}));
    router.frame(input, ui, {});
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.touch(0).position, (Vec3{90, 200}));
    EXPECT_EQ(input.touch(0).deltaPosition, (Vec3{-10, 0}));
    EXPECT_EQ(input.touch(1).deltaPosition, (Vec3{10, 0}));
}

TEST(PointerRouter, ZoomKeysPinchAboutTheCentreAndPanKeysHoldADirection) {
    platform::PointerRouter router;
    platform::Input input;
    HeardByInterface ui;
    router.push(E::keyDown(Key::ZoomOut));
    router.push(E::keyDown(Key::PanLeft));
    router.push(E::keyDown(Key::PanUp));
    router.frame(input, ui, {1000, 600});
    EXPECT_EQ(input.keyPan(), (Vec3{-1, 1}));
    ASSERT_EQ(input.touchCount(), 2);
    // The first frame only puts the two touches down; the second shows the zoom. One step outward
    // narrows the spread from 400 to 300, about the screen's centre at y 300.
    router.frame(input, ui, {1000, 600});
    EXPECT_EQ(input.touch(1).position.x - input.touch(0).position.x, 300);
    EXPECT_EQ(input.touch(0).position.y, 300);
    // Pan keys last until their own release, so lifting one leaves the other's direction in place.
    router.push(E::keyUp(Key::PanUp));
    router.frame(input, ui, {1000, 600});
    EXPECT_EQ(input.keyPan(), (Vec3{-1, 0}));
}

TEST(PointerRouter, ForgettingDropsPressesWithoutATap) {
    platform::PointerRouter router;
    platform::Input input;
    HeardByInterface ui;
    router.push(E::press(1, A));
    router.frame(input, ui, {});
    router.push(E::release(1, A));
    // The release is still waiting here. Forgetting drops it together with the held touch, so the
    // next frame shows neither a "U" nor a touch count, while the last position stays.
    router.forget(input);
    router.frame(input, ui, {});
    EXPECT_EQ(seenByGame(input), "- 100,200");
    EXPECT_FALSE(router.busy());
}

TEST(PointerRouter, AFloodOfMovesIsBoundedButPressesAreKept) {
    platform::PointerRouter router;
    platform::Input input;
    HeardByInterface ui;
    // Two moves a turn make four times the limit. Alternating between two fingers keeps the flood
    // from being one run of a single pointer's moves.
    for (size_t i = 0; i < platform::PointerRouter::kMostWaiting * 2; ++i) {
        router.push(E::move(1, A));
        router.push(E::move(2, B));
    }
    // Pushed last, when the limit is long passed, and it must still get through. The moves belong
    // to fingers that never went down, so they show the game nothing and do not delay the press to
    // a later frame.
    router.push(E::press(E::kMouse, A));
    EXPECT_GT(router.takeDropped(), 0u);
    router.frame(input, ui, {});
    EXPECT_EQ(seenByGame(input), "D 100,200");
}

}  // namespace
