#include "TinyContent.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <vector>

#include "platform/gl/Renderer.h"
#include "platform/text/FontSet.h"

namespace fs = std::filesystem;

namespace {
void fill(std::vector<uint8_t>& page, int x0, int y0, int w, int h, const unsigned char rgb[3]) {
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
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
    fill(page, 112, 24, 32, 32, probe::green);
    fill(page, 168, 8, 20, 40, probe::yellow);
    gl::writePng(dir + "/atlas/page0.png", 256, 256, page);
    std::ofstream(dir + "/atlas/atlas.json") << R"({"pages":[{"file":"page0.png","width":256,"height":256}],
 "sprites":{"test/red":{"page":0,"x":8,"y":8,"w":32,"h":32},
            "test/blue":{"page":0,"x":48,"y":8,"w":32,"h":32},
            "test/panel":{"page":0,"x":96,"y":8,"w":64,"h":64,"border":[16,16,16,16]},
            "test/tall":{"page":0,"x":168,"y":8,"w":20,"h":40}}})";
    fs::create_directory_symlink(text::FontSet::systemDir, dir + "/fonts");
}

TinyContent::~TinyContent() {
    std::error_code ignored;
    fs::remove_all(dir, ignored);
}
