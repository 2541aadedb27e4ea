#include <gtest/gtest.h>

#include <filesystem>

#include "PrefsFixture.h"

// The enciphered files under fixtures/ were made by OpenSSL 3.0, not by our code, so these tests pin
// our cipher and Base64 to the standard ones. Each was made as follows, with K the hex of the 8-byte
// key (for "Pq3mT8rZ": K=$(printf 'Pq3mT8rZ' | xxd -p), i.e. 5071336d5438725a):
//
// two-entries.hr2x.txt:
//   printf '%s' 'SG : 256791 : System.Int32 ; sound : True : System.Boolean' |
//     openssl enc -des-cbc -K $K -iv $K -base64 -A -provider legacy -provider default
// mixed-kinds.hr2x.txt (printf's own escapes give one backslash and the UTF-8 of "é" and "✎"):
//   printf 'name : Zo\\;e\\: caf\xc3\xa9 \xe2\x9c\x8e : System.String ; dt : 638500000000 : System.Int64 ; vol : 0.75 : System.Single' |
//     openssl enc -des-cbc -K $K -iv $K -base64 -A -provider legacy -provider default
// whole-block.hr2x.txt (24 bytes, so PKCS #7 adds a whole block of eight 0x08):
//   printf '%s' 'tab : 700 : System.Int32' | openssl enc -des-cbc -K $K -iv $K -base64 -A -provider legacy -provider default
// bom-other-key.hr2x.txt (key "Ab12Cd34", K2=$(printf 'Ab12Cd34' | xxd -p), the text after a UTF-8 byte-order mark):
//   printf '\xef\xbb\xbf%s' 'coins : 120 : System.Int32' |
//     openssl enc -des-cbc -K $K2 -iv $K2 -base64 -A -provider legacy -provider default
// no-padding.hr2x.txt (24 bytes enciphered without padding, so its last byte ';' is no valid pad):
//   printf '%s' 'dn7 : 1 : System.Int32 ;' | openssl enc -des-cbc -K $K -iv $K -nopad -base64 -A -provider legacy -provider default

namespace {

using prefs_test::PrefsFixture;
using Zenthrop::LoadOutcome;
using Zenthrop::PlayerPrefs;
using Zenthrop::PrefsCipher;

struct Vector {
    const char* file;
    const char* key;
    std::string plain;
};

const Vector kVectors[] = {
    {"two-entries.hr2x.txt", "Pq3mT8rZ", "SG : 256791 : System.Int32 ; sound : True : System.Boolean"},
    {"mixed-kinds.hr2x.txt", "Pq3mT8rZ",
     "name : Zo\\;e\\: caf\xc3\xa9 \xe2\x9c\x8e : System.String ; dt : 638500000000 : System.Int64 ; "
     "vol : 0.75 : System.Single"},
    {"whole-block.hr2x.txt", "Pq3mT8rZ", "tab : 700 : System.Int32"},
};

TEST(KnownAnswer, OurCipherMatchesOpenSsl) {
    for (const auto& v : kVectors) {
        SCOPED_TRACE(v.file);
        const std::string expected = PrefsFixture::fixture(v.file);
        ASSERT_FALSE(expected.empty());
        const PrefsCipher cipher(v.key);
        EXPECT_EQ(cipher.Encrypt(v.plain), expected);
        EXPECT_EQ(cipher.Decrypt(expected), v.plain);
    }
    // The byte-order mark OpenSSL was given is dropped on the way in.
    EXPECT_EQ(PrefsCipher("Ab12Cd34").Decrypt(PrefsFixture::fixture("bom-other-key.hr2x.txt")), "coins : 120 : System.Int32");
}

class KnownAnswerFile : public PrefsFixture {};

TEST_F(KnownAnswerFile, OpenSslMadeSavesLoad) {
    writeBytes(secureFile(), PrefsFixture::fixture("mixed-kinds.hr2x.txt"));
    auto prefs = freshPrefs();
    ASSERT_TRUE(prefs->loadGameFromDevice());
    EXPECT_EQ(prefs->GetString("name"), "Zo;e: café ✎");
    EXPECT_EQ(prefs->GetLong("dt"), 638500000000);
    EXPECT_EQ(prefs->GetFloat("vol"), 0.75f);

    writeBytes(secureFile(), PrefsFixture::fixture("bom-other-key.hr2x.txt"));
    PlayerPrefs otherKey(disk, culture, log, "Ab12Cd34");
    ASSERT_TRUE(otherKey.loadGameFromDevice());
    EXPECT_EQ(otherKey.GetInt("coins"), 120);
}

TEST_F(KnownAnswerFile, AWrongKeyOrBadPaddingDoesNotLoad) {
    EXPECT_EQ(PrefsCipher("Pq3mT8rZ").Decrypt(PrefsFixture::fixture("no-padding.hr2x.txt")), std::nullopt);
    EXPECT_EQ(PrefsCipher("Pq3mT8rY").Decrypt(PrefsFixture::fixture("two-entries.hr2x.txt")), std::nullopt);
}

}  // namespace
