#pragma once
#include <cstdint>
#include <vector>

namespace content {

// What the renderer needs to draw one picture: textured, coloured triangles in world units with the
// picture centred on the origin, grouped by atlas page in drawing order.
struct PictureVertex {
    float x = 0, y = 0;     // world units
    float u = 0, v = 0;     // texture coordinates on the batch's page, 0..1, v down from the top
    uint32_t rgba = 0xffffffff;  // straight alpha, red in the lowest byte
};

struct PictureBatch {
    int page = 0;            // atlas page
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

struct PictureMesh {
    float width = 0, height = 0;  // world units
    std::vector<PictureVertex> vertices;
    std::vector<uint16_t> indices;  // fewer than 65536 vertices a picture
    std::vector<PictureBatch> batches;
};

}  // namespace content
