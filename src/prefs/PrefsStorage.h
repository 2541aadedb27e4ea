#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Culture.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "prefs/PrefValue.h"
#include "prefs/PrefsCipher.h"

namespace Zenthrop {

// What a load found, so the game can tell a returning player from a new one and a lost save.
enum class LoadOutcome {
    None,                 // no save file: a first run
    Loaded,               // the enciphered file
    Legacy,               // the plain file of older builds, read because no enciphered one exists
    RecoveredFromBackup,  // the save was missing or did not load; its last good copy did
    Damaged,              // the save did not load and no good copy exists; the table is empty
};

struct LoadReport {
    LoadOutcome outcome = LoadOutcome::None;
    // Files that did not load, under the names they were moved to.
    std::vector<std::string> keptAside;
};

// The save files in the data folder: "hr2x.txt" (enciphered) and "CHS.txt" (plain), each with a
// last good copy beside it (".bak"). A file that does not load is never overwritten: it is renamed to
// ".damaged-<n>" and its copy is tried instead.
class PrefsStorage {
public:
    // Why a table that parsed is still no save the caller can take as it is; empty when it is. Such
    // a file is kept aside like one that does not parse.
    using TableCheck = std::function<std::string(const PrefsTable&)>;

    struct Loaded {
        LoadReport report;
        PrefsTable table;
        bool enciphered = false;  // the table came from an enciphered file
    };

    PrefsStorage(platform::Files& files, const platform::Culture& culture, platform::Log& log,
                 std::string_view key);

    Loaded load(const TableCheck& check = {});
    // Writes the whole table to the enciphered or the plain file, durably, keeping the previous file
    // as its copy, then deletes the other form. False leaves every file as it was; so does any save
    // after a damaged file could not be kept aside. `logged` adds the
    // info lines of a save.
    bool save(const PrefsTable& table, bool enciphered, bool logged);

    const std::string& fileName() const { return fileName_; }
    const std::string& secureFileName() const { return secureFileName_; }
    static std::string backupPathFor(const std::string& path) { return path + ".bak"; }

private:
    // The load of one save file and, when it does not load, of its copy; nothing when it is absent.
    bool loadSaveFile(const std::string& path, bool enciphered, LoadOutcome whenLoaded, Loaded& into);
    bool loadBackup(const std::string& path, bool enciphered, Loaded& into);
    // Why the file does not load or fails the check; empty when it loads, with its entries in `table`.
    std::string read(const std::string& path, bool enciphered, PrefsTable& table);
    void keepAside(const std::string& path, const std::string& why, LoadReport& report);

    platform::Files& files_;
    const platform::Culture& culture_;
    platform::Log& log_;
    PrefsCipher cipher_;
    TableCheck check_;  // of the load under way
    const std::string fileName_;
    const std::string secureFileName_;
    // A file that did not load and could not be renamed; saving would replace it, so saves stop.
    std::string unmovedDamagedFile_;
};

}  // namespace Zenthrop
