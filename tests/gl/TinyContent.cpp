/*
 * Builds a throwaway content folder on disk when a TinyContent is constructed and deletes it when
 * that object goes. The constructor paints coloured rectangles into one RGBA page in memory,
 * writes it as a PNG, then writes the JSON that names those rectangles as sprites and a picture
 * that uses one of them. The painted rectangles and the JSON coordinates repeat the same numbers,
 * so they must change together.
 */
#include "TinyContent.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <vector>

#include "render/gl/Renderer.h"
#include "render/text/FontSet.h"

namespace fs = std::filesystem;

namespace {
void fill(std::vector<uint8_t>& page, int x0, int y0, int w, int h, const unsigned char rgb[3]) {
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            // Four bytes a pixel, 256 pixels a row: (8, 8) starts at byte (8 * 256 + 8) * 4 =
            // 8224. Nothing is clipped, so the rectangle must lie within the page.
            uint8_t* p = &page[size_t(y * 256 + x) * 4];
            p[0] = rgb[0], p[1] = rgb[1], p[2] = rgb[2], p[3] = 255;
        }
}
}  // namespace

TinyContent::TinyContent() {
    dir = (fs::temp_directory_path() / ("quillory-gl-" + std::to_string(std::random_device{}()))).string();
    fs::create_directories(dir + "/atlas");
    std::vector<uint8_t> page(256 * 256 * 4, 0);
    const unsigned char white[3] = {255, 255, 255};
    fill(page, 0, 0, 4, 4, white);
    fill(page, 8, 8, 32, 32, probe::red);
    fill(page, 48, 8, 32, 32, probe::blue);
    fill(page, 96, 8, 64, 64, probe::blue);
    // Painted over the blue square, so it must come after it.
    fill(page, 112, 24, 32, 32, probe::green);
    fill(page, 168, 8, 20, 40, probe::yellow);
    gl::writePng(dir + "/atlas/page0.png", 256, 256, page);
    std::ofstream(dir + "/atlas/atlas.json") << R"({"pages":[{"file":"page0.png","width":256,"height":256}],
 "sprites":{"test/red":{"page":0,"x":8,"y":8,"w":32,"h":32},
            "test/blue":{"page":0,"x":48,"y":8,"w":32,"h":32},
            "test/panel":{"page":0,"x":96,"y":8,"w":64,"h":64,"border":[16,16,16,16]},
            "test/tall":{"page":0,"x":168,"y":8,"w":20,"h":40},
            "props/marker":{"page":0,"x":168,"y":8,"w":20,"h":40}}})";
    // Picture 0: a blue-to-green backdrop, a red disc on the left and a yellow marker prop on the right.
    fs::create_directories(dir + "/pictures");
    // Colours are decimal with alpha in the top byte, then blue, green and red: 4278190335 is
    // 0xFF0000FF, the red disc.
    std::ofstream(dir + "/pictures/0.json") << R"({"width":10.68,"height":6,
 "shapes":[{"kind":"rect","points":[-5.34,-3,5.34,3],"color":4294901760,"color2":4278255360},
           {"kind":"ellipse","points":[-3,0.5,1,1],"color":4278190335}],
 "props":[{"icon":"marker","x":3,"y":-1,"size":0.8}],"sets":[]})";
    fs::create_directory_symlink(text::FontSet::systemDir, dir + "/fonts");
}

TinyContent::~TinyContent() {
    std::error_code ignored;
    // Removes the fonts link itself, not the system folder behind it; the error code keeps a
    // failed removal from throwing out of the destructor.
    fs::remove_all(dir, ignored);
}
