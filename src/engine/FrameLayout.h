#pragma once
#include <cstdint>

#include "engine/Screen.h"
#include "engine/UiLayout.h"

namespace platform {

class Scene;

// The interface's layout, laid out once a frame and shared by the interface's input and by drawing:
// drawing lays it out for what it shows, and the next frame's presses, moves and releases meet that
// same layout, which is what the player saw. Without drawing (headless), the first input of a frame
// lays it out. The canvas is the scene's Canvas component's object.
class FrameLayout {
public:
    // The layout of the frame: the last one, unless a frame ran, the screen size changed or the
    // scene's tree changed since it was laid out; then laid out afresh.
    const UiLayout& current(const Scene& scene, const Screen& screen, int64_t frame);
    // Lays out afresh for drawing.
    const UiLayout& layOut(const Scene& scene, const Screen& screen, int64_t frame);
    // Something the layout placed has moved (a scroll view's content): the next ask lays out again.
    void moved() { valid_ = false; }

private:
    UiLayout layout_;
    bool valid_ = false;
    int64_t frame_ = 0;
    int width_ = 0, height_ = 0;
    uint64_t treeVersion_ = 0;
};

}  // namespace platform
