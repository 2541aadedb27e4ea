#pragma once
#include <GLES2/gl2.h>

#include "content/PictureMesh.h"
#include "platform/Color.h"
#include "platform/UiLayout.h"
#include "platform/gl/DrawList.h"
#include "platform/gl/FrameContext.h"
#include "platform/gl/Texture.h"

namespace gl {

class Painter;

// The picture drawn once into a texture and then shown as one quad: a picture is hundreds of
// overlapping props, while the camera mostly stands still or pans. The texture holds the whole
// picture at the screen's current zoom, so panning reuses it; it is drawn again once a zoom has
// settled (while a pinch changes the zoom every frame the picture is drawn directly).
class PictureLayer {
public:
    PictureLayer() = default;
    ~PictureLayer();
    PictureLayer(const PictureLayer&) = delete;
    PictureLayer& operator=(const PictureLayer&) = delete;

    // Draws picture `index`'s mesh through toFramebuffer (picture units to framebuffer pixels).
    void draw(int index, const content::PictureMesh& mesh, const platform::Affine& toFramebuffer,
              const platform::Color& tint, FrameContext& frame);

private:
    bool render(const content::PictureMesh& mesh, float density, platform::Vec3 phase, FrameContext& frame);

    Texture texture_;
    GLuint framebuffer_ = 0;
    int index_ = -1;
    const content::PictureMesh* mesh_ = nullptr;
    float density_ = 0, lastDensity_ = 0;
    int width_ = 0, height_ = 0;  // of the picture in the texture
    platform::Vec3 phase_;        // where the picture's corner fell inside its first pixel
    DrawList list_;
};

// Adds a picture mesh's triangles through a map from picture units to target pixels.
void addPictureMesh(DrawList& list, const content::PictureMesh& mesh, const platform::Affine& toTarget,
                    const platform::Color& tint, const SpriteSheet& sprites);

}  // namespace gl
