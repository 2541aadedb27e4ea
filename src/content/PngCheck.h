#pragma once
#include <cstdint>
#include <span>
#include <string>

namespace content {

// How far a PNG file is read to find it damaged. Chunks: every chunk is read and its checksum checked,
// through the end chunk, so a file cut short or scrambled anywhere fails (a millisecond or so a
// megabyte). Pixels: the same, and the image is decoded whole.
enum class PngDepth { Chunks, Pixels };

// What is wrong with the PNG file at the path, as words to follow its name; empty when nothing is.
std::string pngProblem(const std::string& path, PngDepth depth);
// The same of a PNG file's bytes in memory.
std::string pngProblem(std::span<const uint8_t> bytes, PngDepth depth);

}  // namespace content
