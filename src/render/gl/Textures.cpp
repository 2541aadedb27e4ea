#include "render/gl/Textures.h"

#include <algorithm>
#include <filesystem>
#include <utility>

namespace gl {

Textures::~Textures() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
}

void Textures::beginFrame(const draw::DrawData& data) {
    ++frame_;
    loaded_ = 0;
    data_ = &data;
    if (atlas_ != data.atlas) {
        pages_.clear();
        atlas_ = data.atlas;
    }
    if (atlas_ && pages_.size() != atlas_->pages().size()) pages_.resize(atlas_->pages().size());
    if (!blank_.id()) blank_ = Texture::fromPixels(1, 1, nullptr);
    // The glyph page: whole when new, else the rows that changed.
    const int size = data.glyphPageSize;
    if (data.glyphPixels && size > 0) {
        if (glyphs_.width() != size) {
            glyphs_ = Texture::fromPremultiplied(size, size, data.glyphPixels->data());
        } else if (const auto [first, end] = data.glyphRowsChanged; end > first) {
            glyphs_.update(0, first, size, end - first, data.glyphPixels->data() + size_t(first) * size_t(size) * 4);
        }
    }
    const auto loadPages = [this](const draw::DrawList& list) {
        for (const auto& d : list.draws())
            if (draw::isAtlasPage(d.texture)) load(draw::pageOf(d.texture));
    };
    // The layer's last drawing keeps its pages, drawn again as soon as a zoom rests.
    for (const auto& column : data.layer.columns) loadPages(column.list);
    loadPages(data.list);
    for (const draw::TextureHandle page : data.pagesWanted)
        if (draw::isAtlasPage(page)) load(draw::pageOf(page));
}

void Textures::load(int index) {
    if (index < 0 || size_t(index) >= pages_.size()) return;
    Page& p = pages_[size_t(index)];
    p.lastUsed = frame_;
    if (p.texture.id() || p.failed || !data_ || !data_->atlasDir) return;
    const content::AtlasPage& info = atlas_->pages()[size_t(index)];
    const std::string path = *data_->atlasDir + "/" + info.file;
    if (missingPagesBlank_ && !std::filesystem::exists(path)) return;  // not there yet: asked again next frame
    // Props are rasterised for the closest zoom and drawn far smaller when zoomed out; the
    // interface's art is drawn near its own size.
    const bool props = info.file.rfind("props", 0) == 0;
    std::string error;
    ++loaded_;
    if (!Texture::fromPng(path, p.texture, error, props)) {
        errors_.push_back(error);
    } else if (p.texture.width() != info.width || p.texture.height() != info.height) {
        errors_.push_back(path + ": size differs from atlas.json");
        p.texture = Texture();
    }
    p.failed = p.texture.id() == 0;
}

void Textures::endFrame() {
    for (Page& p : pages_)
        if (p.texture.id() && frame_ - p.lastUsed > idleFrames) p.texture = Texture();
    data_ = nullptr;
}

GLuint Textures::resolve(draw::TextureHandle handle) {
    if (handle == draw::kGlyphPage) return glyphs_.id() ? glyphs_.id() : blank_.id();
    if (const int column = draw::layerTileOf(handle); column >= 0)
        return size_t(column) < layer_.size() && layer_[size_t(column)].id() ? layer_[size_t(column)].id() : blank_.id();
    if (draw::isAtlasPage(handle)) {
        const int index = draw::pageOf(handle);
        if (size_t(index) < pages_.size() && pages_[size_t(index)].texture.id()) return pages_[size_t(index)].texture.id();
        if (atlas_ && index >= 0 && size_t(index) < atlas_->pages().size()) return standIn(atlas_->pages()[size_t(index)]);
    }
    return blank_.id();
}

// A page not there (yet) stands in as its white block alone: a picture's painted background (drawn
// on that block) shows while its props, everywhere else on the page, are on their way. A quarter of
// the page's size puts one texel over the block's 4 x 4 pixels.
GLuint Textures::standIn(const content::AtlasPage& page) {
    static_assert(content::Atlas::whiteX < 4 && content::Atlas::whiteY < 4);
    const int w = std::max(1, page.width / 4), h = std::max(1, page.height / 4);
    Texture& t = standIns_[{w, h}];
    if (!t.id()) {
        std::vector<uint8_t> pixels(size_t(w) * size_t(h) * 4, 0);
        pixels[0] = pixels[1] = pixels[2] = pixels[3] = 255;
        t = Texture::fromPremultiplied(w, h, pixels.data());
    }
    return t.id();
}

draw::Painter::Counts Textures::renderLayer(const draw::LayerRender& layer, const PaintList& paint) {
    draw::Painter::Counts counts;
    const size_t columns = std::min(layer.columns.size(), size_t(draw::kLayerTiles));
    if (!layers_ || layer.height <= 0 || columns == 0) return counts;
    // Textures of a size no longer wanted go first: the old and the new never weigh on memory together.
    layer_.resize(columns);
    for (size_t i = 0; i < columns; ++i)
        if (layer_[i].width() != layer.columns[i].width || layer_[i].height() != layer.height) layer_[i] = Texture();
    if (!framebuffer_) glGenFramebuffers(1, &framebuffer_);
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    bool complete = true;
    // Each column drawn into the texture it is shown from, kept while its size stays: no read-back,
    // no upload, no new allocation as the zoom comes to rest again and again.
    for (size_t i = 0; i < columns && complete; ++i) {
        const draw::LayerRender::Column& column = layer.columns[i];
        if (column.width <= 0) continue;
        if (!layer_[i].id()) layer_[i] = Texture::target(column.width, layer.height);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, layer_[i].id(), 0);
        complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        if (!complete) break;
        glViewport(0, 0, column.width, layer.height);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        const draw::Painter::Counts c = paint(column.list, column.width, layer.height);
        counts.drawCalls += c.drawCalls;
        counts.quads += c.quads;
        counts.textureBinds += c.textureBinds;
        counts.uploadedBytes += c.uploadedBytes;
    }
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
    if (!complete) {
        layers_ = false;
        layer_.clear();
    }
    return counts;
}

std::vector<std::string> Textures::heldPages() const {
    std::vector<std::string> held;
    for (size_t i = 0; i < pages_.size(); ++i)
        if (pages_[i].texture.id() && atlas_) held.push_back(atlas_->pages()[i].file);
    return held;
}

std::vector<std::string> Textures::takeErrors() { return std::exchange(errors_, {}); }

}  // namespace gl
