#include "platform/text/FontSet.h"

namespace text {

bool FontSet::load(const std::string& dir, std::string& error) {
    Font regular, bold;
    std::string ignored;
    // Medium reads better than Regular on coloured panels; either will do.
    if (!regular.loadFile(dir + "/Quicksand-Medium.ttf", ignored) && !regular.loadFile(dir + "/Quicksand-Regular.ttf", error))
        return false;
    if (!bold.loadFile(dir + "/Quicksand-Bold.ttf", error)) return false;
    regular_ = std::move(regular);
    bold_ = std::move(bold);
    return true;
}

}  // namespace text
