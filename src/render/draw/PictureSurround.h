#pragma once
#include "content/PictureMesh.h"
#include "base/Color.h"
#include "engine/UiLayout.h"
#include "render/draw/FrameContext.h"

namespace draw {

// What the player sees past a picture's edge (while the camera springs back from beyond it, or on a
// screen wider than the picture): the picture hung in a frame of wood with a gilt line, on a wall of
// its own backdrop's colour (the mean of its painted background, softened toward the interface's
// cream), never black bands.
class PictureSurround {
public:
    // Adds the frame round the picture drawn through toFramebuffer (picture units to framebuffer
    // pixels) where it shows, and takes the backdrop's colour for the frame's clear.
    void draw(const content::PictureMesh& mesh, const platform::Affine& toFramebuffer, const platform::Color& tint,
              FrameContext& frame);
    // The clear's colour this frame (premultiplied, red in the lowest byte): the backdrop of the
    // picture drawn, black without one.
    uint32_t clearColor() const { return clear_; }
    void beginFrame() { clear_ = kBlack; }

    // The mean colour of the picture's painted background (its shapes, not its props), straight.
    static platform::Color backdropOf(const content::PictureMesh& mesh);
    // The frame's width and its gilt line's, in picture units.
    static constexpr float frameWidth = 0.12f, gilt = 0.02f;

private:
    static void band(float x0, float y0, float x1, float y1, float width, uint32_t rgba, FrameContext& frame);

    static constexpr uint32_t kBlack = 0xff000000u;
    uint32_t clear_ = kBlack;
    const content::PictureMesh* mesh_ = nullptr;  // whose backdrop is held
    platform::Color backdrop_;
};

}  // namespace draw
