#pragma once
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Themes.h"
#include "content/Atlas.h"
#include "content/Composition.h"
#include "content/Image.h"

namespace tools {

// The sprites the generator measures props with (any resolution; coarse is enough).
struct PropShapes {
    content::Atlas atlas;
    std::vector<content::Image> pages;
    std::map<std::string, uint32_t> colour;  // mean colour of each icon, 0xBBGGRR
};

struct GeneratedPicture {
    content::Composition composition;
    nlohmann::json entry;  // the picture's record in assets/pictures.json
};

// Composes picture index at its play position: its own layout
// of the theme's background in its own light, clusters of props from edge to edge, hidden objects
// tucked among decoys of their colour and outline, partly covered (about 90 % uncovered in the first
// sections, about 55 % in the last). The same index gives the same picture.
GeneratedPicture generatePicture(int index, int position, const PropShapes& shapes);

// Every icon the themes place.
std::vector<std::string> themeIcons();

}  // namespace tools
