/*
 * Decodes UTF-8 in one forward pass: the lead byte sets how many continuation bytes follow, and
 * each adds six bits to the code point, so C3 A9 becomes U+00E9.
 */
#include "render/text/Utf8.h"

namespace text {

std::u32string decodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        const auto lead = static_cast<unsigned char>(s[i]);
        if (lead < 0x80) {
            out.push_back(lead);
            ++i;
            continue;
        }
        const size_t extra = (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xe ? 2 : (lead >> 3) == 0x1e ? 3 : 0;
        char32_t cp = extra == 1 ? (lead & 0x1fu) : extra == 2 ? (lead & 0x0fu) : (lead & 0x07u);
        bool ok = extra > 0;
        for (size_t k = 1; ok && k <= extra; ++k) {
            if (i + k >= s.size()) {
                ok = false;
                break;
            }
            const auto c = static_cast<unsigned char>(s[i + k]);
            ok = (c & 0xc0) == 0x80;
            cp = (cp << 6) | (c & 0x3fu);
        }
        if (!ok) {
            out.push_back(U'\uFFFD');
            // Only one byte is skipped, so decoding resumes at the very next: C3 41 gives U+FFFD
            // and then 'A', and a cut-off E2 82 gives two U+FFFD.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

}  // namespace text
