#pragma once
#include <optional>
#include <string>

#include "prefs/PlayerPrefs.h"
#include "prefs/PrefsCipher.h"

namespace test_support {

// A save file's bytes as this build's key enciphers them, and the plain text back.
inline std::string encipherSave(const std::string& plain) {
    return Zenthrop::PrefsCipher(Zenthrop::PlayerPrefs::kBuildKey).Encrypt(plain);
}

inline std::optional<std::string> decipherSave(const std::string& bytes) {
    return Zenthrop::PrefsCipher(Zenthrop::PlayerPrefs::kBuildKey).Decrypt(bytes);
}

}  // namespace test_support
