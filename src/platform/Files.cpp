#include "platform/Files.h"

namespace platform {

std::string Files::parentDirectory(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

Files::Replaced Files::replaceDurably(const std::string& path, std::string_view text, const std::string& backupPath) {
    using Failure = Replaced::Failure;
    const std::string temporary = temporaryPathFor(path);
    const auto synced = [&] {
        const std::string folder = parentDirectory(path);
        return syncDirectory(folder) ? Replaced{} : Replaced{Failure::Sync, folder};
    };
    if (!writeText(temporary, text)) {
        remove(temporary);
        return {Failure::Write, temporary};
    }
    const bool keepBackup = !backupPath.empty() && exists(path);
    if (keepBackup && exchange(temporary, path)) {
        // The new file is in place and the old one under the temporary name; with no backup yet to
        // swap with, it simply becomes the backup.
        if (!exchange(temporary, backupPath)) rename(temporary, backupPath);
        return synced();
    }
    if (keepBackup && !rename(path, backupPath)) {
        remove(temporary);
        return {Failure::Move, backupPath};
    }
    if (!rename(temporary, path)) {
        // Put the old file back where readers look first; if even that fails, the backup still holds it.
        if (keepBackup) rename(backupPath, path);
        remove(temporary);
        return {Failure::Move, path};
    }
    return synced();
}

}  // namespace platform
