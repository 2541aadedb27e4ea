/*
 * Keeps the preference table in an enciphered or a plain file and recovers it when a file is
 * damaged. A load tries the enciphered file, then the plain one, then the enciphered file's copy;
 * the first save file found settles it, and a damaged one is moved aside before its own copy is
 * read. Reading deciphers, parses and runs the caller's check, and reports trouble as a reason
 * text, empty for success. Saving refuses to write once a damaged file could not be moved.
 */
#include "prefs/PrefsStorage.h"

#include "platform/KeepAside.h"
#include "prefs/PrefsText.h"

namespace Zenthrop {
namespace {

// Names the file the failing step was about: the new file being written, or a file being moved.
std::string describeFailedSave(const platform::Files::Replaced& replaced) {
    using Failure = platform::Files::Replaced::Failure;
    switch (replaced.failure) {
        case Failure::Write: return "PlayerPrefs::Flush() opening file for writing failed: " + replaced.file;
        case Failure::Move: return "PlayerPrefs::Flush() moving the saved file into place failed: " + replaced.file;
        default: return "PlayerPrefs::Flush() flushing the folder to the disk failed: " + replaced.file;
    }
}

}  // namespace

PrefsStorage::PrefsStorage(platform::Files& files, const platform::Culture& culture, platform::Log& log,
                           std::string_view key)
    : files_(files),
      culture_(culture),
      log_(log),
      cipher_(key),
      fileName_(files.dataDirectory() + "/CHS.txt"),
      secureFileName_(files.dataDirectory() + "/hr2x.txt") {}

PrefsStorage::Loaded PrefsStorage::load(const TableCheck& check) {
    // Held as a member because read() applies it to the save and to its copy alike; the next load
    // replaces it.
    check_ = check;
    Loaded loaded;
    if (loadSaveFile(secureFileName_, true, LoadOutcome::Loaded, loaded)) return loaded;
    // Reached only when the enciphered file is absent: a damaged one ends the load above, so an
    // older plain file never stands in for it.
    if (loadSaveFile(fileName_, false, LoadOutcome::Legacy, loaded)) return loaded;
    // A save that died between moving the old file to its copy and putting the new one in place.
    if (loadBackup(secureFileName_, true, loaded)) return loaded;
    return loaded;
}

bool PrefsStorage::loadSaveFile(const std::string& path, bool enciphered, LoadOutcome whenLoaded,
                                Loaded& into) {
    if (!files_.exists(path)) return false;
    if (enciphered) log_.info("Load Game From Device " + path);
    into.enciphered = enciphered;
    const std::string why = read(path, enciphered, into.table);
    if (why.empty()) {
        into.report.outcome = whenLoaded;
        return true;
    }
    // read() may have filled the table before the check turned it down, and a damaged save has to
    // come back empty.
    into.table.clear();
    // Moving the damaged file first frees its name, so that a good copy can be written back there.
    keepAside(path, why, into.report);
    if (!loadBackup(path, enciphered, into)) into.report.outcome = LoadOutcome::Damaged;
    // True means the file was there and settled the load, even when the outcome is Damaged.
    return true;
}

bool PrefsStorage::loadBackup(const std::string& path, bool enciphered, Loaded& into) {
    const std::string backup = backupPathFor(path);
    if (!files_.exists(backup)) return false;
    log_.warning("PlayerPrefs: loading the last good copy " + backup);
    if (const std::string why = read(backup, enciphered, into.table); !why.empty()) {
        into.table.clear();
        keepAside(backup, why, into.report);
        return false;
    }
    into.enciphered = enciphered;
    into.report.outcome = LoadOutcome::RecoveredFromBackup;
    restoreFromBackup(path, backup);
    return true;
}

// The good copy goes back in the save's place at once, so the next start loads the save itself even
// when nothing changes before then. Never over a file there (a damaged save that could not be moved).
void PrefsStorage::restoreFromBackup(const std::string& path, const std::string& backup) {
    if (files_.exists(path)) return;
    const auto good = files_.readText(backup);
    if (good && files_.replaceDurably(path, *good, "")) {
        log_.info("PlayerPrefs: " + path + " written back from its last good copy");
        return;
    }
    // The load still succeeds, since the table has already been read from the copy.
    log_.warning("PlayerPrefs: " + path + " could not be written back from its last good copy; the next save writes it");
}

std::string PrefsStorage::read(const std::string& path, bool enciphered, PrefsTable& table) {
    const auto content = files_.readText(path);
    if (!content) return "it cannot be read";
    std::string input = *content;
    if (enciphered) {
        auto plain = cipher_.Decrypt(input);
        if (!plain) return "it is not Base64 of whole, well padded DES blocks";
        input = std::move(*plain);
    }
    // An empty save is an empty table: nothing to parse, and no parsing line in the log.
    if (input.empty()) return {};
    auto result = Deserialize(withoutTrailingLineFeed(input), culture_, log_);
    table = std::move(result.table);
    // A parse failure is returned first, so the check sees only a table that parsed.
    if (!result.failure.empty() || !check_) return result.failure;
    return check_(table);
}

void PrefsStorage::keepAside(const std::string& path, const std::string& why, LoadReport& report) {
    const std::string aside = platform::keepAside(files_, path);
    if (aside.empty()) {
        log_.error("PlayerPrefs: " + path + " does not load (" + why + ") and could not be kept aside");
        // Remembered for save(). Nothing in this class clears it, so every later save by this
        // object fails, whichever file it targets.
        unmovedDamagedFile_ = path;
        return;
    }
    log_.error("PlayerPrefs: " + path + " does not load (" + why + "); kept as " + aside);
    report.keptAside.push_back(aside);
}

bool PrefsStorage::save(const PrefsTable& table, bool enciphered, bool logged) {
    if (!unmovedDamagedFile_.empty()) {
        log_.error("PlayerPrefs: not saving over " + unmovedDamagedFile_ + ", which does not load");
        return false;
    }
    const std::string text = Serialize(table, culture_);
    if (logged) log_.info("Save game on device 2");
    const std::string& target = enciphered ? secureFileName_ : fileName_;
    const std::string& other = enciphered ? fileName_ : secureFileName_;
    if (const auto replaced = files_.replaceDurably(target, enciphered ? cipher_.Encrypt(text) : text, backupPathFor(target));
        !replaced) {
        const std::string failure = describeFailedSave(replaced);
        logged ? log_.error(failure) : log_.warning(failure);
        return false;
    }
    // Done only once the new file is in place, so a failed write does not cost the other form. A
    // leftover enciphered file would also be loaded ahead of a newer plain one.
    files_.remove(other);
    if (logged) log_.info("HR File saved!");
    return true;
}

}  // namespace Zenthrop
