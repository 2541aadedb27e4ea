/*
 * Caches the interface layout under the frame number, screen size and tree version; current()
 * reuses it while they all match, and layOut() recomputes and restamps it.
 */
#include "engine/FrameLayout.h"

#include "engine/Scene.h"

namespace platform {

const UiLayout& FrameLayout::current(const Scene& scene, const Screen& screen, int64_t frame) {
    if (valid_ && frame_ == frame && width_ == screen.width && height_ == screen.height &&
        treeVersion_ == scene.treeVersion())
        return layout_;
    return layOut(scene, screen, frame);
}

const UiLayout& FrameLayout::layOut(const Scene& scene, const Screen& screen, int64_t frame) {
    if (const GameObject* canvas = scene.canvas())
        layout_.compute(*canvas, screen);
    else
        layout_ = UiLayout{};
    // Set even without a canvas, so the empty layout is reused too.
    valid_ = true;
    frame_ = frame;
    width_ = screen.width;
    height_ = screen.height;
    treeVersion_ = scene.treeVersion();
    return layout_;
}

}  // namespace platform
