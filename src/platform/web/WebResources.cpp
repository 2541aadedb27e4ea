/*
 * Loads named resources through NamedResources and, when the name is a picture's, reports its
 * zero-based index to the callback.
 */
#include "platform/web/WebResources.h"

#include <charconv>

namespace platform::web {

int WebResources::pictureIndexOf(const std::string& name) {
    static const std::string prefix = "images/image";
    if (name.rfind(prefix, 0) != 0) return -1;
    int number = 0;
    const char* first = name.data() + prefix.size();
    const char* last = name.data() + name.size();
    const auto [end, error] = std::from_chars(first, last, number);
    // The whole rest of the name must be a number from 1 up: "images/image12" gives 11, while
    // "images/image12b", "images/image0" and an overflowing number give -1.
    if (error != std::errc() || end != last || first == last || number < 1) return -1;
    return number - 1;
}

bool WebResources::load(const std::string& name) {
    if (!NamedResources::load(name)) return false;
    const int index = pictureIndexOf(name);
    if (index >= 0 && onPictureWanted_) onPictureWanted_(index);
    return true;
}

}  // namespace platform::web
