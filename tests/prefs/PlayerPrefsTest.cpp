/*
 * Exercises the in-memory table of PlayerPrefs through its getters and setters, and looks at the
 * save file only to see whether a change was recorded. Each test starts from a fresh store over
 * the fixture's files. Reads with one argument leave the table alone, while reads with a default
 * may add to it.
 */
#include <gtest/gtest.h>

#include "PrefsFixture.h"

namespace {

using prefs_test::PrefsFixture;
using Zenthrop::PlayerPrefs;

class PlayerPrefsTable : public PrefsFixture {
protected:
    std::unique_ptr<PlayerPrefs> prefs = freshPrefs();
    // Whether the next save writes: a store with nothing changed touches no file.
    bool saveWrites() {
        // Judges by whether the file exists, so it tells something only as long as no earlier save
        // made it.
        prefs->saveGameOnDevice();
        return exists("hr2x.txt");
    }
};

TEST_F(PlayerPrefsTable, AbsentKeysReadAsTheirKindsEmptyValueWithoutBeingAdded) {
    // GetIntExists answers -1 for an absent key, which sets it apart from a stored 0, as the last
    // lines show.
    EXPECT_EQ(prefs->GetIntExists("dn7"), -1);
    EXPECT_EQ(prefs->GetInt("dn7"), 0);
    EXPECT_EQ(prefs->GetLong("dt"), 0);
    EXPECT_EQ(prefs->GetFloat("vol"), 0.0f);
    EXPECT_FALSE(prefs->GetBool("sound"));
    EXPECT_EQ(prefs->GetString("name"), std::nullopt);
    EXPECT_FALSE(prefs->HasKey("dn7"));
    EXPECT_FALSE(saveWrites());
    prefs->SetInt("dn7", 0);
    EXPECT_EQ(prefs->GetIntExists("dn7"), 0);
}

TEST_F(PlayerPrefsTable, TwoArgumentGettersStoreTheirDefaultOnce) {
    EXPECT_EQ(prefs->GetInt("ta", 5), 5);
    EXPECT_EQ(prefs->GetInt("ta"), 5);
    // The 5 stored by the first call wins over this later default.
    EXPECT_EQ(prefs->GetInt("ta", 9), 5);
    EXPECT_EQ(prefs->GetLong("dt", 63850000000), 63850000000);
    EXPECT_EQ(prefs->GetFloat("vol", 0.25f), 0.25f);
    EXPECT_TRUE(prefs->GetBool("sound", true));
    // The length is given because the text holds a NUL, where a plain literal would end. A default
    // is cut there just as a set text is.
    EXPECT_EQ(prefs->GetString("skin", std::string_view("red\0blue", 8)), "red");
    EXPECT_EQ(prefs->GetString("skin"), "red");
    EXPECT_TRUE(saveWrites());
    EXPECT_NE(decipheredSave().find("ta : 5 : System.Int32"), std::string::npos);
}

TEST_F(PlayerPrefsTable, ASetReplacesAValueOfAnyKind) {
    prefs->SetBool("k", true);
    prefs->SetLong("k", -3);
    EXPECT_EQ(prefs->GetLong("k"), -3);
    prefs->SetString("k", "x");
    EXPECT_EQ(prefs->GetString("k"), "x");
}

// A getter of the wrong kind gives its default and an error, never a converted value.
TEST_F(PlayerPrefsTable, TypeMismatchLogsAnErrorAndReturnsTheDefault) {
    prefs->SetBool("sound", true);
    prefs->SetInt("coins", 7);
    // Empties the log, so that the count below covers only the six reads that follow, with one
    // line for each.
    log.take();
    EXPECT_EQ(prefs->GetInt("sound"), 0);
    EXPECT_EQ(prefs->GetIntExists("sound"), -1);
    // The default is returned but not stored: sound still reads as true at the end.
    EXPECT_EQ(prefs->GetInt("sound", 4), 4);
    EXPECT_EQ(prefs->GetLong("coins"), 0);
    EXPECT_EQ(prefs->GetFloat("coins", 1.5f), 1.5f);
    EXPECT_FALSE(prefs->GetBool("coins"));
    const auto lines = log.take();
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0].level, platform::LogLevel::Error);
    EXPECT_EQ(lines[0].text, "PlayerPrefs: sound holds System.Boolean, not System.Int32");
    EXPECT_EQ(lines[3].text, "PlayerPrefs: coins holds System.Int32, not System.Int64");
    // The table is as it was.
    EXPECT_TRUE(prefs->GetBool("sound"));
    EXPECT_EQ(prefs->GetInt("coins"), 7);
}

TEST_F(PlayerPrefsTable, GetStringReadsAnyKindAsItsValueText) {
    prefs->SetInt("i", -12);
    prefs->SetLong("l", 638500000000);
    prefs->SetFloat("f", 0.5f);
    prefs->SetBool("b", false);
    EXPECT_EQ(prefs->GetString("i"), "-12");
    EXPECT_EQ(prefs->GetString("l"), "638500000000");
    EXPECT_EQ(prefs->GetString("f"), "0.5");
    EXPECT_EQ(prefs->GetString("b"), "False");
    EXPECT_EQ(prefs->GetString("i", "x"), "-12");
}

TEST_F(PlayerPrefsTable, SetStringCutsTheTextAtItsFirstNul) {
    prefs->SetString("name", std::string_view("Zoe\0rest", 8));
    EXPECT_EQ(prefs->GetString("name"), "Zoe");
    prefs->SetString("empty", std::string_view("\0x", 2));
    EXPECT_EQ(prefs->GetString("empty"), "");
}

TEST_F(PlayerPrefsTable, TextsThatAreNotUtf8AreRefusedAndChangeNothing) {
    prefs->SetString("name", "Zoe");
    log.take();
    // In turn: a byte that UTF-8 never uses, a sequence cut short, an overlong form, a surrogate,
    // and a code point above U+10FFFF.
    for (const std::string bad : {"\xFF", "caf\xC3", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
        prefs->SetInt(bad, 1);
        prefs->SetString("name", bad);
        EXPECT_EQ(prefs->GetString(bad, "d"), "d");
    }
    // Five texts with three refused calls each: as a key to set, as a value, and as a key to read
    // with a default.
    EXPECT_EQ(log.take().size(), 15u);
    EXPECT_EQ(prefs->GetString("name"), "Zoe");
    // A new store is needed here, since the first one has a real change to save.
    PlayerPrefs untouched(disk, culture, log);
    untouched.SetInt("\xFF", 1);
    untouched.saveGameOnDevice();
    EXPECT_FALSE(exists("hr2x.txt"));
}

// Deleting marks nothing changed, so a run that only deletes writes nothing.
TEST_F(PlayerPrefsTable, DeletingAloneLeavesTheFileAlone) {
    writeEnciphered("coins : 3 : System.Int32 ; sound : True : System.Boolean");
    ASSERT_TRUE(prefs->loadGameFromDevice());
    const std::string before = readBytes(secureFile());
    prefs->DeleteKey("coins");
    prefs->DeleteKey("missing");
    EXPECT_FALSE(prefs->HasKey("coins"));
    prefs->DeleteAll();
    EXPECT_FALSE(prefs->HasKey("sound"));
    prefs->saveGameOnDevice();
    // The deleted keys are therefore still in the file. The missing backup copy also shows that no
    // save took place.
    EXPECT_EQ(readBytes(secureFile()), before);
    EXPECT_FALSE(exists("hr2x.txt.bak"));
}

// The key length is checked on construction, so lengths of 5 and 9 throw before there is a store
// to use.
TEST(PlayerPrefsKey, MustBeEightBytes) {
    platform::DiskFiles files("/tmp");
    platform::Culture culture;
    platform::RecordingLog log;
    EXPECT_THROW(PlayerPrefs(files, culture, log, "short"), std::invalid_argument);
    EXPECT_THROW(PlayerPrefs(files, culture, log, "ninechars"), std::invalid_argument);
}

}  // namespace
