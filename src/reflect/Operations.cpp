/*
 * Turns the words of a call into typed arguments and looks operations up by name. The readers all
 * fetch their word through at, so a missing argument and a malformed one both end in BadArgument.
 */
#include "reflect/Operations.h"

#include <charconv>
#include <cmath>

namespace scene {

const std::string& Args::at(size_t i) const {
    // Counted from one in the message: index 0 is reported as argument 1.
    if (i >= words_.size()) throw BadArgument("missing argument " + std::to_string(i + 1));
    return words_[i];
}

int Args::integer(size_t i) const {
    const std::string& w = at(i);
    int v = 0;
    auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
    // The whole word must be used up, so "12x" is refused, as are an empty word and a value too
    // large for int.
    if (ec != std::errc() || end != w.data() + w.size()) throw BadArgument("'" + w + "' is not a whole number");
    return v;
}

float Args::number(size_t i) const {
    const std::string& w = at(i);
    try {
        size_t used = 0;
        const float v = std::stof(w, &used);
        // Infinity and NaN parse without error, so they are turned away here.
        if (used == w.size() && std::isfinite(v)) return v;
    } catch (const std::exception&) {
    }
    throw BadArgument("'" + w + "' is not a number");
}

bool Args::flag(size_t i) const {
    const std::string& w = at(i);
    if (w == "true" || w == "1") return true;
    if (w == "false" || w == "0") return false;
    throw BadArgument("'" + w + "' is not true or false");
}

const std::string& Args::text(size_t i) const { return at(i); }

const Operations::Entry* Operations::find(const std::string& name) const {
    auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : &it->second;
}

std::vector<std::string> Operations::names() const {
    std::vector<std::string> out;
    for (const auto& [k, v] : entries_) out.push_back(k);
    return out;
}

}  // namespace scene
