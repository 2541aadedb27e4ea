/*
 * Turns queued pointer and key events into one Input::Frame per frame, passing presses to the
 * interface on the way. push() collects events; frame() applies them in order until one has to
 * wait, then publishes. The waiting keeps a quick press, move and release from collapsing into a
 * single frame. Wheel notches and trackpad pinches become two made-up fingers whose spread changes
 * over several frames.
 */
#include "engine/PointerRouter.h"

#include <algorithm>
#include <utility>

namespace platform {

namespace {
constexpr float kLift = -1;  // a wheel pinch's last frame: its fingers lift
// Ids of a wheel pinch's two fingers, apart from the mouse and any real finger the shells report.
constexpr int64_t kWheelFingers[2] = {-2, -3};

bool changesPress(PointerEvent::Kind k) {
    using K = PointerEvent::Kind;
    return k == K::Press || k == K::Release || k == K::Cancel;
}
}  // namespace

void PointerRouter::push(const PointerEvent& event) {
    using K = PointerEvent::Kind;
    // Moves of one pointer in a row: only where it got to matters.
    if (event.kind == K::Move && !waiting_.empty() && waiting_.back().kind == K::Move && waiting_.back().id == event.id) {
        waiting_.back() = event;
        return;
    }
    // A full queue refuses moves, wheel, pinch and key-down events. Presses, releases, cancels and
    // key-ups still enter, since losing a release would leave a pointer or pan key held.
    if (waiting_.size() >= kMostWaiting && !changesPress(event.kind) && event.kind != K::KeyUp) {
        ++dropped_;
        return;
    }
    waiting_.push_back(event);
}

size_t PointerRouter::takeDropped() { return std::exchange(dropped_, 0); }

std::vector<PointerRouter::Finger>::iterator PointerRouter::finger(int64_t id) {
    return std::find_if(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.id == id; });
}

// uiTook_ is not cleared on release, so it goes on answering for the latest press, also in the
// frame that lifts.
void PointerRouter::uiDown(int64_t id, Vec3 at, PointerSink& ui) {
    uiPressed_ = true;
    uiPointer_ = id;
    uiTook_ = ui.down(at);
}

void PointerRouter::uiCancel(PointerSink& ui) {
    if (!std::exchange(uiPressed_, false)) return;
    ui.cancel();
}

// The interface's press ends with its own pointer: a click where it lifted, or nothing.
void PointerRouter::uiEnd(const PointerEvent& e, PointerSink& ui) {
    if (!uiPressed_ || uiPointer_ != e.id) return;
    uiPressed_ = false;
    if (e.kind == PointerEvent::Kind::Cancel)
        ui.cancel();
    else
        ui.up(e.position);
}

// primaryChanged_ makes a following mouse move or release wait, so the game sees the press at its
// own position.
void PointerRouter::primaryPress(Vec3 at) {
    primaryHeld_ = true;
    primaryChanged_ = true;
    position_ = at;
}

void PointerRouter::primaryRelease(Vec3 at) {
    primaryHeld_ = false;
    primaryChanged_ = true;
    position_ = at;
}

// position_ stays where it was, and cancelled_ keeps frame() from reporting an up, which a tap
// test could answer.
void PointerRouter::primaryCancel() {
    primaryHeld_ = false;
    primaryChanged_ = true;
    cancelled_ = true;
}

void PointerRouter::wheel(Vec3 at, float notches) {
    // Zooming while a pointer is down would mix the wheel's fingers with a real press.
    if (notches == 0 || primaryHeld_ || mouseHeld_ || !fingers_.empty()) return;
    notches = std::clamp(notches, -kMostNotches, kMostNotches);
    if (spreads_.empty()) {
        pinchCentre_ = at;
        // The queue holds one spread per frame and ends in the lift. Two events of one notch in,
        // arriving together, give start, start plus one step, start plus two steps, lift, played
        // over four frames.
        spreads_ = {kPinchStart, kLift};
    }
    // One more spread before the lift, from wherever the pinch has got to.
    const float from = spreads_.size() >= 2 ? spreads_[spreads_.size() - 2] : kPinchStart;
    spreads_.insert(spreads_.end() - 1, std::max(kSmallestSpread, from + notches * kPixelsPerNotch));
}

// Returns true when the event is used up. Only pointer events can wait; a wheel event during a
// press is lost rather than delayed.
bool PointerRouter::apply(const PointerEvent& e, PointerSink& ui, Screen screen) {
    using K = PointerEvent::Kind;
    switch (e.kind) {
        case K::Wheel: wheel(e.position, e.amount); return true;
        case K::Pinch: wheel(e.position, e.amount * kNotchesPerDiagonal); return true;
        case K::KeyDown:
            switch (e.key) {
                case Key::Back: ui.back(); break;
                case Key::ZoomIn:
                case Key::ZoomOut:
                    wheel({float(screen.width) / 2, float(screen.height) / 2, 0}, e.key == Key::ZoomIn ? 1.f : -1.f);
                    break;
                default: panKeys_.insert(e.key); break;
            }
            return true;
        case K::KeyUp: panKeys_.erase(e.key); return true;
        default: return pointerEvent(e, ui);
    }
}

// Returns false when the event must wait for the next frame; an event that means nothing is used up.
bool PointerRouter::pointerEvent(const PointerEvent& e, PointerSink& ui) {
    using K = PointerEvent::Kind;
    if (e.touchCopy) return true;
    // A pointer whose press or release was applied this frame has its next event put off to the
    // next frame.
    const bool changedThisFrame = changedIds_.count(e.id) > 0;
    if (e.id == PointerEvent::kMouse) {
        // While a finger is down the fingers own the pointer.
        if (!fingers_.empty()) return true;
        switch (e.kind) {
            case K::Press: {
                if (mouseHeld_) return true;
                // A press also waits until a lift of the primary pointer has been published, since
                // both in one frame would look like an unbroken hold, and until a wheel pinch has
                // finished.
                if (changedThisFrame || (!primaryHeld_ && primaryChanged_) || !spreads_.empty()) return false;
                mouseHeld_ = true;
                mouse_ = e.position;
                changedIds_.insert(e.id);
                uiDown(e.id, e.position, ui);
                // The second press of a double-click goes to the interface alone; until it ends,
                // the mouse changes neither the game's position nor its held state.
                mouseUnseenByGame_ = e.clicks >= 2;
                if (!mouseUnseenByGame_) primaryPress(e.position);
                return true;
            }
            case K::Move:
                // The frame a pointer went down or up keeps where it did.
                if (changedThisFrame || primaryChanged_) return false;
                mouse_ = e.position;
                if (!mouseUnseenByGame_) {
                    // Makes a following release wait a frame, so the game sees the drag's last
                    // position while still held.
                    if (mouseHeld_ && !(e.position == position_)) primaryMoved_ = true;
                    position_ = e.position;
                }
                if (uiPressed_ && uiPointer_ == e.id) ui.move(e.position);
                return true;
            case K::Release:
            case K::Cancel: {
                if (!mouseHeld_) return true;
                // Press, move to a new spot and release queued together take three frames: down,
                // held at the new spot, then up.
                if (changedThisFrame || (!mouseUnseenByGame_ && (primaryChanged_ || primaryMoved_))) return false;
                mouseHeld_ = false;
                mouse_ = e.position;
                changedIds_.insert(e.id);
                const bool seen = !std::exchange(mouseUnseenByGame_, false);
                uiEnd(e, ui);
                if (e.kind == K::Cancel) {
                    if (seen) primaryCancel();
                    return true;
                }
                if (seen) primaryRelease(e.position);
                return true;
            }
            default: return true;
        }
    }

    auto it = finger(e.id);
    switch (e.kind) {
        case K::Press: {
            if (it != fingers_.end()) return true;
            if (changedThisFrame || (!primaryHeld_ && primaryChanged_) || !spreads_.empty()) return false;
            changedIds_.insert(e.id);
            if (mouseHeld_) {
                // A finger takes over from a mouse press, which ends without a click.
                mouseHeld_ = mouseUnseenByGame_ = false;
                uiCancel(ui);
            }
            fingers_.push_back({e.id, e.position});
            if (fingers_.size() == 1) {
                uiDown(e.id, e.position, ui);
                // After a mouse press the game saw, the pointer is still held, so the finger
                // continues it with no second down.
                if (!primaryHeld_) primaryPress(e.position);
                position_ = e.position;
            } else {
                uiCancel(ui);  // two fingers pinch; they press nothing
            }
            return true;
        }
        case K::Move:
            if (it == fingers_.end()) return true;
            if (changedThisFrame) return false;
            // With more fingers down a lift does not end the primary press, so only a lone
            // finger's movement has to hold back its release.
            if (fingers_.size() == 1 && !(e.position == it->position)) primaryMoved_ = true;
            it->position = e.position;
            if (uiPressed_ && uiPointer_ == e.id) ui.move(e.position);
            return true;
        case K::Release:
        case K::Cancel: {
            if (it == fingers_.end()) return true;
            const bool last = fingers_.size() == 1;
            if (changedThisFrame || (last && (primaryChanged_ || primaryMoved_))) return false;
            changedIds_.insert(e.id);
            fingers_.erase(it);
            uiEnd(e, ui);
            if (e.kind == K::Cancel) {
                if (last) primaryCancel();
            } else {
                if (last) primaryRelease(e.position);
            }
            return true;
        }
        default: return true;
    }
}

// Takes one step of the wheel pinch from the queue, so it must run once a frame. Real fingers come
// first and hold the pinch back.
std::vector<Touch> PointerRouter::touches() {
    std::vector<Finger> now = fingers_;
    if (now.empty() && !spreads_.empty()) {
        const float d = spreads_.front();
        spreads_.pop_front();
        if (d != kLift) {
            // Centre x 400 and spread 100 put the fingers at 350 and 450.
            now.push_back({kWheelFingers[0], {pinchCentre_.x - d / 2, pinchCentre_.y, 0}});
            now.push_back({kWheelFingers[1], {pinchCentre_.x + d / 2, pinchCentre_.y, 0}});
        }
    }
    std::vector<Touch> out;
    for (const Finger& f : now) {
        auto before = std::find_if(published_.begin(), published_.end(), [&](const Finger& p) { return p.id == f.id; });
        // A finger not in the last published frame has no movement yet.
        out.push_back({f.position, before == published_.end() ? Vec3{} : f.position - before->position});
    }
    published_ = std::move(now);
    return out;
}

void PointerRouter::frame(Input& input, PointerSink& ui, Screen screen) {
    changedIds_.clear();
    primaryChanged_ = primaryMoved_ = cancelled_ = false;
    while (!waiting_.empty() && apply(waiting_.front(), ui, screen)) waiting_.pop_front();

    Input::Frame f;
    f.touches = touches();
    if (!f.touches.empty()) position_ = f.touches[0].position;
    f.held = primaryHeld_ || !f.touches.empty();
    // Down and up come from comparing with the last published frame, so a made-up pinch gives them
    // too.
    f.down = f.held && !wasHeld_;
    f.up = !f.held && wasHeld_ && !cancelled_;
    f.position = position_;
    f.onInterface = uiTook_;
    // Opposite keys held together add up to 0 on their axis.
    for (Key k : panKeys_) {
        if (k == Key::PanLeft) f.keyPan.x -= 1;
        if (k == Key::PanRight) f.keyPan.x += 1;
        if (k == Key::PanDown) f.keyPan.y -= 1;
        if (k == Key::PanUp) f.keyPan.y += 1;
    }
    wasHeld_ = f.held;
    input.publish(std::move(f));
}

// Drops everything held or queued and publishes an idle frame at the last position. With wasHeld_
// cleared the next frame reports no up, and the interface gets no call from here.
void PointerRouter::forget(Input& input) {
    waiting_.clear();
    fingers_.clear();
    published_.clear();
    spreads_.clear();
    panKeys_.clear();
    mouseHeld_ = mouseUnseenByGame_ = primaryHeld_ = wasHeld_ = uiPressed_ = uiTook_ = false;
    Input::Frame f;
    f.position = position_;
    input.publish(std::move(f));
}

}  // namespace platform
