#pragma once
#include <cstdint>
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
    std::optional<std::string> readText(const std::string& path) const { return readText(path, SIZE_MAX); }
    // The same, reading no more than `limit` + 1 bytes: a longer text says the file is over the limit
    // without the whole of it in memory.
    virtual std::optional<std::string> readText(const std::string& path, size_t limit) const = 0;
    virtual bool exists(const std::string& path) const = 0;

    // Creates or overwrites the file with the text as it stands (no byte-order mark) and flushes its
    // content to the disk before returning true. An existing file is overwritten in place, so a write
    // that dies half way leaves old and new bytes mixed: write only files that no reader trusts yet.
    virtual bool writeText(const std::string& path, std::string_view text) = 0;
    // True when the file is gone afterwards, so a missing file is no error.
    virtual bool remove(const std::string& path) = 0;
    // Atomically puts `from` in the place of `to`, replacing any file there.
    virtual bool rename(const std::string& from, const std::string& to) = 0;
    // Atomically swaps the names of two existing files. False, with nothing changed, when either is
    // missing or the filesystem cannot swap.
    virtual bool exchange(const std::string& a, const std::string& b) = 0;
    // Flushes the folder's entries (creations, renames) to the disk.
    virtual bool syncDirectory(const std::string& directory) = 0;

    // Replaces the file so that a crash at any moment leaves either the old or the new content in
    // place, never a mix: writes `path`.tmp beside it, renames it over `path`, then syncs the folder.
    // With a `backupPath` the old file becomes the backup, the last good copy. Where the filesystem
    // swaps names, the new file and the old one swap places, then the old one and the backup do: the
    // backup it replaces stays as `path`.tmp, and the next replace overwrites that file in place,
    // which costs the disk no new file and no freed one. Elsewhere the old file is renamed to the
    // backup before the new one is renamed into place; a crash between the two renames leaves only
    // the backup and the finished temporary file.
    // A failure leaves the old file (or its backup) in place and names the file it failed on.
    struct Replaced {
        enum class Failure { None, Write, Move, Sync };
        Failure failure = Failure::None;
        std::string file;  // the file (or folder) the failing call was about; empty on success
        explicit operator bool() const { return failure == Failure::None; }
    };
    Replaced replaceDurably(const std::string& path, std::string_view text, const std::string& backupPath = {});

    static std::string temporaryPathFor(const std::string& path) { return path + ".tmp"; }
    static std::string parentDirectory(const std::string& path);
};

}  // namespace platform
