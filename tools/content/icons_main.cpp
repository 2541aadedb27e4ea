// quillory_icons SVG OUTDIR [SIZE...]: draws the game's icon (our own SVG) as square PNGs,
// OUTDIR/icon-<size>.png: by default the sizes a web app manifest lists (192 and 512 pixels); the
// desktop's icon theme takes others.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "SvgRaster.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: quillory_icons SVG OUTDIR [SIZE...]\n");
        return 2;
    }
    std::vector<int> sizes;
    for (int i = 3; i < argc; ++i) {
        char* end = nullptr;
        const long size = std::strtol(argv[i], &end, 10);
        if (end == argv[i] || *end != '\0' || size < 1 || size > 4096) {
            std::fprintf(stderr, "quillory_icons: size '%s' is not a whole number of pixels from 1 to 4096\n", argv[i]);
            return 2;
        }
        sizes.push_back(int(size));
    }
    if (sizes.empty()) sizes = {192, 512};
    std::ifstream in(argv[1]);
    const std::string svg{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (svg.empty()) {
        std::fprintf(stderr, "quillory_icons: %s cannot be read\n", argv[1]);
        return 1;
    }
    std::filesystem::create_directories(argv[2]);
    for (const int size : sizes) {
        content::Image image;
        std::string error;
        const std::string out = std::string(argv[2]) + "/icon-" + std::to_string(size) + ".png";
        if (!tools::rasteriseSvg(svg, size, size, image, error) || !content::savePng(out, image, error)) {
            std::fprintf(stderr, "quillory_icons: %s\n", error.c_str());
            return 1;
        }
    }
    return 0;
}
