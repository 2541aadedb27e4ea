/*
 * Collects browser mouse, touch, wheel and visibility events through Emscripten callbacks and
 * hands the input to the game once a frame. The callbacks run between frames and only update
 * state, apart from visibility, which is reported at once; applyTo then drains the pointer events
 * into the interface and publishes the mouse and touches to the engine. Presses too short for any
 * frame to see are held over for one. fitCanvas sets the ratio and height that positions are
 * converted with, so it must run before events are to land correctly.
 */
#include "platform/web/PageEvents.h"

#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"

namespace platform::web {

// Static functions with the signatures Emscripten expects; each gets its PageEvents back from the
// data pointer given at registration.
struct PageEventHandlers {
    static EM_BOOL mouse(int type, const EmscriptenMouseEvent* e, void* data) {
        auto& p = *static_cast<PageEvents*>(data);
        p.mouse_ = p.toScreen(e->targetX, e->targetY);
        if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) p.primary(PageEvents::Press::Move, p.mouse_);
        // Browsers report button 0 on a plain move as well, so the type has to be checked along
        // with the button.
        if (e->button == 0 && type != EMSCRIPTEN_EVENT_MOUSEMOVE)
            p.primary(type == EMSCRIPTEN_EVENT_MOUSEDOWN ? PageEvents::Press::Down : PageEvents::Press::Up, p.mouse_);
        if (e->button == 0) {
            if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) {
                p.mouseHeld_ = true;
                // Stays true until applyTo has shown the press to the engine. A new press also
                // calls off a release still waiting from the one before.
                p.mouseUnseen_ = true;
                p.mouseReleaseLater_ = false;
            }
            // A click that went down and up between two frames is held for one frame, so the game
            // sees it.
            if (type == EMSCRIPTEN_EVENT_MOUSEUP) {
                if (p.mouseUnseen_)
                    p.mouseReleaseLater_ = true;
                else
                    p.mouseHeld_ = false;
            }
        }
        return EM_TRUE;
    }

    // A press that leaves the canvas and is let go outside still ends.
    static EM_BOOL mouseLeftPage(int, const EmscriptenMouseEvent* e, void* data) {
        auto& p = *static_cast<PageEvents*>(data);
        // The buttons field holds what is down now, with bit 0 for the primary button, whereas
        // button names the one that changed.
        if (!(e->buttons & 1) && p.mouseHeld_ && !p.mouseUnseen_) {
            p.mouseHeld_ = false;
            p.primary(PageEvents::Press::Cancel, p.mouse_);
        }
        return EM_FALSE;
    }

    static EM_BOOL touch(int type, const EmscriptenTouchEvent* e, void* data) {
        auto& p = *static_cast<PageEvents*>(data);
        for (int i = 0; i < e->numTouches; ++i) {
            const EmscriptenTouchPoint& t = e->touches[i];
            // The event lists the other fingers on the page too; only those that changed are
            // handled.
            if (!t.isChanged) continue;
            auto it = std::find_if(p.touches_.begin(), p.touches_.end(),
                                   [&](const PageEvents::TouchPoint& k) { return k.id == t.identifier; });
            const bool ends = type == EMSCRIPTEN_EVENT_TOUCHEND || type == EMSCRIPTEN_EVENT_TOUCHCANCEL;
            const Vec3 at = p.toScreen(t.targetX, t.targetY);
            // Worked out before any erase below, and checked against the end because begin equals
            // end in an empty list.
            const bool first = it == p.touches_.begin() && it != p.touches_.end();
            // The first finger presses the interface; a second one makes a pinch that presses nothing.
            if (first && ends)
                p.primary(type == EMSCRIPTEN_EVENT_TOUCHEND ? PageEvents::Press::Up : PageEvents::Press::Cancel, at);
            else if (first)
                p.primary(PageEvents::Press::Move, at);
            else if (it == p.touches_.end() && !ends)
                p.primary(p.touches_.empty() ? PageEvents::Press::Down : PageEvents::Press::Cancel, at);
            if (ends) {
                // The end of a touch that is not in the list, for instance after forget(), has
                // nothing to release.
                if (it == p.touches_.end()) continue;
                // Like a quick click, a touch no frame has seen stays down for one frame.
                if (it->seen)
                    p.touches_.erase(it);
                else
                    it->ended = true;
            } else if (it != p.touches_.end()) {
                it->position = at;
            } else {
                // New touches go to the back, so the front one stays the finger that presses the
                // interface.
                p.touches_.push_back({t.identifier, at, false, false});
            }
        }
        // Handled here: no page scroll or zoom, and no mouse events made up from the touches.
        return EM_TRUE;
    }

    static EM_BOOL wheel(int, const EmscriptenWheelEvent* e, void* data) {
        auto& p = *static_cast<PageEvents*>(data);
        // Lines and pages become pixels at the sizes browsers use for them.
        double scale = 1;
        // Three lines, for example, count as 120 pixels.
        if (e->deltaMode == DOM_DELTA_LINE) scale = 40;
        if (e->deltaMode == DOM_DELTA_PAGE) scale = 800;
        const Vec3 at = p.toScreen(e->mouse.targetX, e->mouse.targetY);
        p.wheel_.turn(float(e->deltaY * scale), at);
        return EM_TRUE;
    }

    static EM_BOOL visibility(int, const EmscriptenVisibilityChangeEvent* e, void* data) {
        auto& p = *static_cast<PageEvents*>(data);
        p.hidden_ = e->hidden != 0;
        // Called straight away instead of from applyTo, because browsers stop animation frames
        // while a page is hidden.
        if (p.onVisibility) p.onVisibility(p.hidden_);
        return EM_FALSE;
    }
};

// Registers this as the callbacks' data, so the object must stay at the same address until it is
// destroyed.
PageEvents::PageEvents(const char* canvas) : canvas_(canvas) {
    using H = PageEventHandlers;
    emscripten_set_mousedown_callback(canvas_, this, EM_TRUE, H::mouse);
    emscripten_set_mousemove_callback(canvas_, this, EM_TRUE, H::mouse);
    emscripten_set_mouseup_callback(canvas_, this, EM_TRUE, H::mouse);
    emscripten_set_mouseleave_callback(canvas_, this, EM_TRUE, H::mouseLeftPage);
    emscripten_set_touchstart_callback(canvas_, this, EM_TRUE, H::touch);
    emscripten_set_touchmove_callback(canvas_, this, EM_TRUE, H::touch);
    emscripten_set_touchend_callback(canvas_, this, EM_TRUE, H::touch);
    emscripten_set_touchcancel_callback(canvas_, this, EM_TRUE, H::touch);
    emscripten_set_wheel_callback(canvas_, this, EM_TRUE, H::wheel);
    emscripten_set_visibilitychange_callback(this, EM_TRUE, H::visibility);
    // The event fires only on a change, so a page that was opened in a hidden tab has to be asked
    // for its state.
    EmscriptenVisibilityChangeEvent state;
    if (emscripten_get_visibility_status(&state) == EMSCRIPTEN_RESULT_SUCCESS) hidden_ = state.hidden != 0;
}

PageEvents::~PageEvents() {
    // Removes every HTML5 listener set through Emscripten, including any set elsewhere, so no
    // callback can reach the destroyed object.
    emscripten_html5_remove_all_event_listeners();
}

// Matches the canvas's drawing buffer to its size on the page in device pixels and returns whether
// it had to change. A canvas of 400 by 300 CSS pixels at ratio 2 gets a buffer of 800 by 600.
// Width and height are filled in either way.
bool PageEvents::fitCanvas(int& width, int& height) {
    double cssWidth = 0, cssHeight = 0;
    emscripten_get_element_css_size(canvas_, &cssWidth, &cssHeight);
    pixelRatio_ = std::max(emscripten_get_device_pixel_ratio(), 0.5);
    // A collapsed canvas still gets a buffer of at least 1 by 1.
    const int w = std::max(1, int(std::lround(cssWidth * pixelRatio_)));
    const int h = std::max(1, int(std::lround(cssHeight * pixelRatio_)));
    int oldW = 0, oldH = 0;
    emscripten_get_canvas_element_size(canvas_, &oldW, &oldH);
    // Kept for toScreen(), which measures y from the bottom.
    height_ = h;
    width = w;
    height = h;
    // Setting a canvas's size clears it even when the size is the same, so that is done only on a
    // real change.
    if (w == oldW && h == oldH) return false;
    emscripten_set_canvas_element_size(canvas_, w, h);
    return true;
}

// CSS pixels with y down become device pixels with y up: at ratio 2 and height 600, a y of 100
// gives 600 - 200 = 400.
Vec3 PageEvents::toScreen(double cssX, double cssY) const {
    return {float(cssX * pixelRatio_), float(height_ - cssY * pixelRatio_), 0};
}

// Drops presses, touches and waiting releases. The last mouse position is kept, as the pointer is
// still there.
void PageEvents::forget() {
    pointer_.clear();
    touches_.clear();
    mouseHeld_ = mouseUnseen_ = mouseReleaseLater_ = false;
}

void PageEvents::applyTo(Engine& engine, UiInput& ui) {
    // Replayed in the order they came, so a press and release within one frame both reach the
    // interface.
    for (const auto& e : pointer_) {
        switch (e.press) {
            case Press::Down: ui.down(engine, e.position); break;
            case Press::Move: ui.move(engine, e.position); break;
            case Press::Up: ui.up(engine, e.position); break;
            case Press::Cancel: ui.cancel(); break;
        }
    }
    pointer_.clear();
    Input& input = engine.input;
    // Published before the waiting release is applied. For a click that fell between two frames,
    // this frame reports the button held and the next reports it up.
    input.setMouse(mouseHeld_, mouse_);
    mouseUnseen_ = false;
    if (mouseReleaseLater_) {
        mouseHeld_ = false;
        mouseReleaseLater_ = false;
    }
    if (!touches_.empty()) {
        std::vector<Vec3> positions;
        for (auto& t : touches_) {
            positions.push_back(t.position);
            // From now on the touch may be erased as soon as it ends; until now its end was only
            // marked.
            t.seen = true;
        }
        input.setTouches(std::move(positions));
        // Runs after the positions were handed over, so a short tap has had its one frame.
        std::erase_if(touches_, [](const TouchPoint& t) { return t.ended; });
    } else {
        // The wheel's own touches play only while no real finger is down, so the two never mix.
        input.setTouches(wheel_.nextFrame());
    }
}

}  // namespace platform::web
