#pragma once
#include <cstddef>
#include <cstdint>
#include <utility>
#include <string>
#include <vector>

#include "content/Atlas.h"
#include "render/draw/DrawList.h"
#include "render/draw/PictureLayer.h"
#include "render/draw/TextureHandles.h"

namespace draw {

// One frame's drawing, ready for a painter, with textures by handle (TextureHandles.h): first a new
// drawing of the picture's layer when one is due, then the clear unless an opaque picture covers the
// framebuffer, then the draws in order. Atlas pages are named by handle; the painter reads them from
// atlasDir/<file> the first time a frame uses or asks for one.
struct DrawData {
    int width = 0, height = 0;  // framebuffer pixels
    bool clear = true;
    uint32_t clearColor = 0xff000000u;  // premultiplied, red in the lowest byte
    LayerRender layer;
    DrawList list;
    // The pages of the picture the game asked for: loaded before it is first drawn, and kept.
    std::vector<TextureHandle> pagesWanted;
    size_t interfaceFrom = 0;  // the interface's first draw; those before it are the world's
    // The glyph page: premultiplied RGBA, top row first, and the rows changed since the last frame.
    const std::vector<uint8_t>* glyphPixels = nullptr;
    int glyphPageSize = 0;
    std::pair<int, int> glyphRowsChanged;
    // The atlas's folder and index: its pages' files and sizes.
    const std::string* atlasDir = nullptr;
    const content::Atlas* atlas = nullptr;
};

// Paints draw data: the GL painter on a screen, the null painter where there is none (tests and
// benchmarks of the drawing without a GL context).
class Painter {
public:
    struct Counts {
        int drawCalls = 0, quads = 0, textureBinds = 0;
        size_t uploadedBytes = 0;  // vertices and indices sent to the GPU
        int pagesLoaded = 0;       // atlas pages read from their files
        bool painted = true;       // false: the frame was the one shown already, left as it is
    };
    virtual ~Painter() = default;
    // False when the painter cannot draw a layer; the builder then draws the picture directly.
    virtual bool layers() const = 0;
    virtual Counts paint(const DrawData& data) = 0;
};

// Paints nothing, counting what a painter would send.
class NullPainter : public Painter {
public:
    bool layers() const override { return true; }
    Counts paint(const DrawData& data) override {
        Counts c;
        auto count = [&c](const DrawList& list) {
            for (const auto& d : list.draws()) {
                ++c.drawCalls;
                c.quads += int(d.indices.size() / 6);
            }
        };
        if (data.layer.wanted)
            for (const auto& column : data.layer.columns) count(column.list);
        count(data.list);
        return c;
    }
};

}  // namespace draw
