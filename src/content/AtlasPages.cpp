/*
 * Reads page files in index order, so pages[p] is the page a sprite's page number names; after a
 * failure, the unread entries stay empty.
 */
#include "content/AtlasPages.h"

namespace content {

bool loadAtlasPages(const std::string& atlasDir, const Atlas& atlas, std::vector<Image>& pages, std::string& error) {
    pages.assign(atlas.pages().size(), Image());
    for (size_t p = 0; p < pages.size(); ++p) {
        if (!loadPng(atlasDir + "/" + atlas.pages()[p].file, pages[p], error)) return false;
        if (atlas.premultiplied()) unpremultiply(pages[p].pixels.data(), pages[p].pixels.size());
    }
    return true;
}

}  // namespace content
