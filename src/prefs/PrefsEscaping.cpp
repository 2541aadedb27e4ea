/*
 * Escapes separators inside keys and value texts and restores them, on top of two general helpers
 * for replacing and splitting. Both helpers scan left to right and resume after each match. The
 * separator or searched text must not be empty, or the scan would not advance.
 */
#include "prefs/PrefsEscaping.h"

namespace Zenthrop {

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    out.reserve(text.size());
    size_t start = 0;
    // Resuming after the match in the source means inserted text is not searched again, so
    // doubling a backslash ends.
    for (size_t found; (found = text.find(from, start)) != std::string_view::npos; start = found + from.size()) {
        out.append(text, start, found - start);
        out.append(to);
    }
    out.append(text, start);
    return out;
}

// The pieces are views into `text`, which must outlive them. Without dropEmpty, n separators give
// n + 1 pieces, some perhaps empty.
std::vector<std::string_view> split(std::string_view text, std::string_view separator, bool dropEmpty) {
    std::vector<std::string_view> pieces;
    const auto add = [&](std::string_view piece) {
        if (!dropEmpty || !piece.empty()) pieces.push_back(piece);
    };
    size_t start = 0;
    for (size_t found; (found = text.find(separator, start)) != std::string_view::npos;
         start = found + separator.size())
        add(text.substr(start, found - start));
    add(text.substr(start));
    return pieces;
}

namespace {

// Most keys and values hold nothing to escape; saves and loads of the whole table skip the passes.
bool holdsAnyOf(std::string_view text, const std::vector<std::string>& separators) {
    if (text.find('\\') != std::string_view::npos) return true;
    for (const auto& separator : separators)
        if (text.find(separator) != std::string_view::npos) return true;
    return false;
}

}  // namespace

std::string EscapeNonSeperators(std::string_view text, const std::vector<std::string>& separators) {
    if (!holdsAnyOf(text, separators)) return std::string(text);
    // Backslashes go first; later, the ones put before separators would be doubled too. The text
    // a;b\c becomes a;b\\c and then a\;b\\c.
    std::string out = replaceAll(text, "\\", "\\\\");
    for (const auto& separator : separators) out = replaceAll(out, separator, "\\" + separator);
    return out;
}

std::string DeEscapeNonSeperators(std::string_view text, const std::vector<std::string>& separators) {
    std::string out(text);
    if (text.find('\\') == std::string_view::npos) return out;
    // For example a\;b\\c becomes a;b\\c here, and the last pass makes it a;b\c.
    for (const auto& separator : separators) out = replaceAll(out, "\\" + separator, separator);
    return replaceAll(out, "\\\\", "\\");
}

}  // namespace Zenthrop
