/*
 * Turns the save text into Base64 of DES-CBC blocks and back, using nettle for both steps. Encrypt
 * pads, enciphers in place and then encodes; Decrypt undoes this in reverse order and checks the
 * form after each step. The object holds just the key bytes, which serve each call afresh, so
 * calls do not depend on one another.
 */
#include "prefs/PrefsCipher.h"

#include <nettle/base64.h>
#include <nettle/cbc.h>
#include <nettle/des.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace Zenthrop {
namespace {

constexpr std::string_view kPrefsByteOrderMark = "\xEF\xBB\xBF";

const uint8_t* asBytes(std::string_view text) { return reinterpret_cast<const uint8_t*>(text.data()); }

// nettle's CBC takes a generic block function; these give DES that exact type.
void encryptBlocks(const void* des, size_t length, uint8_t* out, const uint8_t* in) {
    des_encrypt(static_cast<const des_ctx*>(des), length, out, in);
}
void decryptBlocks(const void* des, size_t length, uint8_t* out, const uint8_t* in) {
    des_decrypt(static_cast<const des_ctx*>(des), length, out, in);
}

}  // namespace

PrefsCipher::PrefsCipher(std::string_view key) {
    if (key.size() != kKeySize) throw std::invalid_argument("the save file key must be 8 bytes");
    std::copy(key.begin(), key.end(), bytes_.begin());
}

std::string PrefsCipher::Encrypt(std::string_view plain) const {
    if (plain.empty()) return {};
    // PKCS #7: 1 to 8 bytes, each holding the count, so a whole block is added to whole blocks.
    const size_t pad = DES_BLOCK_SIZE - plain.size() % DES_BLOCK_SIZE;
    // A working copy, because the padding is appended to it and the cipher then overwrites it. 5
    // bytes get 3 of padding; 8 bytes get 8 and become 16, which is 24 Base64 characters.
    std::vector<uint8_t> data(asBytes(plain), asBytes(plain) + plain.size());
    data.insert(data.end(), pad, uint8_t(pad));

    des_ctx des;
    des_set_key(&des, bytes_.data());  // reports weak keys only; the schedule is set regardless
    // CBC updates the vector as it goes, so it works on a copy and bytes_ stays the key.
    auto iv = bytes_;
    cbc_encrypt(&des, encryptBlocks, DES_BLOCK_SIZE, iv.data(), data.size(),
                data.data(), data.data());

    std::string base64(BASE64_ENCODE_RAW_LENGTH(data.size()), '\0');
    base64_encode_raw(base64.data(), data.size(), data.data());
    return base64;
}

std::optional<std::string> PrefsCipher::Decrypt(std::string_view base64) const {
    if (base64.empty()) return std::string();
    std::vector<uint8_t> data(BASE64_DECODE_LENGTH(base64.size()));
    base64_decode_ctx decoder;
    base64_decode_init(&decoder);
    size_t length = data.size();
    // Sets length to the number of bytes decoded, which can be less than the buffer's size; the
    // final call rejects text that stops inside a Base64 group.
    if (!base64_decode_update(&decoder, &length, data.data(), base64.size(), base64.data()) ||
        !base64_decode_final(&decoder))
        return std::nullopt;
    // CBC needs whole blocks, and the padding check below reads the last byte, so there must be
    // one.
    if (length == 0 || length % DES_BLOCK_SIZE != 0) return std::nullopt;

    des_ctx des;
    des_set_key(&des, bytes_.data());
    auto iv = bytes_;
    cbc_decrypt(&des, decryptBlocks, DES_BLOCK_SIZE, iv.data(), length,
                data.data(), data.data());

    const size_t pad = data[length - 1];
    // With at least 8 bytes present, a count of 1 to 8 keeps length - pad from wrapping below
    // zero.
    if (pad < 1 || pad > DES_BLOCK_SIZE) return std::nullopt;
    for (size_t i = length - pad; i < length; ++i)
        if (data[i] != pad) return std::nullopt;

    std::string_view plain(reinterpret_cast<const char*>(data.data()), length - pad);
    if (plain.starts_with(kPrefsByteOrderMark)) plain.remove_prefix(kPrefsByteOrderMark.size());
    return std::string(plain);
}

}  // namespace Zenthrop
