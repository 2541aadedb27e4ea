#pragma once
#include <string>
#include <vector>

#include "content/Image.h"

namespace tools {

// One picture to place in the atlas, with the index fields it carries.
struct PackItem {
    std::string name;
    std::string group;  // pages are made per group: props, ui, thumbs
    // Within a group, the items of one cluster are packed next to each other: the props of one
    // theme's pictures, so playing a picture needs few of the props pages.
    std::string cluster;
    content::Image image;
    float pixelsPerUnit = 100;
    float pivotX = 0.5f, pivotY = 0.5f;
    int border[4] = {0, 0, 0, 0};
    std::vector<std::string> aliases;  // further sprite names for the same pixels
};

struct PackedPage {
    std::string file;
    content::Image image;
};

struct PackedAtlas {
    std::vector<PackedPage> pages;
    std::string index;  // atlas.json text
};

// Shelf packing, cluster by cluster and tallest first within one, into pages of at most pageSize square (the last page of a group
// shrinks to its content), each page starting with the opaque white 4 x 4 block at its top-left.
// The same items give the same bytes.
PackedAtlas packAtlas(std::vector<PackItem> items, int pageSize);

}  // namespace tools
