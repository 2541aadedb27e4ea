#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "content/PictureMesh.h"
#include "base/Color.h"
#include "engine/UiLayout.h"
#include "render/draw/DrawList.h"
#include "render/draw/FrameContext.h"
#include "render/draw/TextureHandles.h"

namespace draw {

// A new drawing of the picture's layer that the painter makes before painting the frame: the
// picture's triangles in layer pixels (origin bottom-left), into textures of exactly this size, one
// a column of the layer (layerTile(i)) where it is wider than one texture may be.
struct LayerRender {
    struct Column {
        int x = 0, width = 0;  // in layer pixels
        DrawList list;         // in the column's own pixels
    };
    bool wanted = false;
    int width = 0, height = 0;
    std::vector<Column> columns;
};

// The picture drawn once into a texture (kPictureLayer) and then shown as one opaque quad: a picture
// is hundreds of overlapping props, while the camera mostly stands still or pans. The texture holds
// the whole picture at one zoom, so panning reuses it (on a large window, in columns side by side,
// each a texture and a quad); zoomed in too far for that, it holds the region round the view, drawn
// again when a pan leaves it. While a pinch or the wheel changes the
// zoom, the layer is shown scaled; once the zoom has stood still a few frames it is drawn again at
// the new zoom.
class PictureLayer {
public:
    // Frames a new zoom stands still before the layer is drawn again at it: a wheel turned notch
    // after notch or a pinch that pauses shows the layer scaled until the zoom has rested a fifth
    // of a second, rather than drawing it at every pause.
    static constexpr int settleFrames = 12;

    // Adds picture `index` through toFramebuffer (picture units to framebuffer pixels).
    void draw(int index, const content::PictureMesh& mesh, const platform::Affine& toFramebuffer,
              const platform::Color& tint, FrameContext& frame, LayerRender& render);
    // A lens: inside the circle (framebuffer centre and radius) the layer seen through toFramebuffer,
    // which maps the picture's units there. Nothing while the layer does not hold the picture.
    void lens(int index, const platform::Affine& toFramebuffer, platform::Vec3 centre, float radius,
              const platform::Color& tint, FrameContext& frame) const;
    // The painter could not draw a layer: draw directly from now on.
    void unsupported() { supported_ = false, held_ = false; }
    bool held() const { return held_; }

private:
    // Part of the picture, in picture units from its bottom-left corner.
    struct Region {
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool holds(const Region& o) const;
    };
    static Region view(const content::PictureMesh& mesh, const platform::Affine& toFramebuffer,
                       const FrameContext& frame);
    bool regionFor(const content::PictureMesh& mesh, float density, const Region& seen, const FrameContext& frame,
                   Region& out) const;
    // Layer pixel (origin bottom-left) of a point in picture units, and back.
    platform::Vec3 texel(platform::Vec3 picturePoint) const;
    platform::Vec3 pictureAt(float layerX, float layerY) const;

    bool supported_ = true;
    bool held_ = false;  // the painter's texture holds picture index_ at density_
    int index_ = -1;
    const content::PictureMesh* mesh_ = nullptr;
    float pictureWidth_ = 0, pictureHeight_ = 0;
    float density_ = 0, lastDensity_ = 0;
    int stillFrames_ = 0;
    int width_ = 0, height_ = 0;  // of the layer
    std::vector<std::pair<int, int>> columns_;  // each column's first layer pixel and width
    Region region_;               // of the picture, in the texture
    platform::Vec3 phase_;        // where the picture's corner fell inside its first pixel
};

// Adds a picture mesh's triangles through a map from picture units to target pixels.
void addPictureMesh(DrawList& list, const content::PictureMesh& mesh, const platform::Affine& toTarget,
                    const platform::Color& tint, const SpriteAtlas& sprites);

}  // namespace draw
