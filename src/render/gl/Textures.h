#pragma once
#include <GLES2/gl2.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "render/draw/DrawData.h"
#include "render/gl/Texture.h"

namespace gl {

// The textures behind draw data's handles: atlas pages, read from their files the first time a frame
// uses or asks for them (the picture the game is about to show) and let go once no frame has used
// them for a while (the pages of a picture not being played, the thumbnails during play); the glyph page, kept up to date with the glyph atlas; the
// picture's layer, held once; a transparent texel for what is not there; and, for a page not there
// (yet), a stand-in with only its white block, so plain colours draw.
class Textures {
public:
    // missingPagesBlank: a page whose file is not there draws nothing, without a word (the browser
    // fetches pages as they are needed, and a later frame finds them).
    explicit Textures(bool missingPagesBlank = false) : missingPagesBlank_(missingPagesBlank) {}
    ~Textures();
    Textures(const Textures&) = delete;
    Textures& operator=(const Textures&) = delete;

    void setMissingPagesBlank(bool blank) { missingPagesBlank_ = blank; }
    // Loads the pages the frame uses and copies the glyph rows that changed.
    void beginFrame(const draw::DrawData& data);
    // Lets go of pages unused for idleFrames frames.
    void endFrame();
    GLuint resolve(draw::TextureHandle handle);
    // Atlas pages read from their files since the frame began.
    int pagesLoaded() const { return loaded_; }

    using PaintList = std::function<draw::Painter::Counts(const draw::DrawList&, int width, int height)>;
    // Draws the layer into its texture; what it took.
    draw::Painter::Counts renderLayer(const draw::LayerRender& layer, const PaintList& paint);
    bool layers() const { return layers_; }

    // Atlas pages held now, by file name.
    std::vector<std::string> heldPages() const;
    // Pages that could not be made are tried again.
    void contentArrived() {
        for (Page& p : pages_) p.failed = false;
    }
    // Pages that could not be made since the last call (they draw nothing).
    std::vector<std::string> takeErrors();

    static constexpr int idleFrames = 90;

private:
    struct Page {
        Texture texture;
        bool failed = false;
        int lastUsed = 0;
    };
    void load(int page);
    GLuint standIn(const content::AtlasPage& page);

    bool missingPagesBlank_;
    const draw::DrawData* data_ = nullptr;
    std::vector<Page> pages_;
    const content::Atlas* atlas_ = nullptr;
    Texture glyphs_, blank_;
    std::vector<Texture> layer_;  // its columns
    std::map<std::pair<int, int>, Texture> standIns_;  // by size, for pages not there
    GLuint framebuffer_ = 0;
    bool layers_ = true;
    int frame_ = 0;
    int loaded_ = 0;
    std::vector<std::string> errors_;
};

}  // namespace gl
