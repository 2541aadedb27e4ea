/*
 * Tells whether a PNG is whole, from a path or from bytes in memory. The path version reads the
 * file and passes its bytes on. The chunk walk comes first at either depth, and only a file that
 * passes it is decoded, when pixels are asked for. The first problem found is returned as text.
 */
#include "content/PngCheck.h"

#include <stb_image.h>

#include <array>
#include <climits>
#include <cstdint>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

namespace content {
namespace {

constexpr std::string_view kSignature{"\x89PNG\r\n\x1A\n", 8};

// The CRC-32 of PNG chunks (ISO 3309, the polynomial reversed).
uint32_t crc32(const uint8_t* data, size_t size, uint32_t crc = 0) {
    // Built once, on the first call: entry n is the remainder for the single byte n, which lets
    // the loop below take a byte at a time.
    static const auto table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    // Inverted here and again on return, so passing an earlier result as crc continues that
    // checksum over more data.
    crc = ~crc;
    for (size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

uint32_t bigEndian32(const uint8_t* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }

// Walks the chunks from the signature to the end chunk, each within the file and with its checksum.
std::string chunkProblem(std::span<const uint8_t> bytes) {
    if (bytes.size() < kSignature.size() || std::string_view(reinterpret_cast<const char*>(bytes.data()), 8) != kSignature)
        return "not a PNG image";
    size_t at = kSignature.size();
    bool first = true, data = false;
    while (true) {
        // A chunk takes 12 bytes besides its data: length, type and checksum, 4 each. This test
        // also keeps the subtraction in the next check from wrapping below zero.
        if (bytes.size() - at < 12) return "cut short (no end chunk)";
        const uint32_t length = bigEndian32(&bytes[at]);
        // Compares with what is left instead of adding to at, so a huge length cannot overflow.
        // With 20 bytes left, the length may be at most 8.
        if (length > bytes.size() - at - 12) return "cut short (a chunk runs past the end of the file)";
        const std::string_view type(reinterpret_cast<const char*>(&bytes[at + 4]), 4);
        // The checksum covers the type and the data but not the length field, hence the start at 4
        // and the size of length + 4.
        if (crc32(&bytes[at + 4], length + 4) != bigEndian32(&bytes[at + 8 + length]))
            return "damaged (the checksum of its " + std::string(type) + " chunk does not match)";
        if (first && type != "IHDR") return "not a PNG image (no header chunk first)";
        first = false;
        data |= type == "IDAT";
        // A header chunk with 13 bytes of data moves at from 8 to 8 + 12 + 13 = 33.
        at += 12 + size_t(length);
        // The walk ends here, so bytes after the end chunk are not looked at.
        if (type == "IEND") return data ? std::string() : "damaged (no image data)";
    }
}

}  // namespace

std::string pngProblem(const std::string& path, PngDepth depth) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return "missing";
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    return pngProblem(bytes, depth);
}

std::string pngProblem(std::span<const uint8_t> bytes, PngDepth depth) {
    if (std::string problem = chunkProblem(bytes); !problem.empty()) return problem;
    if (depth == PngDepth::Chunks) return {};
    int w = 0, h = 0, channels = 0;
    // The decoder takes the size as an int.
    if (bytes.size() > size_t(INT_MAX)) return "too large to decode";
    stbi_uc* pixels = stbi_load_from_memory(bytes.data(), int(bytes.size()), &w, &h, &channels, 4);
    if (!pixels) {
        const char* why = stbi_failure_reason();  // none for some failures
        return std::string("damaged (its pixels do not decode: ") + (why ? why : "no reason given") + ")";
    }
    // The pixels were decoded only to see whether that succeeds.
    stbi_image_free(pixels);
    return {};
}

}  // namespace content
