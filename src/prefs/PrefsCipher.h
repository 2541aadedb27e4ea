#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Zenthrop {

// The enciphered form of the save file: the UTF-8 text enciphered with DES in CBC mode, PKCS #7
// padding, the key's 8 bytes as both key and initialisation vector, then standard Base64 without line
// breaks. The format is fixed by files already on players' devices, weak as DES is.
class PrefsCipher {
public:
    static constexpr size_t kKeySize = 8;

    // Throws std::invalid_argument unless the key is exactly 8 bytes.
    explicit PrefsCipher(std::string_view key);

    // The empty text gives the empty text.
    std::string Encrypt(std::string_view plain) const;
    // Nothing when the text is not Base64, not whole blocks, or badly padded (wrong key included).
    // A leading UTF-8 byte-order mark in the deciphered text is dropped.
    std::optional<std::string> Decrypt(std::string_view base64) const;

private:
    std::array<uint8_t, kKeySize> bytes_{};
};

}  // namespace Zenthrop
