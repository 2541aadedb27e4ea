#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace Zenthrop {

// The characters the file uses between entries and between an entry's fields, in the order their
// escaping is applied and undone.
inline const std::vector<std::string> seperators = {";", ":"};

// Doubles every backslash, then puts a backslash before every separator, so no separator in a key or
// value text can be taken for one between entries.
std::string EscapeNonSeperators(std::string_view text, const std::vector<std::string>& separators);
// Undoes EscapeNonSeperators: separators first, then the doubled backslashes.
std::string DeEscapeNonSeperators(std::string_view text, const std::vector<std::string>& separators);

// Every non-overlapping occurrence of `from`, scanning left to right, replaced by `to`.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

// The pieces between occurrences of `separator`, scanning left to right.
std::vector<std::string_view> split(std::string_view text, std::string_view separator, bool dropEmpty);

}  // namespace Zenthrop
