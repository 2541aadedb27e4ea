#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The device's file access: the app's own data folder and whole-file text in UTF-8. Paths are plain
// texts; every call reports success or failure rather than throwing, so a full or read-only disk is
// something the caller logs and survives.
class Files {
public:
    virtual ~Files() = default;

    // The app's persistent data folder, without a trailing "/".
    virtual std::string dataDirectory() const = 0;

    // The whole file as UTF-8 text, a leading byte-order mark dropped; nothing when it cannot be read.
    virtual std::optional<std::string> readText(const std::string& path) const = 0;
    virtual bool exists(const std::string& path) const = 0;

    // Creates or truncates the file, writes the text as it stands (no byte-order mark) and flushes it
    // to the disk before returning true.
    virtual bool writeText(const std::string& path, std::string_view text) = 0;
    // True when the file is gone afterwards, so a missing file is no error.
    virtual bool remove(const std::string& path) = 0;
    // Atomically puts `from` in the place of `to`, replacing any file there.
    virtual bool rename(const std::string& from, const std::string& to) = 0;
    // Flushes the folder's entries (creations, renames) to the disk.
    virtual bool syncDirectory(const std::string& directory) = 0;

    // Replaces the file so that a crash at any moment leaves either the old or the new content in
    // place, never a mix: writes `path`.tmp beside it, renames it over `path`, then syncs the folder.
    // With a `backupPath` the old file is first renamed there, keeping the last good copy; a crash
    // between the two renames leaves only the backup and the finished temporary file.
    // False leaves the old file (or its backup) in place.
    bool replaceDurably(const std::string& path, std::string_view text, const std::string& backupPath = {});

    static std::string temporaryPathFor(const std::string& path) { return path + ".tmp"; }
    static std::string parentDirectory(const std::string& path);
};

}  // namespace platform
