/*
 * Loads the built content on the first call and returns that same object afterwards. The first
 * load that reports a failure ends the work, leaving its reason in error and the later members
 * unfilled, so callers must check error first.
 */
#include "content/BuiltContent.h"

#include <fstream>

const BuiltContent& BuiltContent::get() {
    static const BuiltContent loaded = [] {
        BuiltContent c;
        const std::string dir = QUILLORY_CONTENT_DIR;
        if (!c.atlas.load(dir + "/atlas/atlas.json", c.error)) return c;
        c.pages.resize(c.atlas.pages().size());
        for (size_t p = 0; p < c.pages.size(); ++p)
            if (!content::loadPng(dir + "/atlas/" + c.atlas.pages()[p].file, c.pages[p], c.error)) return c;
        std::ifstream in(std::string(QUILLORY_ASSETS_DIR) + "/pictures.json");
        // A missing or malformed pictures.json throws here instead of filling error.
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
