/*
 * Builds the frame's draws by merging pieces where the order of painting allows it. add and quads
 * drop what cannot be seen and leave the piece's boxes in pieceBoxes_; insert then asks target for
 * a draw to join, opens a new one if there is none, and appends the vertices and shifted indices.
 * The boxes stored with each draw are what later pieces are tested against.
 */
#include "render/draw/DrawList.h"

#include <algorithm>

namespace draw {

Clip Clip::intersect(const Clip& o) const {
    if (!on) return o;
    if (!o.on) return *this;
    Clip c;
    c.on = true;
    c.x = std::max(x, o.x);
    c.y = std::max(y, o.y);
    // Clips that do not meet give zero, not a negative size: spans 0 to 10 and 20 to 25 give 10 -
    // 20, raised to 0. The result stays on, so it hides everything instead of nothing.
    c.width = std::max(0, std::min(x + width, o.x + o.width) - c.x);
    c.height = std::max(0, std::min(y + height, o.y + o.height) - c.y);
    return c;
}

void Box::add(const Box& o) {
    x0 = std::min(x0, o.x0);
    y0 = std::min(y0, o.y0);
    x1 = std::max(x1, o.x1);
    y1 = std::max(y1, o.y1);
}

void DrawList::clear() {
    draws_.clear();
    // Left at its old value, this would keep the next frame's first pieces from joining any draw.
    // White texels and the default texture stay registered.
    partFrom_ = 0;
}

namespace {
// Reads the first vertex unconditionally, so n must be at least 1. A piece wholly outside its clip
// comes out with its edges crossed or touching, which Box::empty reports.
Box boundsOf(const Vertex* v, size_t n, const Clip& clip) {
    Box b{v[0].x, v[0].y, v[0].x, v[0].y};
    for (size_t i = 1; i < n; ++i) b.add({v[i].x, v[i].y, v[i].x, v[i].y});
    if (clip.on) {
        b.x0 = std::max(b.x0, float(clip.x));
        b.y0 = std::max(b.y0, float(clip.y));
        b.x1 = std::min(b.x1, float(clip.x + clip.width));
        b.y1 = std::min(b.y1, float(clip.y + clip.height));
    }
    return b;
}
}  // namespace

bool Box::empty() const { return x1 <= x0 || y1 <= y0; }

// The draw a piece can join, or draws_.size() for a new one at the end.
size_t DrawList::target(unsigned texture, const Clip& clip, size_t vertexCount, bool opaque) const {
    // Walks from the newest draw back to the start of the current part. A fitting draw is taken
    // before its overlap is tested, since the piece is appended there and still paints on top. An
    // overlapping draw that does not fit ends the search: joining anything older would put the
    // piece beneath it.
    for (size_t i = draws_.size(); i-- > partFrom_;) {
        const Draw& d = draws_[i];
        const bool textureFits = texture == anyTexture ? white_.count(d.texture) > 0 : d.texture == texture;
        if (textureFits && d.clip == clip && d.opaque == opaque && d.vertices.size() + vertexCount <= maxVertices) return i;
        // The outer bounds are a cheap first test; only when they meet are the single boxes
        // compared.
        if (d.bounds.overlaps(pieceBounds_))
            for (const Box& b : d.boxes)
                for (const Box& p : pieceBoxes_)
                    if (b.overlaps(p)) return draws_.size();
    }
    return draws_.size();
}

void DrawList::add(unsigned texture, const Clip& clip, const Vertex* vertices, size_t vertexCount,
                   const uint16_t* indices, size_t indexCount) {
    if (vertexCount == 0 || indexCount == 0 || vertexCount > maxVertices) return;
    if (clip.on && (clip.width <= 0 || clip.height <= 0)) return;
    pieceBoxes_.assign(1, boundsOf(vertices, vertexCount, clip));
    if (pieceBoxes_[0].empty()) return;
    insert(texture, clip, vertices, vertexCount, indices, indexCount);
}

void DrawList::quads(unsigned texture, const Clip& clip, const Vertex* corners, size_t quadCount, bool opaque) {
    if (quadCount == 0 || quadCount * 4 > maxVertices) return;
    if (clip.on && (clip.width <= 0 || clip.height <= 0)) return;
    // Each quad keeps its own box, so a text's glyphs block only what they cover, not their whole line.
    pieceBoxes_.clear();
    for (size_t q = 0; q < quadCount; ++q)
        if (const Box b = boundsOf(corners + q * 4, 4, clip); !b.empty()) pieceBoxes_.push_back(b);
    if (pieceBoxes_.empty()) return;
    // The index pattern is the same for any quads, so the longest list built so far is kept and a
    // shorter call uses its beginning.
    if (quadIndices_.size() < quadCount * 6) {
        quadIndices_.clear();
        for (size_t q = 0; q < quadCount; ++q) {
            const auto b = static_cast<uint16_t>(q * 4);
            for (int k : {0, 1, 2, 0, 2, 3}) quadIndices_.push_back(static_cast<uint16_t>(b + k));
        }
    }
    insert(texture, clip, corners, quadCount * 4, quadIndices_.data(), quadCount * 6, opaque);
}

void DrawList::insert(unsigned texture, const Clip& clip, const Vertex* vertices, size_t vertexCount,
                      const uint16_t* indices, size_t indexCount, bool opaque) {
    pieceBounds_ = pieceBoxes_[0];
    for (const Box& b : pieceBoxes_) pieceBounds_.add(b);
    const size_t at = target(texture, clip, vertexCount, opaque);
    if (at == draws_.size()) {
        Draw d;
        d.texture = texture == anyTexture ? defaultTexture_ : texture;
        d.clip = clip;
        d.opaque = opaque;
        // Starts from the piece's own bounds, because a default Box sits at the origin and would
        // stretch the draw's bounds to that corner.
        d.bounds = pieceBounds_;
        draws_.push_back(std::move(d));
    }
    Draw& d = draws_[at];
    // Cannot overflow, as target only returns a draw with room for this piece within maxVertices.
    // With 8 vertices present, a quad's indices 0, 1, 2, 0, 2, 3 become 8, 9, 10, 8, 10, 11.
    const auto base = static_cast<uint16_t>(d.vertices.size());
    const size_t first = d.vertices.size();
    d.vertices.insert(d.vertices.end(), vertices, vertices + vertexCount);
    if (texture == anyTexture) {
        auto it = white_.find(d.texture);
        // A texture without a registered white texel is sampled at its centre.
        const auto uv = it == white_.end() ? std::pair<float, float>{0.5f, 0.5f} : it->second;
        for (size_t i = first; i < d.vertices.size(); ++i) {
            d.vertices[i].u = uv.first;
            d.vertices[i].v = uv.second;
        }
    }
    for (size_t i = 0; i < indexCount; ++i) d.indices.push_back(static_cast<uint16_t>(base + indices[i]));
    d.boxes.insert(d.boxes.end(), pieceBoxes_.begin(), pieceBoxes_.end());
    d.bounds.add(pieceBounds_);
}

}  // namespace draw
