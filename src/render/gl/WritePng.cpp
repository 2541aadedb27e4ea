/*
 * Writes a pixel buffer as a PNG through stb_image_write, once its size matches four bytes a
 * pixel.
 */
#include <stb_image_write.h>

#include "render/gl/Renderer.h"

namespace gl {

bool writePng(const std::string& path, int w, int h, const std::vector<uint8_t>& rgba) {
    if (w <= 0 || h <= 0 || rgba.size() != size_t(w) * size_t(h) * 4) return false;
    return stbi_write_png(path.c_str(), w, h, 4, rgba.data(), w * 4) != 0;
}

}  // namespace gl
