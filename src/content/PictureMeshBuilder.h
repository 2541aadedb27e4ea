#pragma once
#include <string>
#include <vector>

#include "content/Atlas.h"
#include "content/Composition.h"
#include "content/PictureMesh.h"

namespace content {

// Turns a picture's data into what the renderer draws: background shapes as coloured triangles on
// the white texel, props as textured quads, in drawing order, one batch per run of the same page.
// Props whose sprite the atlas lacks are left out and named in missing (when given). owners, when
// given, receives for each triangle the index of its prop, or -1 for the background.
PictureMesh buildPictureMesh(const Composition& picture, const Atlas& atlas,
                             std::vector<std::string>* missing = nullptr, std::vector<int>* owners = nullptr);

// The four corners (bottom-left, bottom-right, top-right, top-left) of a prop's sprite in world units.
struct Corners {
    float x[4], y[4];
};
Corners propCorners(const Prop& prop, const AtlasSprite& sprite);

}  // namespace content
