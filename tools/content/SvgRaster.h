#pragma once
#include <string>

#include "content/Image.h"

namespace tools {

// Draws an SVG document into width x height RGBA pixels (straight alpha) with librsvg.
bool rasteriseSvg(const std::string& svg, int width, int height, content::Image& out, std::string& error);

// The smallest rectangle holding every pixel with any opacity, grown by pad pixels within the image.
struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
};
Rect opaqueBounds(const content::Image& image, int pad);
content::Image crop(const content::Image& image, const Rect& r);

}  // namespace tools
