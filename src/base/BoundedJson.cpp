/*
 * Refuses oversized or deeply nested text before nlohmann::json builds a tree from it. The size
 * test comes first, so the depth scan never walks more than maxBytes, and every refusal leaves its
 * reason in why.
 */
#include "base/BoundedJson.h"

namespace platform {
namespace {

// The deepest nesting of arrays and objects, counted outside strings; stops counting past `limit`.
int nestingDepth(std::string_view text, int limit) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (const char c : text) {
        // Brackets inside strings are text: ["[["] has depth 1. The escaped flag keeps \" from
        // ending a string.
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
            if (deepest > limit) return deepest;
        } else if (c == ']' || c == '}') {
            // A stray closing bracket may take this below zero; the scan does not judge syntax and
            // leaves that to the parser.
            --depth;
        }
    }
    return deepest;
}

}  // namespace

std::optional<nlohmann::json> parseBoundedJson(std::string_view text, const JsonLimits& limits, std::string& why) {
    if (text.size() > limits.maxBytes) {
        why = "it is larger than " + std::to_string(limits.maxBytes) + " bytes";
        return std::nullopt;
    }
    if (nestingDepth(text, limits.maxDepth) > limits.maxDepth) {
        why = "it nests deeper than " + std::to_string(limits.maxDepth) + " levels";
        return std::nullopt;
    }
    try {
        // Malformed text, empty text included, throws here and becomes the reason.
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        why = e.what();
        return std::nullopt;
    }
}

}  // namespace platform
