#pragma once
#include <cstddef>
#include <vector>

#include "render/draw/DrawData.h"

namespace draw {

// What the window shows: the last frame painted, kept so that a frame drawing the same again (a
// still menu, a standing popup, a picture at rest) is neither painted nor shown, and the display,
// the fan and the battery rest. A frame is the same when its size, its clear and every draw (texture,
// clip, blending, vertices, indices) are, and it draws no new layer, glyphs or atlas pages.
class ShownFrame {
public:
    // True when painting `data` would put on the window exactly what it shows now. texturesChanged:
    // a texture the frame samples took new pixels (pages read, glyphs added).
    bool same(const DrawData& data, bool texturesChanged) const;
    void remember(const DrawData& data);
    // The window's pixels are no longer the frame remembered (exposed, resized, a lost context).
    void forget() { valid_ = false; }

private:
    struct Head {
        unsigned texture = 0;
        Clip clip;
        bool opaque = false;
        size_t vertexCount = 0, indexCount = 0;
        bool operator==(const Head&) const = default;
    };
    static Head head(const DrawList::Draw& d) {
        return {d.texture, d.clip, d.opaque, d.vertices.size(), d.indices.size()};
    }

    bool valid_ = false;
    int width_ = 0, height_ = 0;
    bool clear_ = true;
    uint32_t clearColor_ = 0;
    std::vector<Head> heads_;
    std::vector<Vertex> vertices_;
    std::vector<uint16_t> indices_;
};

}  // namespace draw
