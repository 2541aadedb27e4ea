#pragma once
#include <map>
#include <string>
#include <vector>

#include "content/Atlas.h"
#include "platform/gl/Texture.h"

namespace gl {

class DrawList;

// Where a sprite lies: its page texture and its texture coordinates (v0 at the sprite's top).
struct SpriteImage {
    GLuint texture = 0;
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    const content::AtlasSprite* info = nullptr;
};

// The built atlas: its index and one texture a page, made when a sprite on the page is first drawn.
class SpriteSheet {
public:
    // Reads atlas.json of an atlas folder; false, with the reason in error, when it or a page file is
    // missing (the sheet then stays empty). With missingPagesBlank a page whose file is not there (the
    // browser fetches pages as they are needed) draws nothing and everything else draws.
    bool load(const std::string& atlasDir, std::string& error, bool missingPagesBlank = false);
    // False when the atlas has no sprite of that name.
    bool find(const std::string& name, SpriteImage& out) const;
    // The whole page; for one left blank, a stand-in that has only its white block (plain colours
    // draw, sprites do not); nullptr for no such page.
    const SpriteImage* pageImage(int page) const;
    const SpriteImage* firstLoadedPage() const;    // nullptr before any page is drawn
    bool empty() const { return pages_.empty(); }
    const content::Atlas& atlas() const { return atlas_; }
    // Tells the draw list where the white texel of each page made so far is.
    void registerWhiteTexels(DrawList& list) const;
    // Pages that could not be made since the last call (they draw nothing).
    std::vector<std::string> takeErrors();

private:
    struct Page {
        std::string path;
        bool blank = false;  // not there, or could not be made
        Texture texture;
        SpriteImage image;   // the whole page
    };
    const Texture* page(int index) const;

    content::Atlas atlas_;
    // Filled as pages are first drawn: a cache behind the sheet's read-only face.
    mutable std::vector<Page> pages_;
    mutable std::vector<std::string> errors_;
    mutable Texture blank_;  // one transparent texel, for the pages left blank
    struct StandIn {
        Texture texture;
        SpriteImage image;
    };
    mutable std::map<std::pair<int, int>, StandIn> standIns_;  // by size, for the pages left blank
};

}  // namespace gl
