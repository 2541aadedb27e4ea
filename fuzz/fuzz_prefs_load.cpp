// Fuzzes the load of a save file: Base64, deciphering, parsing and the keeping aside of damaged files.
// The first byte picks what the rest is: 0 the enciphered file as it stands, 1 a plain text that is
// enciphered first (so the parser sees well-formed ciphertext), 2 the plain legacy file.
// Whatever loads must also survive being written and read back unchanged.
#include <stdlib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/Culture.h"
#include "platform/DiskFiles.h"
#include "FuzzDataFolder.h"
#include "prefs/PlayerPrefs.h"
#include "prefs/PrefsCipher.h"
#include "prefs/PrefsText.h"

namespace {

using fuzzing::DiscardingLog;
using fuzzing::dataFolder;

bool sameTable(const Zenthrop::PrefsTable& a, const Zenthrop::PrefsTable& b, const platform::Culture& culture) {
    if (a.size() != b.size()) return false;
    for (const auto& [key, value] : a) {
        const auto other = b.find(key);
        if (other == b.end() || other->second.index() != value.index() ||
            Zenthrop::valueText(other->second, culture) != Zenthrop::valueText(value, culture))
            return false;
    }
    return true;
}

// A table that parsed must come back the same through the file format.
void checkRoundTrip(std::string_view plain, const platform::Culture& culture, platform::Log& log) {
    const auto first = Zenthrop::Deserialize(Zenthrop::withoutTrailingLineFeed(plain), culture, log);
    if (!first.loaded()) return;
    const auto second = Zenthrop::Deserialize(Zenthrop::Serialize(first.table, culture), culture, log);
    if (!second.loaded() || !sameTable(first.table, second.table, culture)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    static DiscardingLog log;
    static const Zenthrop::PrefsCipher cipher(Zenthrop::PlayerPrefs::kBuildKey);
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    const auto culture = data[0] & 0x80 ? platform::Culture::decimalComma() : platform::Culture::invariant();

    std::filesystem::remove_all(dataFolder());
    platform::DiskFiles files(dataFolder());
    std::string plain;
    switch (data[0] & 0x7F) {
        case 0: {
            files.writeText(dataFolder() + "/hr2x.txt", rest);
            if (auto deciphered = cipher.Decrypt(rest)) plain = std::move(*deciphered);
            break;
        }
        case 1:
            plain = std::string(rest);
            files.writeText(dataFolder() + "/hr2x.txt", cipher.Encrypt(plain));
            break;
        case 2:
            plain = std::string(rest);
            files.writeText(dataFolder() + "/CHS.txt", rest);
            break;
        default: return 0;
    }
    checkRoundTrip(plain, culture, log);

    Zenthrop::PlayerPrefs prefs(files, culture, log);
    prefs.loadGameFromDevice();
    prefs.SetInt("fuzz", 1);
    if (prefs.lastLoad().outcome != Zenthrop::LoadOutcome::Damaged) {
        if (!prefs.saveGameOnDevice()) std::abort();
        Zenthrop::PlayerPrefs reloaded(files, culture, log);
        if (!reloaded.loadGameFromDevice() || reloaded.GetInt("fuzz") != 1) std::abort();
    }
    return 0;
}
