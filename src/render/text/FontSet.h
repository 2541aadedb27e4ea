#pragma once
#include <string>

#include "render/text/Font.h"

namespace text {

// The interface's two faces of Quicksand: the regular one and the bold one.
class FontSet {
public:
    // Loads them from a fonts folder; false, with the reason in error, when either is missing.
    bool load(const std::string& fontsDir, std::string& error);
    const Font& face(bool bold) const { return bold ? bold_ : regular_; }
    bool loaded() const { return regular_.loaded() && bold_.loaded(); }

    // Where Debian's fonts-quicksand puts the faces: a fallback while a build has no content fonts.
    static constexpr const char* systemDir = "/usr/share/fonts/truetype/quicksand";

private:
    Font regular_, bold_;
};

}  // namespace text
