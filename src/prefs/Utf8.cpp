/*
 * Checks that bytes form valid UTF-8 and counts the characters in them, both without decoding code
 * points.
 */
#include "prefs/Utf8.h"

namespace Zenthrop {

bool isValidUtf8(std::string_view text) {
    size_t i = 0;
    const auto byte = [&](size_t at) { return static_cast<unsigned char>(text[at]); };
    while (i < text.size()) {
        const unsigned char lead = byte(i);
        size_t length;
        unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
        // Leads 0x80 to 0xC1 fall through to the rejection: they are continuation bytes or could
        // only start overlong forms.
        if (lead < 0x80) length = 1;
        else if (lead >= 0xC2 && lead <= 0xDF) length = 2;
        else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) low = 0xA0;   // overlong
            if (lead == 0xED) high = 0x9F;  // surrogates
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) low = 0x90;   // overlong
            if (lead == 0xF4) high = 0x8F;  // past U+10FFFF
        } else
            return false;
        // Tested before the following bytes are read, so a sequence cut off at the end fails
        // without reading past it.
        if (text.size() - i < length) return false;
        for (size_t k = 1; k < length; ++k) {
            const unsigned char next = byte(i + k);
            if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF)) return false;
        }
        i += length;
    }
    return true;
}

size_t characterCount(std::string_view text) {
    size_t count = 0;
    // Continuation bytes, 10xxxxxx, are skipped: C3 A9 counts as one. Invalid text is counted the
    // same way, without an error.
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

}  // namespace Zenthrop
