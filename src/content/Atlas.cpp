/*
 * Loads the sprite index from JSON, looks sprites up by name and compares the index with the page
 * images on disk. load reads the text and hands it to parse, which builds pages and sprites in
 * local containers and replaces the members only once all of it has passed. A failed load
 * therefore leaves the earlier index in place. pageProblems works from the pages of the last
 * successful parse.
 */
#include "content/Atlas.h"

#include "content/TextFile.h"
#include "base/BoundedJson.h"
#include "base/JsonNumbers.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string_view>

namespace content {

using nlohmann::json;

bool Atlas::load(const std::string& path, std::string& error) {
    std::string text;
    return readTextFile(path, text, error) && parse(text, path, error);
}

bool Atlas::parse(const std::string& text, const std::string& path, std::string& error) {
    const auto parsed = platform::parseBoundedJson(text, platform::kContentLimits, error);
    if (!parsed) {
        error = path + ": " + error;
        return false;
    }
    // at() throws a json::exception for a missing key or array element, so required fields need no
    // tests of their own; the handler below turns it into an error naming the path.
    try {
        const json& data = *parsed;
        // Pages are read before sprites because the bounds check of each sprite needs the size of
        // its page.
        std::vector<AtlasPage> pages;
        for (const auto& p : data.at("pages"))
            pages.push_back({p.at("file").get<std::string>(), platform::integerOf<int>(p.at("width")),
                             platform::integerOf<int>(p.at("height"))});
        std::unordered_map<std::string, AtlasSprite> sprites;
        for (const auto& [name, s] : data.at("sprites").items()) {
            AtlasSprite a;
            a.page = platform::integerOf<int>(s.at("page"));
            a.x = platform::integerOf<int>(s.at("x"));
            a.y = platform::integerOf<int>(s.at("y"));
            a.width = platform::integerOf<int>(s.at("w"));
            a.height = platform::integerOf<int>(s.at("h"));
            a.pixelsPerUnit = platform::floatOr(s, "ppu", 100.f);
            if (s.contains("pivot")) {
                a.pivotX = platform::floatOf(s["pivot"].at(0));
                a.pivotY = platform::floatOf(s["pivot"].at(1));
            }
            // A border that is present needs at least four numbers, as at() throws on a shorter
            // list.
            if (s.contains("border"))
                for (int i = 0; i < 4; ++i) a.border[i] = platform::integerOf<int>(s["border"].at(size_t(i)));
            // Written as a negated comparison so that NaN is refused along with zero and negative
            // values.
            if (!(a.pixelsPerUnit > 0)) {
                error = path + ": sprite '" + name + "' needs a positive ppu";
                return false;
            }
            // In 64 bits: a corner near the int maximum must not wrap round into the page.
            if (a.page < 0 || size_t(a.page) >= pages.size() || a.width <= 0 || a.height <= 0 || a.x < 0 || a.y < 0 ||
                int64_t(a.x) + a.width > pages[size_t(a.page)].width ||
                int64_t(a.y) + a.height > pages[size_t(a.page)].height) {
                // On a page 64 wide, a sprite of width 4 at x = 60 ends exactly at the edge and
                // passes; at x = 61 it reaches 65 and is refused.
                error = path + ": sprite '" + name + "' lies outside its page";
                return false;
            }
            sprites.emplace(name, a);
        }
        // Nothing can be refused from here on, so both members change together.
        pages_ = std::move(pages);
        sprites_ = std::move(sprites);
        return true;
    } catch (const json::exception& e) {
        error = path + ": " + e.what();
        return false;
    }
}

namespace {

// The width and height a PNG file's header gives; false when the file is missing or is no PNG.
bool pngSize(const std::string& path, int64_t& width, int64_t& height) {
    std::ifstream in(path, std::ios::binary);
    // 24 bytes reach just past the height: 8 of signature, 4 of chunk length, 4 of chunk type at
    // 12, width at 16 and height at 20. A shorter file fails the read.
    unsigned char head[24] = {};
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return false;
    static constexpr unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!std::equal(std::begin(kSignature), std::end(kSignature), head) ||
        std::string_view(reinterpret_cast<char*>(head + 12), 4) != "IHDR")
        return false;
    // Widens each byte before shifting, so a top byte of 0x80 or more does not turn the number
    // negative. The bytes 0, 0, 4, 0 give 4 << 8 = 1024.
    auto u32 = [&](int at) {
        return int64_t(head[at]) << 24 | int64_t(head[at + 1]) << 16 | int64_t(head[at + 2]) << 8 | head[at + 3];
    };
    width = u32(16);
    height = u32(20);
    return true;
}

}  // namespace

std::vector<std::string> Atlas::pageProblems(const std::string& atlasDir) const {
    std::vector<std::string> problems;
    for (const AtlasPage& page : pages_) {
        const std::string path = atlasDir + "/" + page.file;
        int64_t width = 0, height = 0;
        // Tested separately because pngSize returns false both for a missing file and for one that
        // is no PNG. Each page adds at most one problem.
        if (!std::filesystem::exists(path))
            problems.push_back(path + ": missing");
        else if (!pngSize(path, width, height))
            problems.push_back(path + ": not a PNG image");
        else if (width != page.width || height != page.height)
            problems.push_back(path + ": " + std::to_string(width) + "x" + std::to_string(height) + ", not the " +
                               std::to_string(page.width) + "x" + std::to_string(page.height) + " of atlas.json");
    }
    return problems;
}

// The pointer refers into the map and stays valid until the next successful load or parse; an
// unknown name gives null.
const AtlasSprite* Atlas::find(const std::string& name) const {
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : &it->second;
}

}  // namespace content
