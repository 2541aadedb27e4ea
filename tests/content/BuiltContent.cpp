#include "content/BuiltContent.h"

#include <fstream>

#include "content/AtlasPages.h"

const BuiltContent& BuiltContent::get() {
    static const BuiltContent loaded = [] {
        BuiltContent c;
        const std::string dir = QUILLORY_CONTENT_DIR;
        if (!c.atlas.load(dir + "/atlas/atlas.json", c.error)) return c;
        if (!content::loadAtlasPages(dir + "/atlas", c.atlas, c.pages, c.error)) return c;
        std::ifstream in(std::string(QUILLORY_ASSETS_DIR) + "/pictures.json");
        c.records = nlohmann::json::parse(in).at("pictures");
        for (size_t i = 0; i < c.records.size(); ++i) {
            content::Composition picture;
            if (!content::loadComposition(content::compositionPath(dir, int(i)), picture, c.error)) return c;
            c.pictures.push_back(std::move(picture));
        }
        return c;
    }();
    return loaded;
}
