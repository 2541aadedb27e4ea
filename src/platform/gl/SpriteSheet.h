#pragma once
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

// The built atlas: its index and one texture a page.
class SpriteSheet {
public:
    // Reads atlas.json and every page of an atlas folder; false, with the reason in error, when any
    // part is missing (the sheet then stays empty). With missingPagesBlank a page whose file is not
    // there (the browser fetches pages as they are needed) draws nothing and everything else draws.
    bool load(const std::string& atlasDir, std::string& error, bool missingPagesBlank = false);
    // False when the atlas has no sprite of that name.
    bool find(const std::string& name, SpriteImage& out) const;
    const SpriteImage* pageImage(int page) const;  // the whole page; nullptr for one left blank
    bool empty() const { return pages_.empty(); }
    const content::Atlas& atlas() const { return atlas_; }
    // Tells the draw list where each page's white texel is.
    void registerWhiteTexels(DrawList& list) const;

private:
    content::Atlas atlas_;
    std::vector<Texture> pages_;  // no texture for a page left blank
    Texture blank_;                // one transparent texel, for the pages left blank
    std::vector<SpriteImage> pageImages_;
};

}  // namespace gl
