#pragma once
#include <string>
#include <string_view>

namespace text {

// The code points of UTF-8 text; a malformed byte becomes U+FFFD.
std::u32string decodeUtf8(std::string_view utf8);

}  // namespace text
