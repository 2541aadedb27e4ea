/*
 * Reads the built atlas, pictures and play order into one structure, stopping at the first
 * failure. The atlas index comes first because it names the page images.
 */
#include "BuiltPictures.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "Thumbnail.h"

namespace tools {

bool loadBuiltPictures(const std::string& atlasDir, const std::string& picturesDir,
                       const std::string& orderPath, BuiltPictures& out, std::string& error) {
    if (!out.atlas.load(atlasDir + "/atlas.json", error)) return false;
    out.pages.assign(out.atlas.pages().size(), {});
    for (size_t p = 0; p < out.pages.size(); ++p)
        if (!content::loadPng(atlasDir + "/" + out.atlas.pages()[p].file, out.pages[p], error)) return false;
    out.pictures = loadCompositions(picturesDir, error);
    if (!error.empty()) return false;
    try {
        // A missing file, malformed text or an absent imageOrder throws here, and the handler puts
        // the path before the reason.
        out.order = nlohmann::json::parse(std::ifstream(orderPath)).at("imageOrder").get<std::vector<int>>();
    } catch (const std::exception& e) {
        error = orderPath + ": " + e.what();
        return false;
    }
    return true;
}

}  // namespace tools
