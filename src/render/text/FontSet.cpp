#include "render/text/FontSet.h"

namespace text {

bool FontSet::load(const std::string& dir, std::string& error) {
    Font regular, bold;
    std::string medium;
    // Medium reads better than Regular on coloured panels; either will do. When neither loads, both
    // reasons are given, so a damaged Medium is named.
    if (!regular.loadFile(dir + "/Quicksand-Medium.ttf", medium) && !regular.loadFile(dir + "/Quicksand-Regular.ttf", error)) {
        error = medium + "; " + error;
        return false;
    }
    if (!bold.loadFile(dir + "/Quicksand-Bold.ttf", error)) return false;
    regular_ = std::move(regular);
    bold_ = std::move(bold);
    return true;
}

}  // namespace text
