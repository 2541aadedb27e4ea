#pragma once
#include <vector>

#include "content/Image.h"
#include "content/PictureMesh.h"

namespace content {

// Software drawing of a picture's mesh, for thumbnails, contact sheets and the fairness checks: the
// same triangles the renderer draws, sampled bilinearly from the atlas pages.
struct Composite {
    Image image;                     // opaque where the background covers
    std::vector<int> topProp;        // per pixel: the prop drawn last with at least half opacity, or -1
};

// pixelsPerUnit sets the output size (picture width x height world units). triangleOwners is the
// owners list of buildPictureMesh.
Composite composePicture(const PictureMesh& mesh, const std::vector<Image>& pages, float pixelsPerUnit,
                         const std::vector<int>& triangleOwners);

// The pixels a prop covers with at least half opacity when drawn alone, and how many of them stay
// its own (topProp) in the composite.
struct Visibility {
    int own = 0, visible = 0;
    float fraction() const { return own ? float(visible) / float(own) : 0.f; }
};
Visibility propVisibility(const PictureMesh& mesh, const std::vector<Image>& pages, float pixelsPerUnit,
                          const std::vector<int>& triangleOwners, const Composite& composite, int prop);

// Each output pixel the average of factor x factor input pixels.
Image downsample(const Image& image, int factor);

}  // namespace content
