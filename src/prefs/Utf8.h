#pragma once
#include <cstddef>
#include <string_view>

namespace Zenthrop {

// Whether the bytes are well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
// The file is UTF-8 text, so nothing else may enter the table.
bool isValidUtf8(std::string_view text);

// Characters (code points) in UTF-8 text: the bytes that do not continue a character.
size_t characterCount(std::string_view text);

}  // namespace Zenthrop
