/*
 * Keeps the player's settings as typed values in a table in memory, which PrefsStorage loads and
 * saves as a whole. The setters go through store(), which refuses text that is not UTF-8 and marks
 * the table as changed; write() looks at that mark before saving. Typed getters read through
 * find(), and those with a default also put the default in the table when the key is missing.
 */
#include "prefs/PlayerPrefs.h"

#include "prefs/Utf8.h"

namespace Zenthrop {
namespace {

// Takes the tag from a default-made value, so the names in find()'s error message come from the
// same typeTag as those of stored values.
template <typename T>
std::string_view tagOf() {
    return typeTag(PrefValue(T{}));
}

// Without a NUL, find gives npos and substr returns the whole text; "ab\0cd" is cut to "ab".
std::string_view beforeNul(std::string_view text) { return text.substr(0, text.find('\0')); }

}  // namespace

PlayerPrefs::PlayerPrefs(platform::Files& files, const platform::Culture& culture, platform::Log& log,
                         std::string_view key)
    : culture_(culture), log_(log), storage_(files, culture, log, key) {}

bool PlayerPrefs::acceptable(std::string_view what, std::string_view text) const {
    if (isValidUtf8(text)) return true;
    log_.error("PlayerPrefs: a " + std::string(what) + " that is not UTF-8 was refused");
    return false;
}

// A refused key or text leaves the table and the changed mark as they were, with just the log to
// tell. An accepted value replaces the old one even if that was of another type.
void PlayerPrefs::store(const std::string& key, PrefValue value) {
    if (!acceptable("key", key)) return;
    if (const auto* text = std::get_if<std::string>(&value); text && !acceptable("text", *text)) return;
    playerPrefsHashtable_.insert_or_assign(key, std::move(value));
    hashTableChanged_ = true;
}

void PlayerPrefs::SetInt(const std::string& key, int32_t value) { store(key, value); }
void PlayerPrefs::SetLong(const std::string& key, int64_t value) { store(key, value); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { store(key, value); }
void PlayerPrefs::SetBool(const std::string& key, bool value) { store(key, value); }
void PlayerPrefs::SetString(const std::string& key, std::string_view value) {
    store(key, std::string(beforeNul(value)));
}

template <typename T>
std::optional<T> PlayerPrefs::find(const std::string& key) const {
    const auto found = playerPrefsHashtable_.find(key);
    if (found == playerPrefsHashtable_.end()) return std::nullopt;
    // Types must match exactly, with no conversion: an int32_t read as int64_t is logged and
    // counts as not found.
    if (const T* value = std::get_if<T>(&found->second)) return *value;
    log_.error("PlayerPrefs: " + key + " holds " + std::string(typeTag(found->second)) + ", not " +
               std::string(tagOf<T>()));
    return std::nullopt;
}

template <typename T>
T PlayerPrefs::findOrStore(const std::string& key, T defaultValue) {
    // A key holding another type gives the default but keeps its stored value; only a missing key
    // is filled in.
    if (HasKey(key)) return find<T>(key).value_or(defaultValue);
    store(key, defaultValue);
    return defaultValue;
}

int32_t PlayerPrefs::GetInt(const std::string& key) const { return find<int32_t>(key).value_or(0); }
// Gives -1 for a missing key where GetInt gives 0; a stored -1 looks the same as a missing one.
int32_t PlayerPrefs::GetIntExists(const std::string& key) const { return find<int32_t>(key).value_or(-1); }
int64_t PlayerPrefs::GetLong(const std::string& key) const { return find<int64_t>(key).value_or(0); }
float PlayerPrefs::GetFloat(const std::string& key) const { return find<float>(key).value_or(0.0f); }
bool PlayerPrefs::GetBool(const std::string& key) const { return find<bool>(key).value_or(false); }

// Unlike the typed getters, this accepts a value of any type and turns it into text using the
// culture.
std::optional<std::string> PlayerPrefs::GetString(const std::string& key) const {
    const auto found = playerPrefsHashtable_.find(key);
    if (found == playerPrefsHashtable_.end()) return std::nullopt;
    return valueText(found->second, culture_);
}

int32_t PlayerPrefs::GetInt(const std::string& key, int32_t defaultValue) { return findOrStore(key, defaultValue); }
int64_t PlayerPrefs::GetLong(const std::string& key, int64_t defaultValue) { return findOrStore(key, defaultValue); }
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) { return findOrStore(key, defaultValue); }
bool PlayerPrefs::GetBool(const std::string& key, bool defaultValue) { return findOrStore(key, defaultValue); }

std::string PlayerPrefs::GetString(const std::string& key, std::string_view defaultValue) {
    if (auto stored = GetString(key)) return *stored;
    // Cut at the NUL just as SetString does, so this first call returns the same text that later
    // calls read back.
    const std::string value(beforeNul(defaultValue));
    store(key, value);
    return value;
}

// Returns a copy with its type intact and logs nothing, for callers that do not know which type a
// key holds.
std::optional<PrefValue> PlayerPrefs::Peek(const std::string& key) const {
    const auto found = playerPrefsHashtable_.find(key);
    if (found == playerPrefsHashtable_.end()) return std::nullopt;
    return found->second;
}

bool PlayerPrefs::HasKey(const std::string& key) const { return playerPrefsHashtable_.contains(key); }
void PlayerPrefs::DeleteKey(const std::string& key) { playerPrefsHashtable_.erase(key); }
void PlayerPrefs::DeleteAll() { playerPrefsHashtable_.clear(); }

bool PlayerPrefs::loadGameFromDevice(const PrefsStorage::TableCheck& check) {
    auto loaded = storage_.load(check);
    // The table is replaced whatever the outcome, so values set before a load do not survive it.
    playerPrefsHashtable_ = std::move(loaded.table);
    // Only ever raised here: a later load of a plain file does not lower it.
    if (loaded.enciphered) wasEncrypted_ = true;
    lastLoad_ = std::move(loaded.report);
    // A table recovered from the backup counts as success; lastLoad_ keeps the report that tells
    // the two apart.
    return lastLoad_.outcome == LoadOutcome::Loaded || lastLoad_.outcome == LoadOutcome::RecoveredFromBackup;
}

bool PlayerPrefs::write(bool logged) {
    // The file this save writes.
    if (logged)
        log_.info("Save game on device " + (securityModeEnabled_ ? storage_.secureFileName() : storage_.fileName()));
    // With nothing marked as changed no file is written, and the caller still gets true.
    if (!hashTableChanged_) return true;
    return storage_.save(playerPrefsHashtable_, securityModeEnabled_, logged);
}

bool PlayerPrefs::saveGameOnDevice() { return write(true); }
// Same save as saveGameOnDevice, without the log line here and with storage told not to log
// either.
bool PlayerPrefs::Flush() { return write(false); }

}  // namespace Zenthrop
