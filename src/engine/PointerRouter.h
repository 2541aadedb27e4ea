#pragma once
#include <cstdint>
#include <deque>
#include <set>
#include <vector>

#include "engine/Input.h"
#include "engine/PointerEvent.h"
#include "engine/Screen.h"

namespace platform {

// What the interface hears of the pointer: the primary pointer's press, moves and release, a press
// forgotten without a click, and the back key. A press answers whether the interface took it.
class PointerSink {
public:
    virtual ~PointerSink() = default;
    virtual bool down(Vec3 position) = 0;
    virtual void move(Vec3 position) = 0;
    virtual void up(Vec3 position) = 0;
    virtual void cancel() = 0;
    virtual void back() = 0;
};

// The one pointer path every backend feeds. Shells push plain events as they come; once a frame the
// router hands the interface what happened and publishes the frame's input to the game. Its rules:
// - The mouse is the primary pointer while no finger is down. The first finger presses; a second one
//   makes a pinch that presses nothing. Mouse events the system copies from touches are dropped.
// - Each pointer goes down or up at most once a frame, and the primary pointer changes at most once:
//   what comes after waits for the next frame, so a press and its release inside one frame are seen
//   on two frames, however fast the click or slow the frame.
// - A release waits a frame after the press's pointer moved: the game sees the press held where it
//   moved to, so a drag however fast (press, moves and release in one frame) pans and never taps.
// - On the frame a pointer lifts, its position is where it lifted.
// - A cancelled press ends without a release: nothing is tapped.
// - The wheel, a trackpad's pinch and the zoom keys play as a two-finger pinch about the pointer,
//   while no pointer is down; a press waits until such a pinch has lifted.
// - The later presses of a double-click (as the system counts clicks) reach the interface only:
//   the game does not see a second tap on what the first one found.
// - A press the interface took (a button, a popup's shade) is marked so for the game until the next
//   press: the picture under it is not tapped.
class PointerRouter {
public:
    // Wheel-as-pinch: the pinch's fingers start this far apart and spread by so much a notch.
    static constexpr float kPinchStart = 400;
    static constexpr float kPixelsPerNotch = 100;
    static constexpr float kSmallestSpread = 20;
    // One wheel event zooms at most this many notches (a page-sized turn would leap).
    static constexpr float kMostNotches = 3;
    // Notches a trackpad pinch makes for a change of one screen diagonal.
    static constexpr float kNotchesPerDiagonal = 10;
    // Events waiting beyond this many are dropped (and said so): a stalled game does not hoard them.
    static constexpr size_t kMostWaiting = 1024;

    void push(const PointerEvent& event);
    // Before the interface's update and the engine's frame.
    void frame(Input& input, PointerSink& ui, Screen screen);
    // Forgets waiting events and every press (the app left, or the scene was rebuilt).
    void forget(Input& input);
    // Events wait or a wheel pinch is still playing.
    bool busy() const { return !waiting_.empty() || !spreads_.empty(); }
    // Events dropped since the last call because too many waited.
    size_t takeDropped();

private:
    struct Finger {
        int64_t id;
        Vec3 position;
    };
    bool apply(const PointerEvent& e, PointerSink& ui, Screen screen);
    bool pointerEvent(const PointerEvent& e, PointerSink& ui);
    void uiDown(int64_t id, Vec3 at, PointerSink& ui);
    void uiCancel(PointerSink& ui);
    void uiEnd(const PointerEvent& e, PointerSink& ui);
    void primaryPress(Vec3 at);
    void primaryRelease(Vec3 at);
    void primaryCancel();
    void wheel(Vec3 at, float notches);
    std::vector<Touch> touches();
    std::vector<Finger>::iterator finger(int64_t id);

    std::deque<PointerEvent> waiting_;
    size_t dropped_ = 0;

    // Changes this frame, for the once-a-frame rule.
    std::set<int64_t> changedIds_;
    bool primaryChanged_ = false;
    bool primaryMoved_ = false;  // the press's pointer moved this frame

    bool uiPressed_ = false, uiTook_ = false;
    int64_t uiPointer_ = 0;  // whose press the interface holds
    bool mouseHeld_ = false, mouseUnseenByGame_ = false;
    Vec3 mouse_;
    std::vector<Finger> fingers_;  // in the order they went down
    bool primaryHeld_ = false, cancelled_ = false, wasHeld_ = false;
    Vec3 position_;

    // A wheel pinch: the fingers' spread for each coming frame; a negative one lifts them.
    std::deque<float> spreads_;
    Vec3 pinchCentre_;
    std::vector<Finger> published_;  // last frame's touches, for their movement
    std::set<Key> panKeys_;
};

}  // namespace platform
