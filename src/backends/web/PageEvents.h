#pragma once
#include <functional>
#include <vector>

#include "engine/PointerEvent.h"

namespace platform::web {

// The page's events turned into plain pointer and key events for the pointer router: the mouse,
// the touches, wheel turns and the game's keys, with positions in screen pixels from the bottom-left
// as the game wants them; and whether the page is hidden.
class PageEvents {
public:
    // Listens on the canvas (its CSS selector) and the page.
    explicit PageEvents(const char* canvas);
    ~PageEvents();
    PageEvents(const PageEvents&) = delete;
    PageEvents& operator=(const PageEvents&) = delete;

    // Sizes the canvas's drawing buffer to its size on the page times the device pixel ratio;
    // true when the size changed. width/height get the buffer size.
    bool fitCanvas(int& width, int& height);
    // The events since the last call, in order.
    std::vector<PointerEvent> take();
    // Forgets the events not yet taken (the page was hidden).
    void forget();
    bool hidden() const { return hidden_; }
    // Told at once when the page is hidden or shown again: a hidden page gets no animation frames,
    // so this cannot wait for the next one.
    std::function<void(bool hidden)> onVisibility;

private:
    Vec3 toScreen(double cssX, double cssY) const;

    const char* canvas_;
    double pixelRatio_ = 1;
    int height_ = 0;
    bool mouseHeld_ = false;
    Vec3 mouse_;
    // The page gives no click count: a press soon after the last one, on the same spot, is its next
    // click, as a desktop counts a double-click.
    double lastPressTime_ = -1e9;
    Vec3 lastPressAt_;
    int clicks_ = 0;
    std::vector<PointerEvent> events_;
    bool hidden_ = false;

    friend struct PageEventHandlers;
};

}  // namespace platform::web
