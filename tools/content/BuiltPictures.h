#pragma once
#include <string>
#include <vector>

#include "content/Atlas.h"
#include "content/Composition.h"
#include "content/Image.h"

namespace tools {

// The built atlas with its pages, every picture's composition and the play order, as the tools that
// look at the built pictures read them.
struct BuiltPictures {
    content::Atlas atlas;
    std::vector<content::Image> pages;
    std::vector<content::Composition> pictures;
    std::vector<int> order;  // the picture index at each play position
};

// False, with the reason in error, when any of them cannot be read.
bool loadBuiltPictures(const std::string& atlasDir, const std::string& picturesDir,
                       const std::string& orderPath, BuiltPictures& out, std::string& error);

}  // namespace tools
