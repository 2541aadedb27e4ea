// Fuzzes the atlas index: any text either is refused or gives sprites that all lie inside their pages.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "content/Atlas.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    content::Atlas atlas;
    std::string error;
    if (!atlas.parse(std::string(reinterpret_cast<const char*>(data), size), "atlas.json", error)) return 0;
    for (const auto& [name, s] : atlas.sprites()) {
        if (s.page < 0 || size_t(s.page) >= atlas.pages().size()) std::abort();
        const auto& page = atlas.pages()[size_t(s.page)];
        if (s.x < 0 || s.y < 0 || s.width <= 0 || s.height <= 0 || int64_t(s.x) + s.width > page.width ||
            int64_t(s.y) + s.height > page.height)
            std::abort();
    }
    return 0;
}
