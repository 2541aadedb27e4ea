// quillory_sheets: contact sheets of the built content, to look at every picture at once.
//   <out>/pictures.png   all pictures in play order, each hidden object circled with its tap circle
//   <out>/interface.png  the interface art and the find-list images, on a checkerboard
//
//   <out>/picture<N>.png one picture index N at 1334 x 750, with --one N
//
//   quillory_sheets --atlas <build>/content/atlas --pictures <build>/content/pictures
//                   --order assets/play-order.json --out DIR [--one N]
#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "IconSprites.h"
#include "Thumbnail.h"
#include "content/Atlas.h"

namespace {

namespace fs = std::filesystem;
using content::Image;

// Both sheets put one gap before the first cell and one after each cell, so a cell's pitch is its
// size plus kGap.
constexpr int kColumns = 8, kCellWidth = 320, kGap = 8;

int fail(const std::string& message) {
    std::fprintf(stderr, "quillory_sheets: %s\n", message.c_str());
    return 1;
}

// Overwrites all four channels without blending. The rectangle is clipped to the image, so it may
// lie partly or wholly outside.
void fill(Image& image, int x0, int y0, int w, int h, const uint8_t rgba[4]) {
    for (int y = std::max(0, y0); y < std::min(image.height, y0 + h); ++y)
        for (int x = std::max(0, x0); x < std::min(image.width, x0 + w); ++x) std::copy(rgba, rgba + 4, image.at(x, y));
}

// Lays src on dst by src's alpha and leaves the touched pixels opaque; dst counts as opaque
// already. For example, 200 at alpha 128 over 40 gives (200 * 128 + 40 * 127) / 255 = 120.
void over(Image& dst, const Image& src, int x0, int y0) {
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            // Parts of src that overhang dst are dropped, as at() is given only coordinates inside
            // the image.
            if (x0 + x < 0 || y0 + y < 0 || x0 + x >= dst.width || y0 + y >= dst.height) continue;
            const uint8_t* s = src.at(x, y);
            uint8_t* d = dst.at(x0 + x, y0 + y);
            const int a = s[3];
            for (int c = 0; c < 3; ++c) d[c] = uint8_t((s[c] * a + d[c] * (255 - a)) / 255);
            d[3] = 255;
        }
}

// Draws a hard-edged circle about 2.6 pixels thick. Only the square reaching 3 pixels beyond the
// radius is scanned, which is enough for the 1.3 pixels on either side of the line.
void ring(Image& image, float cx, float cy, float r, const uint8_t rgba[4]) {
    for (int y = int(cy - r - 3); y <= int(cy + r + 3); ++y)
        for (int x = int(cx - r - 3); x <= int(cx + r + 3); ++x) {
            if (x < 0 || y < 0 || x >= image.width || y >= image.height) continue;
            // Distance is measured from the pixel's centre, hence the half.
            const float d = std::hypot(float(x) + 0.5f - cx, float(y) + 0.5f - cy);
            if (std::abs(d - r) < 1.3f) std::copy(rgba, rgba + 4, image.at(x, y));
        }
}

// The pictures in play order (the picture index at each position), those the order names.
int picturesSheet(const std::vector<content::Composition>& pictures, const std::vector<int>& playOrder,
                  const content::Atlas& atlas, const std::vector<Image>& pages, const std::string& path) {
    // Indices with no picture are dropped before the layout, so the later ones move up and no cell
    // is left blank.
    std::vector<int> order;
    for (int i : playOrder)
        if (i >= 0 && size_t(i) < pictures.size()) order.push_back(i);
    // The first picture sets the height of every cell, so the list must not be empty and the
    // pictures should share one shape. A 16 by 9 picture gives 320 * 9 / 16 = 180.
    const int cellHeight = int(float(kCellWidth) * pictures[0].height / pictures[0].width);
    // Rounds up to whole rows: 65 pictures in 8 columns need (65 + 7) / 8 = 9.
    const int rows = (int(order.size()) + kColumns - 1) / kColumns;
    Image sheet(kGap + kColumns * (kCellWidth + kGap), kGap + rows * (cellHeight + kGap));
    const uint8_t paper[4] = {40, 40, 48, 255}, mark[4] = {255, 40, 90, 255}, halo[4] = {255, 255, 255, 255};
    fill(sheet, 0, 0, sheet.width, sheet.height, paper);
    std::vector<Image> cells(order.size());
    // Pictures are drawn into separate images, one slot per call. Pasting and circling on the
    // shared sheet wait for the plain loop below.
    tools::parallelFor(order.size(), [&](size_t k) {
        cells[k] = tools::drawPicture(pictures[size_t(order[k])], atlas, pages, kCellWidth);
    });
    for (size_t k = 0; k < order.size(); ++k) {
        const auto& p = pictures[size_t(order[k])];
        // Cell 10 is column 2 of row 1, so its left edge is 8 + 2 * 328 = 664.
        const int x0 = kGap + int(k % kColumns) * (kCellWidth + kGap), y0 = kGap + int(k / kColumns) * (cellHeight + kGap);
        over(sheet, cells[k], x0, y0);
        const float scale = float(kCellWidth) / p.width;
        for (const auto& set : p.sets)
            for (const auto& h : set) {
                // h.prop is used as an index without a check, so the composition must hold that
                // prop.
                const auto& prop = p.props[size_t(h.prop)];
                // Props are placed from the picture's centre with y upwards, the sheet from its
                // top left with y downwards. In a 16 by 9 picture the scale is 20, so a prop at
                // (2, 1) lands at (200, 70) within the cell.
                const float cx = float(x0) + (prop.x + p.width / 2) * scale, cy = float(y0) + (p.height / 2 - prop.y) * scale;
                // The halo must come first: the two rings overlap, and the coloured mark has to
                // cover the halo's inner part, leaving a light rim outside it.
                ring(sheet, cx, cy, h.radius * scale + 1.5f, halo);
                ring(sheet, cx, cy, h.radius * scale, mark);
            }
    }
    std::string error;
    if (!content::savePng(path, sheet, error)) return fail(error);
    return 0;
}

int interfaceSheet(const content::Atlas& atlas, const std::vector<Image>& pages, const std::string& path) {
    // The map holds pointers into the atlas, so the atlas must stay unchanged while the sheet is
    // drawn.
    std::map<std::string, const content::AtlasSprite*> shown;  // sorted by name
    // rfind from position 0 can match only at the start, which makes it a prefix test.
    for (const auto& [name, s] : atlas.sprites())
        if (name.rfind("props/", 0) != 0 && name.rfind("thumbs/", 0) != 0) shown[name] = &s;
    const int cell = 136, columns = 10;
    // At least one row is kept, so an atlas with nothing to show still gives a sheet of normal
    // size.
    const int rows = std::max(1, (int(shown.size()) + columns - 1) / columns);
    Image sheet(kGap + columns * (cell + kGap), kGap + rows * (cell + kGap));
    const uint8_t paper[4] = {40, 40, 48, 255}, light[4] = {205, 205, 210, 255}, dark[4] = {170, 170, 178, 255};
    fill(sheet, 0, 0, sheet.width, sheet.height, paper);
    int k = 0;
    for (const auto& [name, s] : shown) {
        const int x0 = kGap + (k % columns) * (cell + kGap), y0 = kGap + (k / columns) * (cell + kGap);
        // A cell is 17 squares of 8 pixels each way. The parity of (x + y) / 8 alternates along
        // both axes, which makes transparent parts of a sprite visible.
        for (int y = 0; y < cell; y += 8)
            for (int x = 0; x < cell; x += 8) fill(sheet, x0 + x, y0 + y, 8, 8, ((x + y) / 8) % 2 ? light : dark);
        // The sprite, shrunk to fit its cell.
        const Image& page = pages[size_t(s->page)];
        // Leaves a margin of at least 4 pixels and never enlarges: a 512 by 256 sprite gets fit
        // 0.25 and becomes 128 by 64, while a 20 by 20 one keeps its size.
        const float fit = std::min(1.f, float(cell - 8) / float(std::max(s->width, s->height)));
        // A very thin sprite would round down to zero pixels, so each side is kept at 1 or more.
        const int w = std::max(1, int(float(s->width) * fit)), h = std::max(1, int(float(s->height) * fit));
        Image sprite(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Takes the nearest source pixel with no averaging: at fit 0.25, column 10 reads
                // column 40 of the sprite, counted from its corner on the page.
                const uint8_t* src = page.at(s->x + int(float(x) / fit), s->y + int(float(y) / fit));
                std::copy(src, src + 4, sprite.at(x, y));
            }
        over(sheet, sprite, x0 + (cell - w) / 2, y0 + (cell - h) / 2);
        ++k;
    }
    std::string error;
    if (!content::savePng(path, sheet, error)) return fail(error);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string atlasDir, picturesDir, orderPath, out;
    // A negative value means that no single picture was asked for.
    int one = -1;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--atlas") atlasDir = argv[i + 1];
        else if (flag == "--pictures") picturesDir = argv[i + 1];
        else if (flag == "--order") orderPath = argv[i + 1];
        else if (flag == "--out") out = argv[i + 1];
        else if (flag == "--one") one = std::atoi(argv[i + 1]);
        else return fail("unknown option " + flag);
    }
    if (atlasDir.empty() || picturesDir.empty() || orderPath.empty() || out.empty())
        return fail("usage: quillory_sheets --atlas DIR --pictures DIR --order FILE --out DIR [--one INDEX]");
    content::Atlas atlas;
    std::string error;
    if (!atlas.load(atlasDir + "/atlas.json", error)) return fail(error);
    std::vector<Image> pages(atlas.pages().size());
    for (size_t p = 0; p < pages.size(); ++p)
        if (!content::loadPng(atlasDir + "/" + atlas.pages()[p].file, pages[p], error)) return fail(error);
    const auto pictures = tools::loadCompositions(picturesDir, error);
    if (!error.empty()) return fail(error);
    fs::create_directories(out);
    // A single picture ends the run before the order file is read. An index outside the list falls
    // through to the full sheets.
    if (one >= 0 && size_t(one) < pictures.size()) {
        const Image image = tools::drawPicture(pictures[size_t(one)], atlas, pages, 1334);
        return content::savePng(out + "/picture" + std::to_string(one) + ".png", image, error) ? 0 : fail(error);
    }
    std::vector<int> order;
    try {
        order = nlohmann::json::parse(std::ifstream(orderPath)).at("imageOrder").get<std::vector<int>>();
    } catch (const std::exception& e) {
        return fail(orderPath + ": " + e.what());
    }
    // The empty check protects the read of pictures[0] in picturesSheet. Its non-zero result means
    // the error is already printed, so main only passes on the failure.
    if (!pictures.empty() && picturesSheet(pictures, order, atlas, pages, out + "/pictures.png")) return 1;
    return interfaceSheet(atlas, pages, out + "/interface.png");
}
