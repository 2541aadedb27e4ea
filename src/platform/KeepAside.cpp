/*
 * Renames a file to the first free numbered name beside it, then syncs the folder so the new name
 * lasts.
 */
#include "platform/KeepAside.h"

namespace platform {

std::string keepAside(Files& files, const std::string& path) {
    std::string aside;
    for (int n = 1; aside.empty() || files.exists(aside); ++n) aside = path + ".damaged-" + std::to_string(n);
    if (!files.rename(path, aside)) return {};
    files.syncDirectory(Files::parentDirectory(path));
    return aside;
}

}  // namespace platform
