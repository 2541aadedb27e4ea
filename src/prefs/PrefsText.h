#pragma once
#include <string>
#include <string_view>

#include "platform/Culture.h"
#include "platform/Log.h"
#include "prefs/PrefValue.h"

namespace Zenthrop {

// The file's plain text: entries "key : value : tag" joined by " ; ", keys and value texts escaped,
// nothing before the first entry or after the last.
std::string Serialize(const PrefsTable& table, const platform::Culture& culture);

struct DeserializeResult {
    PrefsTable table;
    // Why the text does not load; empty when it does.
    std::string failure;
    bool loaded() const { return failure.empty(); }
};

// Reads the plain text back. A piece with fewer than three fields, a value text that is not of its
// tag's kind or a key given twice fails the whole text. An entry with an unknown tag is logged and
// left out of the table; fields past the third are logged and ignored.
DeserializeResult Deserialize(std::string_view input, const platform::Culture& culture, platform::Log& log);

// Removes one trailing line feed, and then a carriage return before it.
std::string_view withoutTrailingLineFeed(std::string_view text);

}  // namespace Zenthrop
