/*
 * Moves pictures between PNG and Image through the stb libraries, from files or from memory. Four
 * channels are used in both directions, so the pixel layout is the same whatever the source held.
 * The decoders copy stb's buffer into the Image and then free it; on failure they leave the
 * caller's image unchanged.
 */
#include "content/Image.h"

#include <stb_image.h>
#include <stb_image_write.h>

namespace content {

bool decodePng(const std::vector<uint8_t>& bytes, Image& image) {
    int w = 0, h = 0, channels = 0;
    // The last argument asks for RGBA whatever the file has, so the buffer holds exactly the width
    // * height * 4 bytes copied below.
    stbi_uc* data = stbi_load_from_memory(bytes.data(), int(bytes.size()), &w, &h, &channels, 4);
    if (!data) return false;
    image = Image(w, h);
    std::copy(data, data + image.pixels.size(), image.pixels.begin());
    stbi_image_free(data);
    return true;
}

bool loadPng(const std::string& path, Image& image, std::string& error) {
    int w = 0, h = 0, channels = 0;
    stbi_uc* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (!data) {
        error = "cannot read " + path + ": " + stbi_failure_reason();
        return false;
    }
    image = Image(w, h);
    std::copy(data, data + image.pixels.size(), image.pixels.begin());
    stbi_image_free(data);
    return true;
}

bool savePng(const std::string& path, const Image& image, std::string& error) {
    // Empty images are refused before stb is called; the last argument is the length of a row in
    // bytes.
    if (image.width <= 0 || image.height <= 0 ||
        !stbi_write_png(path.c_str(), image.width, image.height, 4, image.pixels.data(), image.width * 4)) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

std::vector<uint8_t> encodePng(const Image& image) {
    std::vector<uint8_t> out;
    // The callback appends what stb hands it to out, which stays empty if encoding fails.
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            auto* bytes = static_cast<std::vector<uint8_t>*>(context);
            const auto* p = static_cast<const uint8_t*>(data);
            bytes->insert(bytes->end(), p, p + size);
        },
        &out, image.width, image.height, 4, image.pixels.data(), image.width * 4);
    return out;
}

}  // namespace content
