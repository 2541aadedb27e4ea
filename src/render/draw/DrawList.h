#pragma once
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace draw {

// One corner of a triangle: framebuffer pixels (origin bottom-left), texture coordinates (v down from
// the top of the texture) and a premultiplied colour, red in the lowest byte.
struct Vertex {
    float x = 0, y = 0, u = 0, v = 0;
    uint32_t rgba = 0xffffffff;
};

// A scissor rectangle in framebuffer pixels; off draws everywhere.
struct Clip {
    bool on = false;
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Clip&) const = default;
    Clip intersect(const Clip& o) const;
};

struct Box {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    void add(const Box& o);
    bool empty() const;
};

// The frame's triangles grouped into draws. A new piece joins the latest draw with its texture and
// clip when nothing drawn after that draw overlaps it, so the result looks the same as drawing every
// piece in order, with far fewer texture changes. Textures are handles (TextureHandles.h) that the
// painter resolves; an opaque piece is painted without blending and joins only opaque draws.
class DrawList {
public:
    static constexpr unsigned anyTexture = 0;  // a plain colour: any texture with a white texel will do
    static constexpr size_t maxVertices = 65535;  // 16-bit indices

    struct Draw {
        unsigned texture = 0;
        Clip clip;
        bool opaque = false;
        std::vector<Vertex> vertices;
        std::vector<uint16_t> indices;
        std::vector<Box> boxes;
        Box bounds;
    };

    void clear();
    // Registers where a texture has a white texel, for plain colours.
    void setWhiteTexel(unsigned texture, float u, float v) { white_[texture] = {u, v}; }
    // The texture plain colours use when no draw can take them.
    void setDefaultTexture(unsigned texture) { defaultTexture_ = texture; }

    // Adds one piece: triangles given by indices into its own vertices. With anyTexture the
    // vertices' texture coordinates are replaced by a white texel.
    void add(unsigned texture, const Clip& clip, const Vertex* vertices, size_t vertexCount, const uint16_t* indices,
             size_t indexCount);
    // Quads: four corners each (bottom-left, bottom-right, top-right, top-left).
    void quads(unsigned texture, const Clip& clip, const Vertex* corners, size_t quadCount, bool opaque = false);

    // Pieces added from now on join only draws begun from now on, so what came before can be sent
    // and kept apart (the world from the interface). The index of the part's first draw.
    size_t startPart() { return partFrom_ = draws_.size(); }

    const std::vector<Draw>& draws() const { return draws_; }

private:
    size_t target(unsigned texture, const Clip& clip, size_t vertexCount, bool opaque) const;
    void insert(unsigned texture, const Clip& clip, const Vertex* vertices, size_t vertexCount, const uint16_t* indices,
                size_t indexCount, bool opaque = false);

    std::vector<Draw> draws_;
    size_t partFrom_ = 0;
    std::vector<uint16_t> quadIndices_;
    std::vector<Box> pieceBoxes_;  // of the piece being added
    Box pieceBounds_;
    std::unordered_map<unsigned, std::pair<float, float>> white_;
    unsigned defaultTexture_ = 0;
};

}  // namespace draw
