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

// Composes picture index at play position (-1 for a picture outside the play order): background,
// scenery, hidden objects resting on surfaces among decoys of their colour, every hidden object at
// least 80% uncovered. The same index gives the same picture.
GeneratedPicture generatePicture(int index, int position, const PropShapes& shapes);

// Every icon the themes place.
std::vector<std::string> themeIcons();

// The smallest share of a hidden object's own pixels the generator leaves uncovered.
constexpr float kGeneratedVisibility = 0.8f;

}  // namespace tools
