#pragma once
#include <cstdint>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace sdl {

// The game's window with an OpenGL ES 2.0 context: resizable, high-DPI aware, full screen on
// request. Throws std::runtime_error when SDL, the window or the context cannot be made.
class Window {
public:
    struct Options {
        int width = 1334, height = 750;  // window size in the desktop's units
        bool fullscreen = false;
    };
    static constexpr int kMinWidth = 800, kMinHeight = 450;

    explicit Window(Options options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    uint32_t id() const;
    // Size of the drawing surface in pixels (larger than the window on high-DPI screens).
    void drawableSize(int& width, int& height) const;
    // Drawing pixels per window unit.
    float pixelRatio() const;
    // Frames a second of the display the window is on (60 when it does not say).
    int refreshRate() const;
    void toggleFullscreen();
    void swap();
    // Reads an event X sent about the window (its destruction by another client).
    void readSystemEvent(const SDL_Event& event);
    // False once another client destroyed the window: nothing may be drawn then.
    bool stillThere() const;
    // What the window showed may be gone (exposed, shown, resized, restored): the next frame is
    // painted whatever it holds. takeStale() answers once.
    void markStale() { stale_ = true; }
    bool takeStale() {
        const bool was = stale_;
        stale_ = false;
        return was;
    }

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool stale_ = false;
};

}  // namespace sdl
