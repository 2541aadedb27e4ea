/*
 * Runs the preference store against real files in a temporary folder. Most cases fill one store,
 * save it and load a second store over the same folder, so the values checked have passed through
 * the disk; others first place a hand-written file, enciphered or plain. The stores of one test
 * share the fixture's folder and log. A load answers twice: its return value is false both for a
 * legacy file and for no file, and lastLoad().outcome tells the two apart.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <map>

#include "PrefsFixture.h"
#include "backends/headless/FaultyFiles.h"

namespace {

using prefs_test::PrefsFixture;
using Zenthrop::LoadOutcome;

class PrefsFile : public PrefsFixture {};

// Keys and texts made of what the file uses as structure.
const std::vector<std::string> kHostileTexts = {
    ";",     ":",         "\\",      "\\\\",        " ; ",      " : ",        "a ; b : c",
    "\\;",   "\\:",       "end\\",   " ",           "",         "x : 1 : System.Int32", " ;  : ",
    "\n",    "tab\there", "café ✎",  std::string("n\0ul", 4),
};

TEST_F(PrefsFile, HostileKeysAndTextsSurviveASaveAndAReload) {
    auto prefs = freshPrefs();
    for (size_t i = 0; i < kHostileTexts.size(); ++i) {
        // Each text is stored under the one before it, so each serves once as a key and once as a
        // value: ";" holds ":", and the last wraps round, (17 + 1) % 18 = 0, to hold ";".
        prefs->SetString(kHostileTexts[i], kHostileTexts[(i + 1) % kHostileTexts.size()]);
        prefs->SetInt("int" + kHostileTexts[i], int(i));
    }
    ASSERT_TRUE(prefs->saveGameOnDevice());

    auto reloaded = freshPrefs();
    ASSERT_TRUE(reloaded->loadGameFromDevice());
    EXPECT_EQ(reloaded->lastLoad().outcome, LoadOutcome::Loaded);
    for (size_t i = 0; i < kHostileTexts.size(); ++i) {
        const std::string expected = kHostileTexts[(i + 1) % kHostileTexts.size()];
        // A text is expected back up to its first NUL: the four bytes of "n\0ul" read as "n".
        // Without a NUL, find gives npos and substr keeps the whole text.
        EXPECT_EQ(reloaded->GetString(kHostileTexts[i]), expected.substr(0, expected.find('\0')))
            << "key " << kHostileTexts[i];
        EXPECT_EQ(reloaded->GetInt("int" + kHostileTexts[i]), int(i));
    }
}

TEST_F(PrefsFile, EveryKindReadsBackAsItsOwnKind) {
    auto prefs = freshPrefs();
    prefs->SetInt("i", INT32_MIN);
    prefs->SetLong("l", INT64_MAX);
    // Needs all eight digits in the file: rounded to seven it would read back as 16777220, a
    // different float, and the exact comparison would fail.
    prefs->SetFloat("f", 16777216.0f);
    prefs->SetBool("b", true);
    prefs->SetString("s", "True");
    prefs->saveGameOnDevice();
    auto reloaded = freshPrefs();
    reloaded->loadGameFromDevice();
    EXPECT_EQ(reloaded->GetInt("i"), INT32_MIN);
    EXPECT_EQ(reloaded->GetLong("l"), INT64_MAX);
    EXPECT_EQ(reloaded->GetFloat("f"), 16777216.0f);
    EXPECT_TRUE(reloaded->GetBool("b"));
    EXPECT_FALSE(reloaded->GetBool("s"));  // a text, whatever it says
    EXPECT_EQ(reloaded->GetString("s"), "True");
}

TEST_F(PrefsFile, TheFileHoldsTheEntriesJoinedAndTaggedWithoutALineBreak) {
    auto prefs = freshPrefs();
    prefs->SetInt("SG", 256791);
    prefs->SetBool("sound", true);
    prefs->saveGameOnDevice();
    const std::string text = decipheredSave();
    // Either order passes, so the test does not tie the table to one order of entries.
    EXPECT_TRUE(text == "SG : 256791 : System.Int32 ; sound : True : System.Boolean" ||
                text == "sound : True : System.Boolean ; SG : 256791 : System.Int32")
        << text;
    const std::string file = readBytes(secureFile());
    EXPECT_EQ(file.find_first_of("\r\n"), std::string::npos);
    EXPECT_NE(file.substr(0, 3), "\xEF\xBB\xBF");
}

TEST_F(PrefsFile, AnEmptyTableWritesAnEmptyFileThatLoadsAsASave) {
    auto prefs = freshPrefs();
    // Setting and deleting a key leaves the table empty but changed, so the save writes; with
    // nothing changed it would touch no file.
    prefs->SetInt("gone", 1);
    prefs->DeleteKey("gone");
    ASSERT_TRUE(prefs->saveGameOnDevice());
    EXPECT_EQ(readBytes(secureFile()), "");
    auto reloaded = freshPrefs();
    EXPECT_TRUE(reloaded->loadGameFromDevice());
    EXPECT_EQ(reloaded->lastLoad().outcome, LoadOutcome::Loaded);
    EXPECT_FALSE(reloaded->HasKey("gone"));
    EXPECT_FALSE(log.contains("Deserializing Load Data 0")) << "an empty file holds nothing to parse";
}

TEST_F(PrefsFile, NoFileLoadsNothingAndReportsAFirstRun) {
    auto prefs = freshPrefs();
    EXPECT_FALSE(prefs->loadGameFromDevice());
    EXPECT_EQ(prefs->lastLoad().outcome, LoadOutcome::None);
    EXPECT_FALSE(prefs->WasReadPlayerPrefsFileEncrypted());
}

struct LegacyCase {
    const char* name;
    std::string content;
    bool soundLoads;
};

// The plain file of older builds: read when no enciphered file exists, reported as no save.
TEST_F(PrefsFile, LegacyPlainFileLoadsWithItsLineEndings) {
    // The byte-order mark is a literal of its own because the c of "coins" is a hex digit and
    // would otherwise be read as part of the \xBF escape.
    const LegacyCase cases[] = {
        {"no line break", "coins : 3 : System.Int32 ; sound : True : System.Boolean", true},
        {"CR LF", "coins : 3 : System.Int32 ; sound : True : System.Boolean\r\n", true},
        {"LF", "coins : 3 : System.Int32 ; sound : True : System.Boolean\n", true},
        {"byte-order mark", "\xEF\xBB\xBF" "coins : 3 : System.Int32 ; sound : True : System.Boolean", true},
        // A lone CR stays in the last tag, which is then no known kind.
        {"lone CR", "coins : 3 : System.Int32 ; sound : True : System.Boolean\r", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // No case saves, so no enciphered file appears to take precedence and each round reads the
        // plain file just written.
        writeBytes(plainFile(), c.content);
        log.take();
        auto prefs = freshPrefs();
        EXPECT_FALSE(prefs->loadGameFromDevice());
        EXPECT_EQ(prefs->lastLoad().outcome, LoadOutcome::Legacy);
        EXPECT_FALSE(prefs->WasReadPlayerPrefsFileEncrypted());
        EXPECT_EQ(prefs->GetInt("coins"), 3);
        EXPECT_EQ(prefs->HasKey("sound"), c.soundLoads);
        // Checks both directions: the warning, with the CR still in its tag, must appear when
        // sound is dropped and must be absent when it loads.
        EXPECT_EQ(log.contains("Unsupported type: System.Boolean\r"), !c.soundLoads);
    }
}

TEST_F(PrefsFile, FirstEncipheredSaveReplacesTheLegacyFile) {
    writeBytes(plainFile(), "coins : 3 : System.Int32");
    auto prefs = freshPrefs();
    prefs->loadGameFromDevice();
    prefs->SetInt("coins", 4);
    ASSERT_TRUE(prefs->saveGameOnDevice());
    EXPECT_FALSE(exists("CHS.txt"));
    EXPECT_EQ(decipheredSave(), "coins : 4 : System.Int32");
    // Once the enciphered file exists, a plain file beside it is never read.
    writeBytes(plainFile(), "coins : 99 : System.Int32");
    auto reloaded = freshPrefs();
    EXPECT_TRUE(reloaded->loadGameFromDevice());
    EXPECT_EQ(reloaded->GetInt("coins"), 4);
    EXPECT_TRUE(reloaded->WasReadPlayerPrefsFileEncrypted());
}

TEST_F(PrefsFile, PlainModeWritesTheLegacyFileAndRemovesTheEncipheredOne) {
    auto prefs = freshPrefs();
    prefs->SetInt("coins", 1);
    prefs->saveGameOnDevice();
    prefs->EnableEncryption(false);
    // Nothing is set between the two saves; the second still writes, because the change made
    // before the first counts for the rest of the run.
    prefs->saveGameOnDevice();
    EXPECT_EQ(readBytes(plainFile()), "coins : 1 : System.Int32");
    EXPECT_FALSE(exists("hr2x.txt"));
}

// Maps each file name to its bytes and modification time in nanoseconds, so 2 s and 5 ns become
// 2000000005. The time reveals a file rewritten with the same bytes, and the map sorts by name, so
// two snapshots compare equal whatever order the folder is listed in.
std::map<std::string, std::pair<std::string, int64_t>> folderState(const std::string& dir) {
    std::map<std::string, std::pair<std::string, int64_t>> state;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        struct stat info {};
        stat(entry.path().c_str(), &info);
        state[entry.path().filename()] = {PrefsFixture::readBytes(entry.path()),
                                          int64_t(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec};
    }
    return state;
}

TEST_F(PrefsFile, ASaveWithNothingChangedTouchesNoFile) {
    writeEnciphered("coins : 3 : System.Int32");
    writeBytes(plainFile(), "coins : 1 : System.Int32");
    const auto before = folderState(dir);
    platform::headless::FaultyFiles counting(disk);
    auto prefs = freshPrefs(counting);
    prefs->loadGameFromDevice();
    prefs->GetInt("coins");
    prefs->GetInt("coins", 8);
    prefs->saveGameOnDevice();
    prefs->Flush();
    // The counter catches a file created and removed again in between, which comparing the two
    // snapshots would miss.
    EXPECT_EQ(counting.changes(), 0);
    EXPECT_EQ(folderState(dir), before);
}

// Once anything changed in a run, every later save writes, as nothing ever marks the table clean.
TEST_F(PrefsFile, EverySaveAfterAChangeRewritesTheFile) {
    platform::headless::FaultyFiles counting(disk);
    auto prefs = freshPrefs(counting);
    prefs->SetInt("coins", 1);
    prefs->saveGameOnDevice();
    const int afterFirst = counting.changes();
    prefs->saveGameOnDevice();
    EXPECT_GT(counting.changes(), afterFirst);
}

// Saves reuse the files beside the save; a short save written where a long one was holds only itself.
TEST_F(PrefsFile, EachSaveHoldsExactlyItsOwnTextAndKeepsThePreviousAsItsCopy) {
    auto prefs = freshPrefs();
    // Long and short texts alternate: "Ada" follows 3000 characters and "Di" follows 500, so a
    // tail left over from the longer save would break the comparison.
    const std::vector<std::string> names = {std::string(3000, 'z'), "Ada", "Bo", "Cy", std::string(500, 'q'), "Di"};
    for (size_t i = 0; i < names.size(); ++i) {
        prefs->SetString("name", names[i]);
        ASSERT_TRUE(prefs->saveGameOnDevice());
        EXPECT_EQ(decipheredSave(), "name : " + names[i] + " : System.String") << "save " << i;
        if (i > 0) {
            const auto copy = test_support::decipherSave(readBytes(secureFile() + ".bak"));
            EXPECT_EQ(copy, "name : " + names[i - 1] + " : System.String") << "save " << i;
        }
    }
}

TEST_F(PrefsFile, DecimalCommaCultureWritesACommaAndReadsItBack) {
    const auto comma = platform::Culture::decimalComma();
    // Built directly because freshPrefs passes the fixture's own culture. Writer and reader both
    // get the comma culture.
    Zenthrop::PlayerPrefs prefs(disk, comma, log);
    prefs.SetFloat("vol", 0.5f);
    prefs.saveGameOnDevice();
    EXPECT_EQ(decipheredSave(), "vol : 0,5 : System.Single");
    Zenthrop::PlayerPrefs reloaded(disk, comma, log);
    reloaded.loadGameFromDevice();
    EXPECT_EQ(reloaded.GetFloat("vol"), 0.5f);
}

TEST_F(PrefsFile, SaveAndLoadWriteTheirLogLines) {
    auto prefs = freshPrefs();
    prefs->saveGameOnDevice();
    prefs->SetInt("ab", 1);
    prefs->saveGameOnDevice();
    prefs->Flush();
    prefs->loadGameFromDevice();
    std::vector<std::string> texts;
    for (const auto& line : log.take()) texts.push_back(line.text);
    // The comparison is exact, so an added, missing or reordered line fails. Two saves and a Flush
    // leave a single "HR File saved!". The 21 is the length of "ab : 1 : System.Int32".
    EXPECT_EQ(texts, (std::vector<std::string>{
                         "Save game on device " + secureFile(),
                         "Save game on device " + secureFile(),
                         "Save game on device 2",
                         "HR File saved!",
                         "Load Game From Device " + secureFile(),
                         "Deserializing Load Data 21",
                     }));
}

TEST_F(PrefsFile, ExtraFieldsAreIgnoredWithAWarningAndUnknownTagsSkipped) {
    // The three entries have 32, 23 and 20 characters, and two separators of 3 bring the total to
    // 81. In UTF-8 the é takes two bytes, so a byte count would give 82.
    writeEnciphered("coins : 3 : System.Int32 : extra ; d : 1.5 : System.Double ; é : 2 : System.Int32");
    auto prefs = freshPrefs();
    EXPECT_TRUE(prefs->loadGameFromDevice());
    EXPECT_EQ(prefs->lastLoad().outcome, LoadOutcome::Loaded);
    EXPECT_EQ(prefs->GetInt("coins"), 3);
    EXPECT_FALSE(prefs->HasKey("d"));
    EXPECT_EQ(prefs->GetInt("é"), 2);
    EXPECT_TRUE(log.contains("PlayerPrefs::Deserialize() parameterContent has 4 elements"));
    EXPECT_TRUE(log.contains("Unsupported type: System.Double"));
    // Counted in characters, not bytes.
    EXPECT_TRUE(log.contains("Deserializing Load Data 81"));
}

TEST_F(PrefsFile, ParsingAcceptsWhatOlderSavesMayHold) {
    // Splitting at " : " leaves " +7 " and "FALSE " with their spare spaces, so the parsers must
    // accept these. For f nothing remains between the two separators, which is an empty text.
    writeEnciphered("a :  +7  : System.Int32 ; b : true : System.Boolean ; c : FALSE  : System.Boolean ; "
                    "d : -1.5E-05 : System.Single ; e : 1E+07 : System.Single ; f :  : System.String");
    auto prefs = freshPrefs();
    ASSERT_TRUE(prefs->loadGameFromDevice());
    EXPECT_EQ(prefs->GetInt("a"), 7);
    EXPECT_TRUE(prefs->GetBool("b"));
    // Passing true makes a lost entry visible: false can then come only from the parsed "FALSE ".
    EXPECT_FALSE(prefs->GetBool("c", true));
    EXPECT_EQ(prefs->GetFloat("d"), -1.5e-5f);
    EXPECT_EQ(prefs->GetFloat("e"), 1e7f);
    EXPECT_EQ(prefs->GetString("f"), "");
}

}  // namespace
