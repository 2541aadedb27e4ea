/*
 * Writes the preference table as one line of entries and parses such text back into a table. Both
 * directions share the spaced separators below and the escaping of bare ";" and ":", which keeps
 * data from looking like structure. Parsing splits into entries first, then into fields, and
 * removes the escaping last, when the boundaries are already settled.
 */
#include "prefs/PrefsText.h"

#include "prefs/PrefsEscaping.h"
#include "prefs/Utf8.h"

namespace Zenthrop {
namespace {

constexpr std::string_view PARAMETERS_SEPERATOR = " ; ";
constexpr std::string_view KEY_VALUE_SEPERATOR = " : ";

}  // namespace

std::string Serialize(const PrefsTable& table, const platform::Culture& culture) {
    std::string out;
    out.reserve(table.size() * 40);
    for (const auto& [key, value] : table) {
        // Every entry holds at least its field separators, so an empty `out` means the first
        // entry, even when its key is empty.
        if (!out.empty()) out += PARAMETERS_SEPERATOR;
        out += EscapeNonSeperators(key, seperators);
        out += KEY_VALUE_SEPERATOR;
        // The value text "a : b" is written as "a \: b", which no longer contains " : ".
        out += EscapeNonSeperators(valueText(value, culture), seperators);
        out += KEY_VALUE_SEPERATOR;
        out += typeTag(value);
    }
    return out;
}

DeserializeResult Deserialize(std::string_view input, const platform::Culture& culture, platform::Log& log) {
    log.info("Deserializing Load Data " + std::to_string(characterCount(input)));
    DeserializeResult result;
    const auto pieces = split(input, PARAMETERS_SEPERATOR, true);
    for (size_t index = 0; index < pieces.size(); ++index) {
        // Empty fields are kept, so an empty text still counts: "name :  : System.String" has
        // three fields.
        const auto fields = split(pieces[index], KEY_VALUE_SEPERATOR, false);
        const std::string entry = "entry " + std::to_string(index + 1);
        if (fields.size() < 3) {
            // The result still holds the entries read so far; a caller must look at `failure`
            // before using the table.
            result.failure = entry + " has " + std::to_string(fields.size()) + " of its 3 fields";
            return result;
        }
        std::string key = DeEscapeNonSeperators(fields[0], seperators);
        const std::string_view tag = fields[2];
        // Tested before parsing because GetTypeValue gives nothing both for an unknown tag, which
        // is skipped, and for a bad value, which fails the load.
        if (!isTypeTag(tag)) {
            log.error("Unsupported type: " + std::string(tag));
        } else {
            auto value = GetTypeValue(tag, DeEscapeNonSeperators(fields[1], seperators), culture);
            if (!value) {
                result.failure = entry + " holds no " + std::string(tag) + " value";
                return result;
            }
            // emplace does not replace an existing entry; its false result reveals the duplicate.
            if (!result.table.emplace(std::move(key), std::move(*value)).second) {
                result.failure = entry + " repeats a key";
                return result;
            }
        }
        if (fields.size() > 3)
            log.warning("PlayerPrefs::Deserialize() parameterContent has " + std::to_string(fields.size()) +
                        " elements");
    }
    return result;
}

std::string_view withoutTrailingLineFeed(std::string_view text) {
    if (!text.ends_with('\n')) return text;
    text.remove_suffix(1);
    if (text.ends_with('\r')) text.remove_suffix(1);
    return text;
}

}  // namespace Zenthrop
