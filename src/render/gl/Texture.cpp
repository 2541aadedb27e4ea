/*
 * Makes GL textures whose colours are multiplied by their alpha, and deletes the GL name along
 * with the object that owns it. fromPixels and fromPng premultiply first, fromPremultiplied passes
 * its pixels straight on and target passes none; all four end in upload, which makes the storage
 * and sets filtering and wrapping. update then rewrites a region of that storage. Making, updating
 * or destroying a texture that has a name needs the GL context current.
 */
#include "render/gl/Texture.h"

#include <stb_image.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace gl {

namespace {
// n & (n - 1) clears the lowest set bit: 8 & 7 is 0, while 6 & 5 leaves 4.
bool powerOfTwo(int n) { return n > 0 && (n & (n - 1)) == 0; }

// Most of an atlas page is opaque or clear: only the edges of its drawings need the sums.
void premultiply(uint8_t* rgba, size_t bytes) {
    for (size_t i = 0; i < bytes; i += 4) {
        const unsigned a = rgba[i + 3];
        if (a == 255) continue;
        if (a == 0) {
            rgba[i] = rgba[i + 1] = rgba[i + 2] = 0;
            continue;
        }
        // Adding 127 rounds to nearest: 200 at alpha 128 gives 25727 / 255 = 100. The result
        // cannot exceed the alpha.
        for (size_t k = 0; k < 3; ++k) rgba[i + k] = static_cast<uint8_t>((rgba[i + k] * a + 127) / 255);
    }
}
}  // namespace

Texture::~Texture() {
    if (id_) glDeleteTextures(1, &id_);
}

// The source is left with name 0, so its destructor deletes nothing.
Texture::Texture(Texture&& o) noexcept
    : id_(std::exchange(o.id_, 0)), width_(std::exchange(o.width_, 0)), height_(std::exchange(o.height_, 0)) {}

Texture& Texture::operator=(Texture&& o) noexcept {
    if (this != &o) {
        // The old name goes before the new one is taken; without the self check, a move onto
        // itself would delete the texture it keeps.
        if (id_) glDeleteTextures(1, &id_);
        id_ = std::exchange(o.id_, 0);
        width_ = std::exchange(o.width_, 0);
        height_ = std::exchange(o.height_, 0);
    }
    return *this;
}

Texture Texture::fromPixels(int width, int height, const uint8_t* rgba, bool mipmaps) {
    std::vector<uint8_t> pixels(size_t(width) * size_t(height) * 4, 0);
    if (rgba) {
        std::copy(rgba, rgba + pixels.size(), pixels.begin());
        premultiply(pixels.data(), pixels.size());
    }
    // A clear texture looks the same at any scale, so null pixels get no mipmaps.
    return upload(width, height, pixels.data(), mipmaps && rgba);
}

Texture Texture::fromPremultiplied(int width, int height, const uint8_t* rgba) {
    return upload(width, height, rgba, false);
}

Texture Texture::target(int width, int height) { return upload(width, height, nullptr, false); }

Texture Texture::upload(int width, int height, const uint8_t* pixels, bool wantMipmaps) {
    Texture t;
    t.width_ = width;
    t.height_ = height;
    glGenTextures(1, &t.id_);
    glBindTexture(GL_TEXTURE_2D, t.id_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // A mipmap filter on a texture without its mipmaps would sample as black, so the filter below
    // follows this result and not the wish.
    const bool mipmaps = wantMipmaps && powerOfTwo(width) && powerOfTwo(height);
    if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return t;
}

bool Texture::fromPng(const std::string& path, Texture& out, std::string& error, bool mipmaps) {
    int w = 0, h = 0, channels = 0;
    stbi_uc* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (!data) {
        error = path + ": " + (stbi_failure_reason() ? stbi_failure_reason() : "cannot read");
        return false;
    }
    // Premultiplied where it was decoded: a page is 16 MB, and a second copy of it only to
    // premultiply would double what loading one takes.
    premultiply(data, size_t(w) * size_t(h) * 4);
    // The assignment frees what out held before; a failed load returns earlier and leaves out
    // untouched.
    out = upload(w, h, data, mipmaps);
    stbi_image_free(data);
    return true;
}

void Texture::update(int x, int y, int width, int height, const uint8_t* rgba) const {
    if (!id_ || width <= 0 || height <= 0) return;
    glBindTexture(GL_TEXTURE_2D, id_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

}  // namespace gl
