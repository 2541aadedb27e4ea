/*
 * Tells whether a frame would repeat the last one remembered, by comparing its settings and then
 * its draws against flat copies. remember must be given the frame that same is later to be
 * measured against; until its first call nothing matches.
 */
#include "render/draw/ShownFrame.h"

#include <cstring>

namespace draw {

bool ShownFrame::same(const DrawData& data, bool texturesChanged) const {
    // New texture contents or a layer to draw can change the picture while the draw list stays
    // identical.
    if (!valid_ || texturesChanged || data.layer.wanted || data.glyphRowsChanged.second > data.glyphRowsChanged.first)
        return false;
    if (data.width != width_ || data.height != height_ || data.clear != clear_ ||
        data.clearColor != clearColor_)
        return false;
    const auto& draws = data.list.draws();
    if (draws.size() != heads_.size()) return false;
    // Offsets into the joined arrays: draws of 4 and 6 vertices start at 0 and 4.
    size_t vertex = 0, index = 0;
    for (size_t i = 0; i < draws.size(); ++i) {
        const DrawList::Draw& d = draws[i];
        if (!(head(d) == heads_[i])) return false;
        // The empty check keeps a null data pointer from memcmp, which does not allow one even for
        // zero bytes.
        if (!d.vertices.empty() &&
            std::memcmp(d.vertices.data(), vertices_.data() + vertex, d.vertices.size() * sizeof(Vertex)) != 0)
            return false;
        if (!d.indices.empty() &&
            std::memcmp(d.indices.data(), indices_.data() + index, d.indices.size() * sizeof(uint16_t)) != 0)
            return false;
        vertex += d.vertices.size();
        index += d.indices.size();
    }
    return true;
}

void ShownFrame::remember(const DrawData& data) {
    valid_ = true;
    width_ = data.width;
    height_ = data.height;
    clear_ = data.clear;
    clearColor_ = data.clearColor;
    heads_.clear();
    vertices_.clear();
    indices_.clear();
    for (const DrawList::Draw& d : data.list.draws()) {
        heads_.push_back(head(d));
        vertices_.insert(vertices_.end(), d.vertices.begin(), d.vertices.end());
        indices_.insert(indices_.end(), d.indices.begin(), d.indices.end());
    }
}

}  // namespace draw
