#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace text {

// What is wrong with a TrueType file before the rasteriser touches it; empty when every table, offset
// and count the rasteriser reads lies inside the file. The rasteriser trusts the file's own offsets,
// so a cut or edited font would otherwise make it read outside it.
std::string fontProblem(const uint8_t* data, size_t size);

}  // namespace text
