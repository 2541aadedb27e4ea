#pragma once
#include <string>
#include <vector>

#include "content/Atlas.h"
#include "content/Image.h"

namespace content {

// The atlas's page files from atlasDir, in straight alpha as Image holds it (pages stored
// premultiplied are turned back), for the tools and tests that read their pixels; false, with the
// reason in error, when one cannot be read.
bool loadAtlasPages(const std::string& atlasDir, const Atlas& atlas, std::vector<Image>& pages, std::string& error);

}  // namespace content
