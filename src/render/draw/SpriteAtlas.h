#pragma once
#include <string>
#include <vector>

#include "content/Atlas.h"
#include "render/draw/TextureHandles.h"

namespace draw {

class DrawList;

// Where a sprite lies: its page and its texture coordinates (v0 at the sprite's top).
struct SpriteImage {
    TextureHandle texture = 0;
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    const content::AtlasSprite* info = nullptr;
};

// The built atlas's index: sprites by name on pages by handle. It reads no pixels; the painter
// loads a page's texture when draw data first uses it. Pages drawn are counted per frame, so the
// painter can let go of those no screen shows.
class SpriteAtlas {
public:
    // Reads atlas.json of an atlas folder; false, with the reason in error, when it cannot.
    bool load(const std::string& atlasDir, std::string& error);
    // False when the atlas has no sprite of that name.
    bool find(const std::string& name, SpriteImage& out) const;
    // The whole page; false for a page the atlas does not have.
    bool page(int index, SpriteImage& out) const;
    bool empty() const { return atlas_.pages().empty(); }
    const content::Atlas& atlas() const { return atlas_; }
    const std::string& dir() const { return dir_; }
    // Tells the draw list where each page's white texel is, for plain colours.
    void registerWhiteTexels(DrawList& list) const;

private:
    content::Atlas atlas_;
    std::string dir_;
};

}  // namespace draw
