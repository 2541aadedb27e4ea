// quillory_icons SVG OUTDIR: draws the game's home-screen icon (our own SVG) as the PNG sizes a web
// app manifest lists: OUTDIR/icon-<size>.png for 192 and 512 pixels.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "SvgRaster.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: quillory_icons SVG OUTDIR\n");
        return 2;
    }
    std::ifstream in(argv[1]);
    const std::string svg{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (svg.empty()) {
        std::fprintf(stderr, "quillory_icons: %s cannot be read\n", argv[1]);
        return 1;
    }
    std::filesystem::create_directories(argv[2]);
    for (const int size : {192, 512}) {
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
