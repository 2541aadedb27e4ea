/*
 * Converts stored values to and from the two texts the save file keeps for each, a value text and
 * a type tag. Writing takes the tag from the variant's index and the text from a visitor; reading
 * lets the tag choose the parser. Numbers go through the culture passed in, booleans and texts do
 * not.
 */
#include "prefs/PrefValue.h"

#include <algorithm>
#include <array>

namespace Zenthrop {
namespace {

// Indexed by the variant's index(), so the order must match PrefValue's alternatives: a float has
// index 2 and gets "System.Single".
constexpr std::array<std::string_view, std::variant_size_v<PrefValue>> kTags = {
    "System.Int32", "System.Int64", "System.Single", "System.Boolean", "System.String"};

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

// Blanks at either end and ASCII case are ignored: " true\r" gives true, while "1" or an empty
// text gives nothing.
std::optional<bool> parseBool(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    if (equalsIgnoringCase(text, "True")) return true;
    if (equalsIgnoringCase(text, "False")) return false;
    return std::nullopt;
}

// T is exactly one of the variant's alternatives, so the value keeps its kind; a failed parse
// stays nothing.
template <typename T>
std::optional<PrefValue> widen(std::optional<T> value) {
    if (!value) return std::nullopt;
    return PrefValue(*value);
}

}  // namespace

std::string_view typeTag(const PrefValue& value) { return kTags[value.index()]; }

bool isTypeTag(std::string_view tag) { return std::find(kTags.begin(), kTags.end(), tag) != kTags.end(); }

std::string valueText(const PrefValue& value, const platform::Culture& culture) {
    struct Writer {
        const platform::Culture& culture;
        std::string operator()(int32_t v) const { return culture.formatInt(v); }
        std::string operator()(int64_t v) const { return culture.formatLong(v); }
        std::string operator()(float v) const { return culture.formatFloat(v); }
        std::string operator()(bool v) const { return v ? "True" : "False"; }
        std::string operator()(const std::string& v) const { return v; }
    };
    return std::visit(Writer{culture}, value);
}

std::optional<PrefValue> GetTypeValue(std::string_view tag, std::string_view text,
                                      const platform::Culture& culture) {
    // The text is taken as it stands, blanks included, so this kind cannot fail to parse.
    if (tag == "System.String") return PrefValue(std::string(text));
    if (tag == "System.Int32") return widen(culture.parseInt(text));
    if (tag == "System.Boolean") return widen(parseBool(text));
    if (tag == "System.Single") return widen(culture.parseFloat(text));
    if (tag == "System.Int64") return widen(culture.parseLong(text));
    return std::nullopt;
}

}  // namespace Zenthrop
