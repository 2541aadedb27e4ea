#pragma once
#include <functional>
#include <vector>

#include "platform/Input.h"
#include "platform/UiInput.h"
#include "platform/web/WheelPinch.h"

namespace platform::web {

// What the page's events say between two frames: the mouse, the touches down (kept in the order
// they went down), wheel turns and whether the page is hidden. Positions are screen pixels with the
// origin at the bottom-left, as the game wants them.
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
    // Hands what happened since the last frame to the interface (presses, drags, releases of the
    // primary pointer, in order) and this frame's pointer and touches to the engine's input.
    void applyTo(Engine& engine, UiInput& ui);
    // Forgets every press (the page was hidden).
    void forget();
    bool hidden() const { return hidden_; }
    // Told at once when the page is hidden or shown again: a hidden page gets no animation frames,
    // so this cannot wait for the next one.
    std::function<void(bool hidden)> onVisibility;

private:
    struct TouchPoint {
        long id;
        Vec3 position;
        bool seen, ended;
    };
    enum class Press { Down, Move, Up, Cancel };
    struct PointerEvent {
        Press press;
        Vec3 position;
    };
    Vec3 toScreen(double cssX, double cssY) const;
    void primary(Press press, Vec3 position) { pointer_.push_back({press, position}); }

    const char* canvas_;
    double pixelRatio_ = 1;
    int height_ = 0;
    bool mouseHeld_ = false, mouseUnseen_ = false, mouseReleaseLater_ = false;
    Vec3 mouse_;
    std::vector<TouchPoint> touches_;
    std::vector<PointerEvent> pointer_;
    WheelPinch wheel_;
    bool hidden_ = false;

    friend struct PageEventHandlers;
};

}  // namespace platform::web
