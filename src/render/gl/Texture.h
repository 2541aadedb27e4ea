#pragma once
#include <GLES2/gl2.h>

#include <cstdint>
#include <string>

namespace gl {

// An RGBA texture with premultiplied alpha. Owns its GL name.
class Texture {
public:
    Texture() = default;
    ~Texture();
    Texture(Texture&& o) noexcept;
    Texture& operator=(Texture&& o) noexcept;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // rgba: width x height straight-alpha pixels, top row first; premultiplied here. Null leaves the
    // texture transparent. Mipmaps (power-of-two sizes only, as WebGL 1 wants) keep art drawn much
    // smaller than its pixels from shimmering, at some cost in every draw that samples it.
    static Texture fromPixels(int width, int height, const uint8_t* rgba, bool mipmaps = false);
    // Pixels already premultiplied, rows in the order given.
    static Texture fromPremultiplied(int width, int height, const uint8_t* rgba);
    // A texture to draw into, its pixels left to the driver until then: no buffer of the whole size
    // is made on this side.
    static Texture target(int width, int height);
    // False, with the reason in error, when the PNG cannot be read.
    static bool fromPng(const std::string& path, Texture& out, std::string& error, bool mipmaps = false);

    // Replaces a region with premultiplied pixels, top row first.
    void update(int x, int y, int width, int height, const uint8_t* premultipliedRgba) const;

    GLuint id() const { return id_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    static Texture upload(int width, int height, const uint8_t* premultiplied, bool mipmaps);

    GLuint id_ = 0;
    int width_ = 0, height_ = 0;
};

}  // namespace gl
