// quillory_atlas: rasterises the props and the interface art and packs them, with the pictures'
// thumbnails, into the atlas of the built content (atlas.json + pages, see content/Atlas.h).
//
//   quillory_atlas --icons assets/icons/fluent-emoji-flat.json --ui assets/ui
//                  --pictures assets/pictures --out <build>/content/atlas
//
// Sprites it makes:
//   props/<icon>     every icon a picture places (all kept icons when there are no pictures yet),
//                    256 pixels per world unit, trimmed to its opaque pixels, pivot at the icon's centre
//   objects/<object> the same pixels as the icon of each picture's hidden objects ("object" field)
//   thumbs/thumb<N>  picture index N-1 drawn 504 x 284
//   anything named in assets/ui/sprites.json (optional; absent means no interface art yet):
//     { "<sprite name>": { "svg": "<file in assets/ui>", "size": [w, h], "border": [l, b, r, t] },
//       "<sprite name>": { "icon": "<Fluent Emoji Flat name>", "size": [w, h] }, ... }
//     drawn at size pixels (100 pixels per world unit); border (optional) gives the 9-slice edges.
//     A name without a folder, or in ui/, goes on the ui pages; themes/... on the themes pages.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <algorithm>

#include "AtlasPacker.h"
#include "IconSet.h"
#include "IconSprites.h"
#include "SvgRaster.h"
#include "Thumbnail.h"
#include "content/Atlas.h"

namespace {

namespace fs = std::filesystem;
using content::Image;
using tools::PackItem;

constexpr int kPageSize = 2048;
constexpr int kPropPixelsPerUnit = 256;
// The picture list draws a thumbnail 372 reference pixels wide: about 580 pixels on a phone of pixel
// ratio 3 or a tablet, which this is close to (at half of it the list looked soft there).
constexpr int kThumbWidth = 504, kThumbHeight = 284;  // 28 to a page

struct Options {
    std::string icons, ui, pictures, out;
};

bool fail(const std::string& message) {
    std::fprintf(stderr, "quillory_atlas: %s\n", message.c_str());
    return false;
}

bool propItems(const tools::IconSet& icons, const std::vector<content::Composition>& pictures,
               std::vector<PackItem>& items) {
    std::map<std::string, std::vector<std::string>> used;  // icon -> object aliases
    std::map<std::string, std::set<std::string>> themes;  // icon -> the themes whose pictures place it
    for (const auto& p : pictures) {
        std::set<std::string> placed;
        for (const auto& prop : p.props) used[prop.icon], placed.insert(prop.icon);
        for (const auto& icon : placed) themes[icon].insert(p.theme);
        if (!p.sets.empty() && !p.sets[0].empty())
            used[p.props[size_t(p.sets[0][0].prop)].icon].push_back("objects/" + p.object);
    }
    if (pictures.empty())
        for (const auto& [name, body] : icons.bodies()) used[name];
    std::vector<std::string> names;
    for (const auto& [name, aliases] : used) {
        if (!icons.has(name)) return fail("a picture places icon '" + name + "', which assets/icons lacks");
        names.push_back(name);
    }
    std::vector<PackItem> made;
    std::string error;
    if (!tools::rasteriseIcons(icons, names, kPropPixelsPerUnit, made, error)) return fail(error);
    for (auto& item : made) {
        item.aliases = used[item.name.substr(std::string("props/").size())];
        std::sort(item.aliases.begin(), item.aliases.end());
        item.aliases.erase(std::unique(item.aliases.begin(), item.aliases.end()), item.aliases.end());
        // A prop of one theme lives beside that theme's other props; the props several themes place
        // live together, first.
        const auto& placing = themes[item.name.substr(std::string("props/").size())];
        if (placing.size() == 1) item.cluster = "theme " + *placing.begin();
        items.push_back(std::move(item));
    }
    return true;
}

// One entry of assets/ui/sprites.json, drawn.
bool uiItem(const tools::IconSet& icons, const std::string& folder, const std::string& name, const nlohmann::json& s,
            const std::string& where, std::vector<PackItem>& items) {
    if (!s.is_object() || !s.contains("size") || !s["size"].is_array() || s["size"].size() != 2)
        return fail(where + " needs \"size\": [w, h]");
    const int w = s["size"][0].get<int>(), h = s["size"][1].get<int>();
    if (w <= 0 || h <= 0 || w > kPageSize || h > kPageSize) return fail(where + " has a size out of range");
    std::string svg, error;
    if (s.contains("svg")) {
        const std::string file = s["svg"].get<std::string>();
        if (file.find("..") != std::string::npos || file.find('/') == 0) return fail(where + ": bad file name");
        std::ifstream in(fs::path(folder) / file);
        if (!in) return fail(where + ": cannot read " + file);
        svg.assign(std::istreambuf_iterator<char>(in), {});
    } else if (s.contains("icon")) {
        svg = icons.svg(s["icon"].get<std::string>(), w, h);
        if (svg.empty()) return fail(where + ": no icon '" + s["icon"].get<std::string>() + "' in assets/icons");
    } else {
        return fail(where + " needs \"svg\" or \"icon\"");
    }
    PackItem item;
    item.name = name;
    item.group = name.rfind("themes/", 0) == 0 ? "themes" : "ui";
    if (!tools::rasteriseSvg(svg, w, h, item.image, error)) return fail(where + ": " + error);
    if (s.contains("border"))
        for (size_t k = 0; k < 4; ++k) item.border[k] = s["border"].at(k).get<int>();
    items.push_back(std::move(item));
    return true;
}

bool uiItems(const tools::IconSet& icons, const std::string& folder, std::vector<PackItem>& items) {
    const fs::path table = fs::path(folder) / "sprites.json";
    if (!fs::exists(table)) return true;
    nlohmann::json data;
    try {
        std::ifstream in(table);
        data = nlohmann::json::parse(in);
    } catch (const nlohmann::json::exception& e) {
        return fail(table.string() + ": " + e.what());
    }
    for (const auto& [name, s] : data.items()) {
        const std::string where = table.string() + ": sprite '" + name + "'";
        try {
            if (!uiItem(icons, folder, name, s, where, items)) return false;
        } catch (const nlohmann::json::exception& e) {
            return fail(where + ": " + e.what());
        }
    }
    return true;
}

bool thumbItems(const std::vector<PackItem>& props, const std::vector<content::Composition>& pictures,
                std::vector<PackItem>& items) {
    const tools::PackedAtlas packed = tools::packAtlas(props, kPageSize);
    content::Atlas atlas;
    std::string error;
    if (!atlas.parse(packed.index, "props", error)) return fail(error);
    std::vector<Image> pages;
    for (const auto& p : packed.pages) pages.push_back(p.image);
    std::vector<PackItem> made(pictures.size());
    tools::parallelFor(pictures.size(), [&](size_t i) {
        made[i].name = "thumbs/thumb" + std::to_string(i + 1);
        made[i].group = "thumbs";
        made[i].image = tools::drawThumbnail(pictures[i], atlas, pages, kThumbWidth, kThumbHeight);
    });
    for (auto& m : made) items.push_back(std::move(m));
    return true;
}

bool run(const Options& o) {
    tools::IconSet icons;
    std::string error;
    if (!icons.load(o.icons, error)) return fail(error);
    const auto pictures = tools::loadCompositions(o.pictures, error);
    if (!error.empty()) return fail(error);
    std::vector<PackItem> props, items;
    if (!uiItems(icons, o.ui, items) || !propItems(icons, pictures, props) || !thumbItems(props, pictures, items))
        return false;
    for (auto& p : props) items.push_back(std::move(p));
    const tools::PackedAtlas packed = tools::packAtlas(std::move(items), kPageSize);
    fs::create_directories(o.out);
    for (const auto& entry : fs::directory_iterator(o.out))
        if (entry.path().extension() == ".png") fs::remove(entry.path());
    std::vector<std::string> errors(packed.pages.size());
    tools::parallelFor(packed.pages.size(), [&](size_t i) {
        content::savePng((fs::path(o.out) / packed.pages[i].file).string(), packed.pages[i].image, errors[i]);
    });
    for (const auto& e : errors)
        if (!e.empty()) return fail(e);
    std::ofstream(fs::path(o.out) / "atlas.json") << packed.index;
    std::printf("quillory_atlas: %zu pages, %zu pictures\n", packed.pages.size(), pictures.size());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i], value = argv[i + 1];
        if (flag == "--icons") o.icons = value;
        else if (flag == "--ui") o.ui = value;
        else if (flag == "--pictures") o.pictures = value;
        else if (flag == "--out") o.out = value;
        else {
            fail("unknown option " + flag);
            return 2;
        }
    }
    if (o.icons.empty() || o.out.empty()) {
        std::fprintf(stderr, "usage: quillory_atlas --icons FILE --ui DIR --pictures DIR --out DIR\n");
        return 2;
    }
    return run(o) ? 0 : 1;
}
