// quillory_picturegen: composes the 65 pictures from their themes and writes their data into the
// sources: assets/pictures/<index>.json (what is drawn) and assets/pictures.json (what the game
// reads: titles, hidden objects' positions and tap circles, the tutorials' watchers).
//
//   quillory_picturegen --icons assets/icons/fluent-emoji-flat.json --order assets/play-order.json --out assets
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "IconSprites.h"
#include "PictureGenerator.h"

namespace {

namespace fs = std::filesystem;

// Sizes both the position table and the list of results, and bounds the indices accepted from the
// play order.
constexpr int kPictures = 65;
constexpr int kFirstOnDemand = 26;
constexpr int kShapePixelsPerUnit = 64;

// Returns the exit code 1, so that main can print the message and stop in one return statement.
int fail(const std::string& message) {
    std::fprintf(stderr, "quillory_picturegen: %s\n", message.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::string iconsPath, orderPath, out;
    // Flags and values are taken in pairs. A last flag with no value is not reached, so its path
    // stays empty and the usage check stops the run.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--icons") iconsPath = argv[i + 1];
        else if (flag == "--order") orderPath = argv[i + 1];
        else if (flag == "--out") out = argv[i + 1];
        else return fail("unknown option " + flag);
    }
    if (iconsPath.empty() || orderPath.empty() || out.empty())
        return fail("usage: quillory_picturegen --icons FILE --order FILE --out DIR");
    // The play position of each picture index, from the play order.
    std::vector<int> positionOf(kPictures, -1);
    // A missing file, malformed JSON or an absent imageOrder all throw here and end as one message
    // that names the order file.
    try {
        const auto order = nlohmann::json::parse(std::ifstream(orderPath)).at("imageOrder").get<std::vector<int>>();
        // Turns the order round: an order starting 3, 0 gives positionOf[3] = 0 and positionOf[0]
        // = 1. For a repeated index the later position stays.
        for (size_t p = 0; p < order.size(); ++p)
            if (order[p] >= 0 && order[p] < kPictures) positionOf[size_t(order[p])] = int(p);
    } catch (const std::exception& e) {
        return fail(orderPath + ": " + e.what());
    }
    // The -1 left by an index the order does not name must not reach generatePicture, which takes
    // the position as given.
    for (int i = 0; i < kPictures; ++i)
        if (positionOf[size_t(i)] < 0) return fail("picture index " + std::to_string(i) + " has no play position");
    tools::IconSet icons;
    std::string error;
    if (!icons.load(iconsPath, error)) return fail(error);
    std::vector<tools::PackItem> items;
    if (!tools::rasteriseIcons(icons, tools::themeIcons(), kShapePixelsPerUnit, items, error)) return fail(error);
    tools::PropShapes shapes;
    for (const auto& item : items) {
        // The mean colour is weighted by alpha, so clear pixels around a shape do not tint it: one
        // opaque red 255 beside one clear black pixel gives 255, not 127. A wholly clear shape
        // gets 0.
        double sum[3] = {0, 0, 0}, weight = 0;
        for (size_t p = 0; p < item.image.pixels.size(); p += 4) {
            const double a = item.image.pixels[p + 3];
            for (int c = 0; c < 3; ++c) sum[c] += item.image.pixels[p + size_t(c)] * a;
            weight += a;
        }
        uint32_t colour = 0;
        // Channel 0 goes in the lowest byte: 255, 128, 0 becomes 0x0080FF. The top byte stays
        // zero.
        for (int c = 0; c < 3; ++c) colour |= uint32_t(weight > 0 ? sum[c] / weight : 0) << (8 * c);
        // The prefix is cut by its length, not compared, so each item name must start with props/.
        shapes.colour[item.name.substr(std::string("props/").size())] = colour;
    }
    // The items are given up here, so their colours have to be taken before.
    const tools::PackedAtlas packed = tools::packAtlas(std::move(items), 2048);
    if (!shapes.atlas.parse(packed.index, "prop shapes", error)) return fail(error);
    for (const auto& p : packed.pages) shapes.pages.push_back(p.image);

    std::vector<tools::GeneratedPicture> pictures(kPictures);
    // Each call writes only its own slot of a vector already at full size, so the results need no
    // lock and keep index order.
    tools::parallelFor(kPictures, [&](size_t i) { pictures[i] = tools::generatePicture(int(i), positionOf[i], shapes); });

    fs::create_directories(fs::path(out) / "pictures");
    nlohmann::json list = nlohmann::json::array();
    for (int i = 0; i < kPictures; ++i) {
        std::ofstream(fs::path(out) / "pictures" / (std::to_string(i) + ".json"))
            << content::serialiseComposition(pictures[size_t(i)].composition);
        list.push_back(pictures[size_t(i)].entry);
    }
    std::ofstream(fs::path(out) / "pictures.json")
        << nlohmann::json{{"firstOnDemand", kFirstOnDemand}, {"pictures", list}}.dump(1) << "\n";
    std::printf("quillory_picturegen: %d pictures\n", kPictures);
    return 0;
}
