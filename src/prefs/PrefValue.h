#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

#include "platform/Culture.h"

namespace Zenthrop {

// A stored value keeps the kind it was stored with; the alternatives' order is fixed by the tags below.
using PrefValue = std::variant<int32_t, int64_t, float, bool, std::string>;
using PrefsTable = std::unordered_map<std::string, PrefValue>;

// The tag written beside each value in the file: "System.Int32", "System.Int64", "System.Single",
// "System.Boolean" or "System.String".
std::string_view typeTag(const PrefValue& value);
bool isTypeTag(std::string_view tag);

// The value as the file writes it: numbers in the culture's format, "True"/"False", texts as they stand.
std::string valueText(const PrefValue& value, const platform::Culture& culture);

// The value that `text` holds for a known tag; nothing when the text is not a value of that kind or
// the tag is not one of the five.
std::optional<PrefValue> GetTypeValue(std::string_view tag, std::string_view text,
                                      const platform::Culture& culture);

}  // namespace Zenthrop
