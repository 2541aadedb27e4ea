/*
 * Marks listed names as held; loading a held name again still counts in loads.
 */
#include "engine/Resources.h"

namespace platform {

bool NamedResources::load(const std::string& name) {
    if (!available.count(name)) return false;
    held_.insert(name);
    ++loads;
    return true;
}

}  // namespace platform
