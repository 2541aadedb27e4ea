/*
 * Lays sprites out on shared pages and writes the JSON index that finds them again. One pass over
 * the sorted items fixes each position and the extent each page reaches. Only then are the page
 * images created, since their size depends on that extent, and a last pass copies the pixels and
 * writes the index entries. Placements refer to items by position, so the order must not change
 * after the sort.
 */
#include "AtlasPacker.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

namespace tools {

namespace {

constexpr int kPad = 2;    // transparent pixels between sprites, so bilinear sampling stays inside
constexpr int kWhite = 4;  // the white block

struct Placement {
    size_t item;
    // The page counts through all groups, unlike the number in the file name, which restarts with
    // each group.
    int page, x, y;
};

// The search starts at 64, so that is the smallest result: 10 gives 64 and 65 gives 128.
int roundUpToPowerOfTwo(int v) {
    int p = 64;
    while (p < v) p *= 2;
    return p;
}

double rounded(double v) { return std::round(v * 10000.0) / 10000.0; }

}  // namespace

PackedAtlas packAtlas(std::vector<PackItem> items, int pageSize) {
    // The group must be the first key: the packing loop takes each run of equal groups as one set
    // of pages, and a group split in two would repeat its file names.
    std::stable_sort(items.begin(), items.end(), [](const PackItem& a, const PackItem& b) {
        if (a.group != b.group) return a.group < b.group;
        if (a.cluster != b.cluster) return a.cluster < b.cluster;
        if (a.image.height != b.image.height) return a.image.height > b.image.height;
        return a.name < b.name;
    });
    PackedAtlas out;
    std::vector<Placement> placed;
    std::vector<std::pair<int, int>> used;  // per page: width and height reached
    size_t i = 0;
    while (i < items.size()) {
        const std::string group = items[i].group;
        int groupPage = 0;
        auto newPage = [&] {
            out.pages.push_back({group + "-" + std::to_string(groupPage++) + ".png", {}});
            used.push_back({kWhite, kWhite});
        };
        newPage();
        // The first shelf starts right of the white block and counts as at least 6 high, so the
        // next shelf clears the block even under lower sprites.
        int x = kWhite + kPad, y = 0, shelf = kWhite + kPad;
        for (; i < items.size() && items[i].group == group; ++i) {
            const int w = std::min(items[i].image.width, pageSize - kPad), h = std::min(items[i].image.height, pageSize - kPad);
            if (x + w > pageSize) {
                x = 0;
                y += shelf;
                shelf = 0;
            }
            if (y + h > pageSize) {
                newPage();
                x = kWhite + kPad;
                y = 0;
                shelf = kWhite + kPad;
            }
            placed.push_back({i, int(out.pages.size() - 1), x, y});
            auto& u = used.back();
            u.first = std::max(u.first, x + w);
            u.second = std::max(u.second, y + h);
            x += w + kPad;
            shelf = std::max(shelf, h + kPad);
        }
    }
    for (size_t p = 0; p < out.pages.size(); ++p) {
        // The cap matters when pageSize is no power of two: with 1000, a used width of 600 rounds
        // up to 1024 and is cut to 1000.
        out.pages[p].image = content::Image(std::min(pageSize, roundUpToPowerOfTwo(used[p].first)),
                                            std::min(pageSize, roundUpToPowerOfTwo(used[p].second)));
        for (int y = 0; y < kWhite; ++y)
            for (int x = 0; x < kWhite; ++x) std::fill(out.pages[p].image.at(x, y), out.pages[p].image.at(x, y) + 4, 255);
    }
    nlohmann::json pages = nlohmann::json::array(), sprites = nlohmann::json::object();
    for (const auto& p : out.pages) pages.push_back({{"file", p.file}, {"width", p.image.width}, {"height", p.image.height}});
    for (const auto& pl : placed) {
        const PackItem& item = items[pl.item];
        content::Image& page = out.pages[size_t(pl.page)].image;
        const int w = std::min(item.image.width, page.width - pl.x), h = std::min(item.image.height, page.height - pl.y);
        for (int y = 0; y < h; ++y)
            std::copy(item.image.at(0, y), item.image.at(0, y) + size_t(w) * 4, page.at(pl.x, pl.y + y));
        nlohmann::json s = {{"page", pl.page}, {"x", pl.x}, {"y", pl.y}, {"w", w}, {"h", h}};
        if (item.pixelsPerUnit != 100) s["ppu"] = rounded(item.pixelsPerUnit);
        if (item.pivotX != 0.5f || item.pivotY != 0.5f) s["pivot"] = {rounded(item.pivotX), rounded(item.pivotY)};
        if (item.border[0] || item.border[1] || item.border[2] || item.border[3])
            s["border"] = {item.border[0], item.border[1], item.border[2], item.border[3]};
        // A JSON object keeps its keys sorted by default, so the index text does not follow the
        // packing order. A repeated name keeps the last entry.
        sprites[item.name] = s;
        for (const auto& alias : item.aliases) sprites[alias] = s;
    }
    out.index = nlohmann::json{{"pages", pages}, {"sprites", sprites}}.dump(1) + "\n";
    return out;
}

}  // namespace tools
