#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace content {

// An RGBA picture in memory, 8 bits a channel, straight alpha, rows from the top.
struct Image {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;  // width * height * 4

    Image() = default;
    Image(int w, int h) : width(w), height(h), pixels(size_t(w) * size_t(h) * 4, 0) {}
    uint8_t* at(int x, int y) { return &pixels[(size_t(y) * size_t(width) + size_t(x)) * 4]; }
    const uint8_t* at(int x, int y) const { return &pixels[(size_t(y) * size_t(width) + size_t(x)) * 4]; }
};

// False, with the reason in error, when the file cannot be read or written.
bool loadPng(const std::string& path, Image& image, std::string& error);
bool savePng(const std::string& path, const Image& image, std::string& error);
// PNG bytes in memory (the benchmark decodes them).
std::vector<uint8_t> encodePng(const Image& image);
bool decodePng(const std::vector<uint8_t>& bytes, Image& image);

}  // namespace content
