// Fuzzes the check of atlas pages: any bytes either are named damaged or pass it, reading nothing
// outside them (the sanitizers stop the run otherwise).
#include <cstdint>
#include <span>

#include "content/PngCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    content::pngProblem(std::span<const uint8_t>(data, size), content::PngDepth::Pixels);
    return 0;
}
