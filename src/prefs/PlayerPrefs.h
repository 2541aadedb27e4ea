#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Culture.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "prefs/PrefValue.h"
#include "prefs/PrefsStorage.h"

namespace Zenthrop {

// The game's typed key/value store and its save file; everything persistent passes through it. One
// object lives for the whole run, used from the main thread only.
//
// Keys are case-sensitive texts. A value keeps the kind it was stored with (int, long, float, bool,
// text). Keys and texts must be valid UTF-8, as the file is; a set (or a getter's default) that is
// not is logged as an error and changes nothing.
//
// Typed getters and kinds: a getter that finds a value of another kind under its key logs the error
// "PlayerPrefs: <key> holds <tag>, not <tag>", leaves the table alone and returns its default (the
// one-argument getters' absent value, the two-argument getters' `defaultValue`). It never converts.
// GetString reads any kind, as its value text in the file.
class PlayerPrefs {
public:
    // The key string of this build's save file.
    static constexpr std::string_view kBuildKey = QUILLORY_PREFS_KEY;
    static_assert(kBuildKey.size() == PrefsCipher::kKeySize, "QUILLORY_PREFS_KEY must be 8 characters");

    // Throws std::invalid_argument unless `key` is 8 bytes. The culture is read at every save and
    // load, so it follows the device's setting.
    PlayerPrefs(platform::Files& files, const platform::Culture& culture, platform::Log& log,
                std::string_view key = kBuildKey);
    PlayerPrefs(platform::Files&, const platform::Culture&&, platform::Log&, std::string_view = kBuildKey) = delete;

    // Store under the key, replacing a value of any kind; mark the table changed.
    void SetInt(const std::string& key, int32_t value);
    void SetLong(const std::string& key, int64_t value);
    void SetFloat(const std::string& key, float value);
    void SetBool(const std::string& key, bool value);
    // The text is cut before its first NUL character.
    void SetString(const std::string& key, std::string_view value);

    // The stored value, or 0 / -1 / 0 / 0.0 / false / nothing when absent. Never add the key.
    int32_t GetInt(const std::string& key) const;
    int32_t GetIntExists(const std::string& key) const;
    int64_t GetLong(const std::string& key) const;
    float GetFloat(const std::string& key) const;
    bool GetBool(const std::string& key) const;
    std::optional<std::string> GetString(const std::string& key) const;

    // The stored value; when absent, `defaultValue` is stored under the key (marking the table
    // changed) and returned. GetString's default is cut at NUL like SetString's.
    int32_t GetInt(const std::string& key, int32_t defaultValue);
    int64_t GetLong(const std::string& key, int64_t defaultValue);
    float GetFloat(const std::string& key, float defaultValue);
    bool GetBool(const std::string& key, bool defaultValue);
    std::string GetString(const std::string& key, std::string_view defaultValue);

    bool HasKey(const std::string& key) const;
    // The stored value with its kind, for tools that show the store (the script driver); nothing when absent.
    std::optional<PrefValue> Peek(const std::string& key) const;
    // Neither marks the table changed, so a run that only deletes writes nothing.
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Replaces the table with the save file's content. True when it holds the enciphered save (or,
    // if that did not load, its last good copy); false for no file, the plain file of older builds
    // (whose keys do enter the table) and a save that did not load at all (the table is then empty
    // and the game takes its first-run state). lastLoad() says which. A file that parses but fails
    // `check` counts as one that did not load.
    bool loadGameFromDevice(const PrefsStorage::TableCheck& check = {});
    const LoadReport& lastLoad() const { return lastLoad_; }

    // Once anything has changed in this run, writes the whole table: durably, keeping the previous
    // file as a copy, and deleting the plain file after an enciphered write. With nothing changed no
    // file is touched. False, with an error logged, when the write failed; the previous save stays.
    bool saveGameOnDevice();
    // The same write without the info lines; a failure is logged as a warning.
    bool Flush();

    // Whether saves write the enciphered file (the default) or the plain one.
    void EnableEncryption(bool enabled) { securityModeEnabled_ = enabled; }
    // Whether a load has read an enciphered file.
    bool WasReadPlayerPrefsFileEncrypted() const { return wasEncrypted_; }

private:
    void store(const std::string& key, PrefValue value);
    // The value of kind T under the key; nothing when absent or, with the error logged, of another kind.
    template <typename T>
    std::optional<T> find(const std::string& key) const;
    template <typename T>
    T findOrStore(const std::string& key, T defaultValue);
    bool acceptable(std::string_view what, std::string_view text) const;
    bool write(bool logged);

    const platform::Culture& culture_;
    platform::Log& log_;
    PrefsStorage storage_;
    PrefsTable playerPrefsHashtable_;
    bool hashTableChanged_ = false;
    bool wasEncrypted_ = false;
    bool securityModeEnabled_ = true;
    LoadReport lastLoad_;
};

}  // namespace Zenthrop
