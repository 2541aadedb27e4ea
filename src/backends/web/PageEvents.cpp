/*
 * Emscripten calls the static handlers with the PageEvents object as user data; they turn browser
 * events into PointerEvents and append them to events_, which take() hands over and leaves empty.
 * Positions go through toScreen(), which uses the pixel ratio and buffer height last stored by
 * fitCanvas(), so that must have run before the first position is right and must run again when
 * the layout changes. Visibility bypasses the queue and goes straight to onVisibility.
 */
#include "backends/web/PageEvents.h"

#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <utility>

namespace platform::web {

namespace {
// A desktop's usual double-click time, and how far apart its two presses may be (CSS pixels).
constexpr double kDoubleClickMilliseconds = 500;
constexpr double kDoubleClickCssPixels = 8;

// Matches the browser's key value exactly, case included; a key outside the table gives nothing,
// and key() then leaves it to the page.
std::optional<Key> gameKey(const char* key) {
    struct Name {
        const char* key;
        Key game;
    };
    static constexpr Name kNames[] = {
        {"Escape", Key::Back},   {"ArrowLeft", Key::PanLeft}, {"a", Key::PanLeft},   {"ArrowRight", Key::PanRight},
        {"d", Key::PanRight},    {"ArrowUp", Key::PanUp},     {"w", Key::PanUp},     {"ArrowDown", Key::PanDown},
        {"s", Key::PanDown},     {"+", Key::ZoomIn},          {"=", Key::ZoomIn},    {"-", Key::ZoomOut},
    };
    for (const Name& n : kNames)
        if (std::strcmp(n.key, key) == 0) return n.game;
    return std::nullopt;
}
}  // namespace

// Emscripten takes plain function pointers, so the handlers are static and get their object back
// from the data pointer; the friendship lets them write its private state.
struct PageEventHandlers {
    static EM_BOOL mouse(int type, const EmscriptenMouseEvent* e, void* data) {
        auto& p = *static_cast<PageEvents*>(data);
        const Vec3 at = p.toScreen(double(e->targetX), double(e->targetY));
        // Browser timestamps are in milliseconds, while the queued events carry seconds.
        const double t = e->timestamp / 1000.0;
        p.mouse_ = at;
        if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
            p.events_.push_back(PointerEvent::move(PointerEvent::kMouse, at, t));
        } else if (e->button == 0 && type == EMSCRIPTEN_EVENT_MOUSEDOWN) {
            // The distance is in buffer pixels, so the CSS limit is scaled to match: at a ratio of
            // 2 the presses may lie 16 pixels apart.
            const bool again = e->timestamp - p.lastPressTime_ <= kDoubleClickMilliseconds &&
                               Vec3::distance(at, p.lastPressAt_) <= kDoubleClickCssPixels * p.pixelRatio_;
            // The count keeps rising while each press follows the last closely, so a third quick
            // press is 3; a late or distant one starts again at 1.
            p.clicks_ = again ? p.clicks_ + 1 : 1;
            p.lastPressTime_ = e->timestamp;
            p.lastPressAt_ = at;
            PointerEvent press = PointerEvent::press(PointerEvent::kMouse, at, t);
            press.clicks = p.clicks_;
            p.events_.push_back(press);
            p.mouseHeld_ = true;
        } else if (e->button == 0 && type == EMSCRIPTEN_EVENT_MOUSEUP) {
            p.events_.push_back(PointerEvent::release(PointerEvent::kMouse, at, t));
            p.mouseHeld_ = false;
        }
        return EM_TRUE;
    }

    // A press that leaves the canvas and is let go outside ends without a click.
    static EM_BOOL mouseLeftPage(int, const EmscriptenMouseEvent* e, void* data) {
        auto& p = *static_cast<PageEvents*>(data);
        if (!(e->buttons & 1) && p.mouseHeld_) {
            p.mouseHeld_ = false;
            // The cancel carries the last position seen by mouse(), not the one of the leave
            // event. Clearing mouseHeld_ first keeps a second leave from sending another.
            p.events_.push_back(PointerEvent::cancel(PointerEvent::kMouse, p.mouse_, e->timestamp / 1000.0));
        }
        return EM_FALSE;
    }

    static EM_BOOL touch(int type, const EmscriptenTouchEvent* e, void* data) {
        auto& p = *static_cast<PageEvents*>(data);
        const double t = e->timestamp / 1000.0;
        for (int i = 0; i < e->numTouches; ++i) {
            const EmscriptenTouchPoint& point = e->touches[i];
            // The list also holds fingers that rest unchanged on the screen; without this test
            // each of them would repeat an event whenever another finger moved.
            if (!point.isChanged) continue;
            const Vec3 at = p.toScreen(double(point.targetX), double(point.targetY));
            const int64_t id = point.identifier;
            switch (type) {
                case EMSCRIPTEN_EVENT_TOUCHSTART: p.events_.push_back(PointerEvent::press(id, at, t)); break;
                case EMSCRIPTEN_EVENT_TOUCHMOVE: p.events_.push_back(PointerEvent::move(id, at, t)); break;
                case EMSCRIPTEN_EVENT_TOUCHEND: p.events_.push_back(PointerEvent::release(id, at, t)); break;
                default: p.events_.push_back(PointerEvent::cancel(id, at, t)); break;
            }
        }
        // Not cancelled here: the page's own listener cancels the touches that can be cancelled (no
        // page scroll or zoom, no mouse events made up from them). One that cannot (a phone turning,
        // a scroll under way) would log an error for each attempt.
        return EM_FALSE;
    }

    static EM_BOOL wheel(int, const EmscriptenWheelEvent* e, void* data) {
        auto& p = *static_cast<PageEvents*>(data);
        // Lines and pages become pixels at the sizes browsers use for them; a notch is 100 pixels.
        double scale = 1;
        if (e->deltaMode == DOM_DELTA_LINE) scale = 40;
        if (e->deltaMode == DOM_DELTA_PAGE) scale = 800;
        const Vec3 at = p.toScreen(double(e->mouse.targetX), double(e->mouse.targetY));
        // The browser counts downward scrolling as positive and the sign is turned here: three
        // lines down give -(3 * 40) / 100 = -1.2 notches.
        p.events_.push_back(PointerEvent::wheel(at, float(-e->deltaY * scale / 100), e->mouse.timestamp / 1000.0));
        return EM_TRUE;
    }

    static EM_BOOL key(int type, const EmscriptenKeyboardEvent* e, void* data) {
        auto& p = *static_cast<PageEvents*>(data);
        if (e->ctrlKey || e->altKey || e->metaKey) return EM_FALSE;  // the browser's own shortcuts
        const auto k = gameKey(e->key);
        if (!k) return EM_FALSE;
        // What remains of the table after these three are the pan keys, the only ones whose
        // release is reported.
        const bool pan = *k != Key::Back && *k != Key::ZoomIn && *k != Key::ZoomOut;
        const double t = e->timestamp / 1000.0;
        // A held key repeats its keydown. Repeats pass for the zoom keys, so holding one goes on
        // zooming, while a pan or back key gives a single keyDown per press.
        if (type == EMSCRIPTEN_EVENT_KEYDOWN && !(e->repeat && *k != Key::ZoomIn && *k != Key::ZoomOut))
            p.events_.push_back(PointerEvent::keyDown(*k, t));
        if (type == EMSCRIPTEN_EVENT_KEYUP && pan) p.events_.push_back(PointerEvent::keyUp(*k, t));
        return EM_TRUE;
    }

    static EM_BOOL visibility(int, const EmscriptenVisibilityChangeEvent* e, void* data) {
        auto& p = *static_cast<PageEvents*>(data);
        // Stored before the callback runs, so hidden() already agrees with the value the callback
        // receives.
        p.hidden_ = e->hidden != 0;
        if (p.onVisibility) p.onVisibility(p.hidden_);
        return EM_FALSE;
    }
};

// Only the pointer to the selector is kept, and fitCanvas() uses it again later, so the string
// must outlive this object. Keys are listened for on the window because a canvas gets them only
// while it has the focus.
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
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, H::key);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, H::key);
    emscripten_set_visibilitychange_callback(this, EM_TRUE, H::visibility);
    // The callback reports changes only, so a page that starts out hidden has to be asked for its
    // state here.
    EmscriptenVisibilityChangeEvent state;
    if (emscripten_get_visibility_status(&state) == EMSCRIPTEN_RESULT_SUCCESS) hidden_ = state.hidden != 0;
}

PageEvents::~PageEvents() {
    // This drops every callback the program registered through the HTML5 API, not just those of
    // this object.
    emscripten_html5_remove_all_event_listeners();
}

bool PageEvents::fitCanvas(int& width, int& height) {
    double cssWidth = 0, cssHeight = 0;
    emscripten_get_element_css_size(canvas_, &cssWidth, &cssHeight);
    // The ratio changes with browser zoom or a move to another display, so it is read afresh on
    // each call.
    pixelRatio_ = std::max(emscripten_get_device_pixel_ratio(), 0.5);
    // Rounded to whole pixels and kept at 1 or more even when the canvas has no size: 400.5 CSS
    // pixels at a ratio of 2 give 801.
    const int w = std::max(1, int(std::lround(cssWidth * pixelRatio_)));
    const int h = std::max(1, int(std::lround(cssHeight * pixelRatio_)));
    int oldW = 0, oldH = 0;
    emscripten_get_canvas_element_size(canvas_, &oldW, &oldH);
    height_ = h;
    width = w;
    height = h;
    // Setting a canvas's size clears it even when the size is the same, so an unchanged one is
    // left alone. The outputs and height_ are already filled by then.
    if (w == oldW && h == oldH) return false;
    emscripten_set_canvas_element_size(canvas_, w, h);
    return true;
}

Vec3 PageEvents::toScreen(double cssX, double cssY) const {
    // CSS positions run down from the top, screen positions up from the bottom: with a 600 pixel
    // buffer and a ratio of 2, a CSS y of 10 becomes 600 - 20 = 580.
    return {float(cssX * pixelRatio_), float(height_ - cssY * pixelRatio_), 0};
}

std::vector<PointerEvent> PageEvents::take() { return std::exchange(events_, {}); }

void PageEvents::forget() {
    events_.clear();
    // With the press forgotten, a later mouseLeftPage() must not send a cancel for it.
    mouseHeld_ = false;
}

}  // namespace platform::web
