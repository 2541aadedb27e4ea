#pragma once
#include <string>
#include <unordered_map>
#include <vector>

namespace content {

// One sprite inside an atlas page. Pixel coordinates count from the page's top-left corner.
struct AtlasSprite {
    int page = 0;
    int x = 0, y = 0, width = 0, height = 0;
    float pixelsPerUnit = 100;            // size of the sprite in the world: pixels / this
    float pivotX = 0.5f, pivotY = 0.5f;   // from the bottom left of the sprite, 0..1
    int border[4] = {0, 0, 0, 0};         // left, bottom, right, top: kept unscaled when sliced
};

struct AtlasPage {
    std::string file;  // PNG beside atlas.json
    int width = 0, height = 0;
};

// The sprite index of the built content: content/atlas/atlas.json. Every page holds an opaque white
// 4 x 4 block at its top-left corner, so plain colours draw in the same batch as the sprites.
class Atlas {
public:
    // False, with the reason in error, when the index cannot be read.
    bool load(const std::string& atlasJsonPath, std::string& error);
    // The same from the index's text; where names it in error.
    bool parse(const std::string& text, const std::string& where, std::string& error);
    const AtlasSprite* find(const std::string& name) const;
    // What is wrong with the page files beside the index: each missing one, each that is no PNG or not
    // of the size the index gives, named by its path. Only their headers are read.
    std::vector<std::string> pageProblems(const std::string& atlasDir) const;
    const std::vector<AtlasPage>& pages() const { return pages_; }
    const std::unordered_map<std::string, AtlasSprite>& sprites() const { return sprites_; }
    // Texture coordinates of a white texel on a page.
    static constexpr int whiteX = 2, whiteY = 2;

private:
    std::vector<AtlasPage> pages_;
    std::unordered_map<std::string, AtlasSprite> sprites_;
};

}  // namespace content
