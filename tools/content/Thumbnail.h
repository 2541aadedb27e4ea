#pragma once
#include <vector>

#include "content/Atlas.h"
#include "content/Composition.h"
#include "content/Image.h"

namespace tools {

// A picture drawn from its data at width pixels wide (height from its aspect), supersampled.
content::Image drawPicture(const content::Composition& picture, const content::Atlas& atlas,
                           const std::vector<content::Image>& pages, int width);

// The compositions assets/pictures/<index>.json, in index order, stopping at the first missing one.
std::vector<content::Composition> loadCompositions(const std::string& folder, std::string& error);

}  // namespace tools
