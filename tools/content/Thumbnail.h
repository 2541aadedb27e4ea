#pragma once
#include <vector>

#include "content/Atlas.h"
#include "content/Composition.h"
#include "content/Image.h"

namespace tools {

// A picture drawn from its data at width pixels wide (height from its aspect), supersampled.
content::Image drawPicture(const content::Composition& picture, const content::Atlas& atlas,
                           const std::vector<content::Image>& pages, int width);

// A picture's thumbnail: width x height pixels of its middle, drawn to its full height, as the whole
// view shows it when the picture starts.
content::Image drawThumbnail(const content::Composition& picture, const content::Atlas& atlas,
                             const std::vector<content::Image>& pages, int width, int height);

// The compositions assets/pictures/<index>.json, in index order, stopping at the first missing one.
std::vector<content::Composition> loadCompositions(const std::string& folder, std::string& error);

}  // namespace tools
