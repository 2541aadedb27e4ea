#pragma once
#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// How much a JSON file may hold before the game refuses it. A file nested far deeper than any the
// game writes would exhaust the stack when its tree is copied or walked, so depth is checked before
// a tree is built.
struct JsonLimits {
    size_t maxBytes = 0;
    int maxDepth = 0;
};

// Files of the data folder, which the game writes itself and which are small and shallow.
inline constexpr JsonLimits kDataFileLimits{1 << 20, 32};
// Built content and the scene: the scene is the largest and deepest.
inline constexpr JsonLimits kContentLimits{64 << 20, 64};

// The text as JSON; nothing, with the reason in `why`, when it is longer or deeper than the limits
// or is no JSON at all.
std::optional<nlohmann::json> parseBoundedJson(std::string_view text, const JsonLimits& limits, std::string& why);

}  // namespace platform
