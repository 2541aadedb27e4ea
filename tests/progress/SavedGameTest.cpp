/*
 * Runs the game headless on a temporary data folder and checks what it reads from its save file at
 * start, what it writes back and what it does when either fails. A test puts a file in the folder,
 * through a separate store or as raw bytes, starts the game, and then looks at game fields, scene
 * objects, the log and the files on disk. The folder is the state that launches share, so a
 * restart shows what really reached the disk. Files must be written before the start that is meant
 * to read them. Parameterised tests cover single stored keys and damaged files, and the rest
 * follow saves through restarts, number formats and failed writes.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "core/Companions.h"
#include "core/GAME.h"
#include "platform/Culture.h"
#include "platform/DiskFiles.h"
#include "engine/Engine.h"
#include "platform/Log.h"
#include "engine/Ui.h"
#include "prefs/PlayerPrefs.h"
#include "progress/SavedGameKeys.h"
#include "runtime/HeadlessGame.h"
#include "support/FileBytes.h"
#include "support/SaveCipher.h"

namespace {

constexpr int64_t kSavedGameNow = 638'700'000'000;  // wall-clock seconds, early 2025
// The value that the key SG must hold, as a 32-bit integer, for a file to count as a save. The
// damaged cases below show that 256790, or the right digits under another type, is refused.
constexpr int kMarker = 256791;
// Names of scene objects that are looked up one by one. Both a first run and a normal load must
// leave them all active, so a renamed object in the scene has to be renamed here too.
const char* const kPackParts[] = {"dogSection", "snackSection", "rireSection", "animalmagicSection", "manCitySection",
                                  "dogSkin", "snackSkin", "animalmagicSkin", "manCitySkin", "manCityTitleButton",
                                  "toggle4"};

// mkdtemp replaces the six X characters in place, so it needs a writable, terminated buffer, which
// data() gives. The pointer it returns points into pattern and is copied into the returned string
// before pattern goes away.
std::string makeDataFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quillory-saved-XXXXXX").string();
    return mkdtemp(pattern.data());
}

using test_support::encipherSave;
using test_support::fileBytes;

// The stream is a temporary, so it is flushed and closed by the end of the statement and the game
// can read the file right after. An existing file is replaced whole, without going through the
// store and so without making a backup.
void writeBytes(const std::string& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

// The game on a data folder that outlives its launches, with the wall clock at a fixed time.
class SavedGameTest : public ::testing::Test {
protected:
    SavedGameTest() : app(options(dir)) {}
    // Takes away everything a test left beside the save as well: backups, files kept aside and
    // blocked temporary names.
    ~SavedGameTest() override { std::filesystem::remove_all(dir); }

    // Static, because the constructor calls it before app exists. Tests that launch further games
    // start from the same options and change what they need.
    static runtime::HeadlessGame::Options options(const std::string& folder) {
        runtime::HeadlessGame::Options o;
        o.dataDir = folder;
        o.clockSeconds = kSavedGameNow;
        return o;
    }

    // A save file written by the store, as a previous run of the game would leave it.
    void writeSave(const std::function<void(Zenthrop::PlayerPrefs&)>& fill, bool withMarker = true) {
        // This store is new and does not load the file already there, so the result holds the
        // marker and whatever fill puts in, with nothing merged from an earlier call. Its log is
        // separate too, which keeps its lines out of what the tests search in the app's log.
        platform::DiskFiles files(dir);
        platform::RecordingLog log;
        Zenthrop::PlayerPrefs prefs(files, culture, log);
        if (withMarker) prefs.SetInt("SG", kMarker);
        fill(prefs);
        // A failed assertion here ends writeSave alone; the calling test is marked as failed but
        // runs on.
        ASSERT_TRUE(prefs.saveGameOnDevice());
    }

    std::string path(const std::string& name) const { return dir + "/" + name; }
    bool exists(const std::string& name) const { return std::filesystem::exists(path(name)); }
    std::string saveFile() const { return path("hr2x.txt"); }

    GAME& game() { return app.game(); }
    bool shown(const std::string& name) { return app.engine().scene.find(name)->activeSelf(); }
    // Looks at error lines alone, so the same words logged at a lower level do not satisfy a test.
    // The part may stand anywhere in the line.
    bool loggedError(const std::string& part) {
        for (const auto& line : app.log().lines())
            if (line.level == platform::LogLevel::Error && line.text.find(part) != std::string::npos) return true;
        return false;
    }

    // The stock of a new player: 7 tries, 30 coins and 3 hints, with the refill clock set to the
    // moment of the start. The damaged saves below use other numbers, 55 coins and 3 tries, so the
    // two outcomes cannot be mixed up.
    void expectFirstRunState() {
        EXPECT_TRUE(shown("pp"));
        EXPECT_FALSE(shown("mainMenu"));
        EXPECT_TRUE(game().menumusic->isPlaying());
        EXPECT_EQ(game().totalAttempts, 7);
        EXPECT_EQ(game().startGameTime, kSavedGameNow);
        EXPECT_EQ(game().coins, 30);
        EXPECT_EQ(game().totalHints, 3);
        EXPECT_TRUE(game().soundOn);
        EXPECT_TRUE(game().share);
        EXPECT_EQ(game().themeNum, 0);
    }

    platform::Culture culture = platform::Culture::invariant();
    // Must stay above app: members are initialised in the order of declaration, and the
    // constructor hands dir to app's options.
    std::string dir = makeDataFolder();
    runtime::HeadlessGame app;
};

TEST_F(SavedGameTest, FirstRunShowsThePrivacyNoticeWithFullStockAndWritesNothingUntilTheFirstSave) {
    app.start();
    app.frame(60);
    expectFirstRunState();
    for (const char* part : kPackParts) EXPECT_TRUE(shown(part)) << part;
    EXPECT_FALSE(shown("manCityButtonOnThumbnails"));
    EXPECT_FALSE(shown("aboutText2"));
    EXPECT_EQ(game().manCityScroll->sizeDelta.y, 1200);
    EXPECT_GT(game().shopRectTransformRoot->layoutRebuilds, 0);
    EXPECT_TRUE(game().shopScrollRect->enabled);
    // The key is already in the store in memory while the next line finds no file, so the start
    // changes the store without writing it out.
    EXPECT_TRUE(app.prefs().GetBool("wn"));
    EXPECT_FALSE(exists("hr2x.txt"));

    game().saveGame();
    EXPECT_TRUE(exists("hr2x.txt"));
    // The notice was not accepted before the save, so this start shows two things at once: the
    // menu, because a save exists, and the notice, because its acceptance is still stored as
    // false.
    app.restart();
    EXPECT_TRUE(shown("mainMenu")) << "a saved game is no first run";
    EXPECT_TRUE(shown("pp")) << "the notice is still to be accepted";
    EXPECT_EQ(game().totalAttempts, 7);
}

// A file that only other writers touched before any save (no save marker, none of a save's keys)
// holds no game: the player starts as a new one, and the file is not taken for a damaged save.
TEST_F(SavedGameTest, FileOfOtherWritersAloneIsANewGame) {
    // The false leaves out the SG marker. Neither of these two keys counts as progress, which
    // separates this file from the damaged case that has fidop beside ser2 and is kept aside.
    writeSave([](Zenthrop::PlayerPrefs& p) { p.SetInt("fidop", 1), p.SetBool("tuttriesdone", true); }, false);
    app.start();
    expectFirstRunState();
    EXPECT_TRUE(shown("dogSection"));
    EXPECT_TRUE(app.prefs().GetBool("wn"));
    EXPECT_EQ(app.prefs().GetInt("fidop"), 1) << "the other writers' keys stay";
    EXPECT_FALSE(exists("hr2x.txt.damaged-1"));
}

// One stored key and its effect. The name becomes part of the test's name, so it must be unique
// and made of letters, digits and underscores. The function stored edits the save before it is
// written, and expect runs after the start.
struct LoadCase {
    const char* name;
    std::function<void(Zenthrop::PlayerPrefs&)> stored;
    std::function<void(GAME&, runtime::HeadlessGame&)> expect;
};

class SavedGameLoadTest : public SavedGameTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(SavedGameLoadTest, AppliesTheStoredValueWithItsAdjustment) {
    // The base values are ones the load leaves as they are: 60 is above the cost floor, 6 is an
    // accepted count and the time is not zero. A case then overwrites or deletes just the key it
    // is about, so it has to run after them.
    writeSave([](Zenthrop::PlayerPrefs& p) {
        p.SetInt("ooac", 60), p.SetInt("rucount", 6), p.SetLong("time", kSavedGameNow - 100), p.SetBool("PP", true);
        GetParam().stored(p);
    });
    app.start();
    GetParam().expect(game(), app);
}

// The cases sit on both sides of each limit. A cost of 29 is raised to 30 while 31 stays; a count
// of 0 or 2 becomes 3 while 6 stays; a refill time that is zero or absent becomes the time of the
// start. Moving a limit in the load means moving the pair around it here.
INSTANTIATE_TEST_SUITE_P(
    Keys, SavedGameLoadTest,
    ::testing::Values(
        LoadCase{"OutOfTriesCostBelowFloor", [](auto& p) { p.SetInt("ooac", 10); },
                 [](GAME& g, auto&) { EXPECT_EQ(g.outOfAttemptsCost, 30); }},
        LoadCase{"OutOfTriesCostJustBelowFloor", [](auto& p) { p.SetInt("ooac", 29); },
                 [](GAME& g, auto&) { EXPECT_EQ(g.outOfAttemptsCost, 30); }},
        LoadCase{"OutOfTriesCostAbsent", [](auto& p) { p.DeleteKey("ooac"); },
                 [](GAME& g, auto&) { EXPECT_EQ(g.outOfAttemptsCost, 30); }},
        LoadCase{"OutOfTriesCostKept", [](auto& p) { p.SetInt("ooac", 31); },
                 [](GAME& g, auto&) { EXPECT_EQ(g.outOfAttemptsCost, 31); }},
        LoadCase{"RateUsCountZero", [](auto& p) { p.SetInt("rucount", 0); },
                 [](GAME& g, auto&) { EXPECT_EQ(g.showRateUsCount, 3); }},
        LoadCase{"RateUsCountTwo", [](auto& p) { p.SetInt("rucount", 2); },
                 [](GAME& g, auto&) { EXPECT_EQ(g.showRateUsCount, 3); }},
        LoadCase{"RateUsCountKept", [](auto& p) { p.SetInt("rucount", 6); },
                 [](GAME& g, auto&) { EXPECT_EQ(g.showRateUsCount, 6); }},
        LoadCase{"RefillClockZero", [](auto& p) { p.SetLong("time", 0); },
                 [](GAME& g, auto&) { EXPECT_EQ(g.startGameTime, kSavedGameNow); }},
        LoadCase{"RefillClockAbsent", [](auto& p) { p.DeleteKey("time"); },
                 [](GAME& g, auto&) { EXPECT_EQ(g.startGameTime, kSavedGameNow); }},
        LoadCase{"RefillClockKept", [](auto& p) { p.SetLong("time", kSavedGameNow - 100); },
                 [](GAME& g, auto&) { EXPECT_EQ(g.startGameTime, kSavedGameNow - 100); }},
        LoadCase{"FreeCoinAdvertsUsedUp", [](auto& p) { p.SetInt("adcnt", 7); },
                 [](GAME& g, auto&) {
                     // The limit lies between this case and the next: with 7 adverts counted both
                     // buttons are hidden, with 6 both are still there.
                     EXPECT_EQ(g.ads->adCount, 7);
                     EXPECT_FALSE(isShown(g.freeCoinsButtons[0]));
                     EXPECT_FALSE(isShown(g.freeCoinsButtons[1]));
                 }},
        LoadCase{"FreeCoinAdvertsLeft", [](auto& p) { p.SetInt("adcnt", 6); },
                 [](GAME& g, auto&) {
                     EXPECT_EQ(g.ads->adCount, 6);
                     EXPECT_TRUE(isShown(g.freeCoinsButtons[0]));
                     EXPECT_TRUE(isShown(g.freeCoinsButtons[1]));
                 }},
        LoadCase{"PrivacyNotAccepted", [](auto& p) { p.SetBool("PP", false); },
                 [](GAME& g, auto&) {
                     EXPECT_FALSE(g.ppread);
                     EXPECT_TRUE(isShown(g.pp));
                     // This is what differs from a first run, where the same notice appears but
                     // the menu is hidden.
                     EXPECT_TRUE(isShown(g.mainMenu));
                 }},
        LoadCase{"SoundOffStopsTheMenuMusicAndSetsTheSwitch", [](auto& p) { p.SetBool("sound", false); },
                 [](GAME& g, auto&) {
                     EXPECT_FALSE(g.soundOn);
                     EXPECT_FALSE(g.soundToggle->isOn);
                     EXPECT_FALSE(g.menumusic->isPlaying());
                     EXPECT_FALSE(g.vibrationOn) << "an absent key reads as off";
                     EXPECT_FALSE(g.vibrationToggle->isOn);
                 }},
        LoadCase{"ThemeFromItsOwnKey", [](auto& p) { p.SetInt("currentSkin", 7); },
                 [](GAME& g, auto&) { EXPECT_EQ(g.themeNum, 7); }},
        LoadCase{"DoneMarksOfThePictureList", [](auto& p) { p.SetInt("dn3", 1), p.SetInt("dn64", 1); },
                 [](GAME& g, auto&) {
                     // The number in the key is the index in the list: dn3 fills done[3] and shows
                     // imagesDone[3]. Index 4 has no key and its mark stays hidden.
                     EXPECT_EQ(g.done[3], 1);
                     EXPECT_EQ(g.done[64], 1);
                     EXPECT_TRUE(isShown(g.imagesDone[3]));
                     EXPECT_TRUE(isShown(g.imagesDone[64]));
                     EXPECT_FALSE(isShown(g.imagesDone[4]));
                 }},
        LoadCase{"CoinLocksOfPicturesNeverSurvive", [](auto& p) { p.SetInt("ul5", 10), p.SetInt("ul30", -1); },
                 [](GAME& g, auto&) {
                     // The save holds 10 for picture 5 and -1 for picture 30, yet all locks read 0
                     // after the start, whatever the sign of the stored value.
                     for (int lock : g.unlocked) EXPECT_EQ(lock, 0);
                 }},
        // The scene locks every section but the first.
        LoadCase{"SectionLockAbsentKeepsTheScenes", [](auto&) {},
                 [](GAME& g, auto&) {
                     EXPECT_EQ(g.sectionsLocked[0], 0);
                     EXPECT_EQ(g.sectionsLocked[2], 1);
                     EXPECT_EQ(g.sectionsReady[2], 0);
                 }},
        LoadCase{"SectionLockNegativeKeepsTheScenes", [](auto& p) { p.SetInt("sul2", -1), p.SetInt("sul0", -5); },
                 [](GAME& g, auto&) {
                     // A negative lock counts as no value. Sections 0 and 2 have opposite states
                     // in the scene, so keeping both shows that neither was forced to a fixed
                     // number.
                     EXPECT_EQ(g.sectionsLocked[0], 0);
                     EXPECT_EQ(g.sectionsLocked[2], 1);
                 }},
        LoadCase{"SectionLockStored", [](auto& p) { p.SetInt("sul2", 0), p.SetInt("sul0", 1), p.SetInt("ser2", 1); },
                 [](GAME& g, auto&) {
                     // Zero is a real value here, unlike a negative one: sul2 at 0 opens a section
                     // the scene locks, and sul0 at 1 locks the one it leaves open.
                     EXPECT_EQ(g.sectionsLocked[0], 1);
                     EXPECT_EQ(g.sectionsLocked[2], 0);
                     EXPECT_EQ(g.sectionsReady[2], 1);
                 }},
        LoadCase{"ExtraPacksShown", [](auto&) {},
                 [](GAME& g, runtime::HeadlessGame& app) {
                     for (const char* part : kPackParts) EXPECT_TRUE(app.engine().scene.find(part)->activeSelf()) << part;
                     EXPECT_FALSE(isShown(g.manCityButtonOnThumbnails));
                     EXPECT_FALSE(isShown(g.aboutText2));
                     EXPECT_TRUE(app.log().contains("Loading game normally"));
                 }}),
    [](const auto& test) { return std::string(test.param.name); });

// A save file that does not load is kept aside untouched; the game goes on from its last good copy,
// or as a new player when there is none.
struct DamagedCase {
    const char* name;
    // A function rather than a string, so the file is enciphered when a test asks for it and not
    // while the table is being set up.
    std::function<std::string()> bytes;
};

// Gives valid Base64 whose deciphered end is not valid padding. The 26 characters used below are
// padded to 32 bytes, which encode to 44 characters; the first 32 of those decode to 24 bytes,
// ending in the t of Int32. The plain text must have at least 24 characters, because a shorter one
// fits in 32 characters of Base64 and would come back uncut.
std::string cutLastBlock(const std::string& plain) {
    // Whole blocks of Base64 text stand for whole blocks of bytes: dropping the last 12 characters of
    // 32 bytes leaves 24, whose last byte is text, not padding.
    const std::string whole = encipherSave(plain);
    return whole.substr(0, 32);
}

// The cases fail at successive stages: decoding, deciphering, splitting into entries, reading a
// value and, last, accepting the marker. In the final case fidop alone would pass for a new game;
// it is ser2, a save's key with an index at its end, that makes the file lost progress.
const DamagedCase kDamaged[] = {
    {"NotBase64", [] { return std::string("@@ this is no Base64 @@"); }},
    {"BadPadding", [] { return cutLastBlock("SG : 256791 : System.Int32"); }},
    {"BrokenEntry", [] { return encipherSave("SG : 256791 : System.Int32 ; dt : 77"); }},
    {"DuplicateKey", [] { return encipherSave("SG : 256791 : System.Int32 ; dt : 5 : System.Int32 ; dt : 6 : System.Int32"); }},
    {"UnparsableValue", [] { return encipherSave("SG : 256791 : System.Int32 ; dt : lots : System.Int32"); }},
    // An edited marker: the file parses, but the game cannot take it as its save.
    {"MarkerAsLong", [] { return encipherSave("SG : 256791 : System.Int64 ; dt : 9 : System.Int32 ; dn0 : 1 : System.Int32"); }},
    {"MarkerAsText", [] { return encipherSave("SG : 256791 : System.String ; dt : 9 : System.Int32"); }},
    {"MarkerAsBool", [] { return encipherSave("SG : True : System.Boolean ; dt : 9 : System.Int32"); }},
    {"MarkerOfAnotherValue", [] { return encipherSave("SG : 256790 : System.Int32 ; dt : 9 : System.Int32"); }},
    // A save's keys without its marker: progress that must not be taken for a new game.
    {"MarkerMissingFromProgress", [] { return encipherSave("dt : 9 : System.Int32 ; dn0 : 1 : System.Int32"); }},
    {"MarkerMissingFromIndexedKeys", [] { return encipherSave("fidop : 1 : System.Int32 ; ser2 : 1 : System.Int32"); }},
};

class DamagedSaveTest : public SavedGameTest, public ::testing::WithParamInterface<std::tuple<DamagedCase, bool>> {};

TEST_P(DamagedSaveTest, IsKeptAsideAndTheGameGoesOn) {
    // The second parameter decides whether a backup exists, and with it both the log line and the
    // state expected after the start.
    const auto& [damage, withGoodCopy] = GetParam();
    auto good = [](Zenthrop::PlayerPrefs& p) { p.SetInt("dt", 55), p.SetInt("ta", 3), p.SetBool("PP", true); };
    writeSave(good);
    if (withGoodCopy) writeSave(good);  // the second save keeps the first as the last good copy
    const std::string damaged = damage.bytes();
    // Overwrites the save directly, so a backup made by the second writeSave stays as it was. With
    // a single writeSave there is none to fall back on.
    writeBytes(saveFile(), damaged);
    const std::string goodCopy = fileBytes(saveFile() + ".bak");

    app.start();
    EXPECT_EQ(fileBytes(saveFile() + ".damaged-1"), damaged);
    EXPECT_TRUE(loggedError("Saved game damaged, kept as " + saveFile() + ".damaged-1; " +
                            (withGoodCopy ? "going on from its last good copy" : "no good copy left")));
    if (withGoodCopy) {
        EXPECT_EQ(game().coins, 55);
        EXPECT_EQ(game().totalAttempts, 3);
        EXPECT_FALSE(shown("pp"));
    } else {
        expectFirstRunState();
    }

    // The next save writes a new file beside the kept one and leaves the last good copy alone; the
    // next start reads the new file.
    game().coins = 41;
    // The backup is compared afterwards because an ordinary save turns the previous file into the
    // backup; after a damaged start that must not replace the good copy.
    game().saveGame();
    EXPECT_EQ(fileBytes(saveFile() + ".damaged-1"), damaged);
    EXPECT_EQ(fileBytes(saveFile() + ".bak"), goodCopy);
    app.restart();
    EXPECT_EQ(game().coins, 41);
    // A second file aside would mean that the new save was itself refused at the restart.
    EXPECT_FALSE(exists("hr2x.txt.damaged-2"));
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedSaveTest, ::testing::Combine(::testing::ValuesIn(kDamaged), ::testing::Bool()),
                         [](const auto& test) {
                             // Joins both parameters, as in NotBase64WithGoodCopy. Without the
                             // suffix the two runs of a case would share a name, which GoogleTest
                             // does not allow.
                             return std::string(std::get<0>(test.param).name) +
                                    (std::get<1>(test.param) ? "WithGoodCopy" : "WithoutCopy");
                         });

// Identity of a file on the disk: a rewrite replaces it with a new one.
struct FileStamp {
    // Both zeros together stand for a file that is not there, as stampOf returns them when stat
    // fails.
    ino_t inode = 0;
    int64_t modified = 0;
    bool operator==(const FileStamp&) const = default;
};

FileStamp stampOf(const std::string& file) {
    struct stat s {};
    if (::stat(file.c_str(), &s) != 0) return {};
    // Seconds are widened to 64 bits before they are multiplied into nanoseconds. Present-day
    // times come to about 1.7e18, well within the range of int64_t.
    return {s.st_ino, int64_t(s.st_mtim.tv_sec) * 1'000'000'000 + s.st_mtim.tv_nsec};
}

// Putting the fields into a store that already holds them is no change, so a save then touches no
// file; one changed field rewrites it.
TEST_F(SavedGameTest, PuttingUnchangedFieldsLeavesTheSaveFileAlone) {
    app.start();
    game().coins = 12;
    game().saveGame();
    game().saveGame();  // leaves a last good copy too

    platform::DiskFiles files(dir);
    platform::RecordingLog log;
    // A second store filled from the disk, so the fields are compared with what was really written
    // and not with what the running game still holds in memory.
    Zenthrop::PlayerPrefs reread(files, culture, log);
    ASSERT_TRUE(reread.loadGameFromDevice());
    const FileStamp save = stampOf(saveFile()), copy = stampOf(saveFile() + ".bak");
    // Two missing files would have equal stamps, and the comparisons below would then pass without
    // proving anything.
    ASSERT_NE(save, FileStamp{});
    ASSERT_NE(copy, FileStamp{});

    saved_game::putFields(game(), reread);
    ASSERT_TRUE(reread.saveGameOnDevice());
    EXPECT_EQ(stampOf(saveFile()), save);
    EXPECT_EQ(stampOf(saveFile() + ".bak"), copy);

    game().coins = 13;
    saved_game::putFields(game(), reread);
    ASSERT_TRUE(reread.saveGameOnDevice());
    EXPECT_NE(stampOf(saveFile()), save);
    EXPECT_EQ(reread.GetInt("dt"), 13);
}

// A saved field found under another kind reads as 0; the next save writes it with its own kind.
TEST_F(SavedGameTest, ASaveRewritesAFieldStoredAsAnotherKind) {
    // The values are already zero or false and just their kinds are wrong. A save that compared
    // values without kinds would see no change and leave the wrong kinds in place.
    writeSave([](Zenthrop::PlayerPrefs& p) { p.SetLong("dt", 0), p.SetInt("PP", 0), p.SetBool("dn3", false); });
    app.start();
    // Zero instead of the 30 coins of a new player shows that the file was taken as a save despite
    // the wrong kind.
    ASSERT_EQ(game().coins, 0);
    game().saveGame();
    EXPECT_EQ(app.prefs().Peek("dt"), Zenthrop::PrefValue(int32_t(0)));
    EXPECT_EQ(app.prefs().Peek("PP"), Zenthrop::PrefValue(false));
    EXPECT_EQ(app.prefs().Peek("dn3"), Zenthrop::PrefValue(int32_t(0)));

    // Empties the log first, since the start above read the fields under their wrong kinds; from
    // here on just the restart's lines are checked.
    app.log().take();
    app.restart();
    for (const auto& line : app.log().take())
        EXPECT_EQ(line.text.find(" holds "), std::string::npos) << "a field read with a type error: " << line.text;
}

TEST_F(SavedGameTest, RestartKeepsEverySavedField) {
    app.start();
    GAME& g = game();
    // Many of these values differ from a new player's, such as 123 coins against 30 and 2 tries
    // against 7, so a field left out of the save shows up. Those that the load adjusts stay inside
    // their limits: a cost of 60, a count of 6 and a non-zero time.
    g.ppread = true;
    g.vibrationOn = false;
    g.soundOn = false;
    g.share = false;
    g.coins = 123;
    g.totalHints = 9;
    g.currentPlayingLevel = 4;
    g.totalAttempts = 2;
    g.attempts = 5;
    g.totalToFind = 8;
    g.found = 3;
    g.startGameTime = kSavedGameNow - 1234;
    g.orderedImage = 17;
    g.outOfAttemptsCost = 60;
    g.totalImagesCompleted = 2;
    g.outOfHintsVideoCount = 1;
    g.rateUsShown = true;
    g.rateUsLevelCount = 1;
    g.ads->adCount = 3;
    g.showRateUsCount = 6;
    // Completions and section states that no section rule acts on at start.
    g.done[0] = g.done[5] = g.done[64] = 1;
    const std::vector<int> done = g.done;
    // The scene locks every section but the first, so sections 0, 1, 3 and 6 differ from it here
    // and can have come from the file alone.
    const std::vector<int> locked{1, 0, 1, 0, 1, 1, 0}, ready{1, 0, 1, 0, 0, 0, 1};
    g.sectionsLocked = locked;
    g.sectionsReady = ready;
    g.unlocked[9] = 10;
    g.buySkinPack(6);  // the dog pack's theme, chosen in the shop
    g.saveGame();

    app.restart();
    // The game is fetched again after the restart, and the lists are compared with copies taken
    // before the save.
    const GAME& after = game();
    EXPECT_TRUE(after.ppread);
    EXPECT_FALSE(after.vibrationOn);
    EXPECT_FALSE(after.soundOn);
    EXPECT_FALSE(after.share);
    EXPECT_EQ(after.coins, 123);
    EXPECT_EQ(after.totalHints, 9);
    EXPECT_EQ(after.currentPlayingLevel, 4);
    EXPECT_EQ(after.totalAttempts, 2);
    EXPECT_EQ(after.attempts, 5);
    EXPECT_EQ(after.totalToFind, 8);
    EXPECT_EQ(after.found, 3);
    EXPECT_EQ(after.startGameTime, kSavedGameNow - 1234);
    EXPECT_EQ(after.orderedImage, 17);
    EXPECT_EQ(after.outOfAttemptsCost, 60);
    EXPECT_EQ(after.totalImagesCompleted, 2);
    EXPECT_EQ(after.outOfHintsVideoCount, 1);
    EXPECT_TRUE(after.rateUsShown);
    EXPECT_EQ(after.rateUsLevelCount, 1);
    EXPECT_EQ(after.ads->adCount, 3);
    EXPECT_EQ(after.showRateUsCount, 6);
    EXPECT_EQ(after.done, done);
    EXPECT_EQ(after.sectionsLocked, locked);
    EXPECT_EQ(after.sectionsReady, ready);
    EXPECT_EQ(after.unlocked[9], 0) << "coin locks of pictures last one run";
    EXPECT_EQ(after.themeNum, 6) << "setting up the packs leaves the chosen theme";
    EXPECT_TRUE(isShown(after.magGlassInGame2));
}

// The tries flow saves by itself: a wrong tap survives the app being killed.
TEST_F(SavedGameTest, WrongTapIsKeptWhenTheAppIsKilled) {
    app.start();
    setShown(game().pp, false);
    game().ppread = true;
    // This takes the position in the list, while playImage takes the picture's own index, which
    // imageOrder gives for that position. Both calls must speak of the same picture.
    game().setOrderedImage(1);
    game().playImage(game().imageOrder[1]);
    app.wait(0.6f);
    setShown(game().findWhatPopup, false);
    app.wait(0.3f);
    // A corner of the picture where nothing hides.
    app.tap(20, 20);
    app.wait(0.2f);
    ASSERT_EQ(game().totalAttempts, 6);
    const int64_t refillClock = game().startGameTime;
    ASSERT_GT(refillClock, kSavedGameNow) << "the first try spent restarts the refill clock";

    // The test does not call saveGame at any point, so the lower count and the new refill time can
    // have reached the disk only through the tap's own save.
    app.restart();
    EXPECT_EQ(game().totalAttempts, 6);
    EXPECT_EQ(game().startGameTime, refillClock);
}

// Found objects are kept as decimal numbers in the device's number format; a player who switches the
// device to a language that writes them otherwise keeps the game.
TEST_F(SavedGameTest, ASaveOutlivesAChangeOfTheDevicesNumberFormat) {
    // Both directions are tried, because a reader that accepts just one of the two separators
    // would pass one of them.
    for (const auto& [before, after] : {std::pair{platform::Culture::decimalComma(), platform::Culture::invariant()},
                                        std::pair{platform::Culture::invariant(), platform::Culture::decimalComma()}}) {
        SCOPED_TRACE(std::string("written with '") + before.decimalSeparator() + "'");
        // Both rounds use the same folder, so the second must not find the save of the first.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        auto o = options(dir);
        o.culture = before;
        {
            // The block ends this game before the second one starts, so the progress passes
            // between them through the folder alone.
            runtime::HeadlessGame first(o);
            first.start();
            setShown(first.game().pp, false);
            first.game().ppread = true;
            first.game().setOrderedImage(1);
            first.game().playImage(first.game().imageOrder[1]);
            first.wait(0.6f);
            first.engine().scene.find("findPlayButton")->get<platform::Button>()->click();
            first.wait(0.3f);
            const platform::Vec3 object = first.engine().scene.findWithTag("Solution").front()->position();
            first.tapWorld(object.x, object.y);
            first.wait(4.0f);
            ASSERT_EQ(first.game().found, 1);
            // Makes sure the save holds a position, which is written as a decimal number. Without
            // one, the change of format would not be tested at all.
            ASSERT_TRUE(first.prefs().HasKey("solvx1") || first.prefs().HasKey("solvx0"));
            first.game().coins = 77;
            first.game().saveGame();
        }
        o.culture = after;
        runtime::HeadlessGame second(o);
        second.start();
        EXPECT_EQ(second.game().coins, 77);
        EXPECT_TRUE(second.game().ppread) << "the save is applied, not taken for a damaged one";
        // The coins could also have come from a backup, so the outcome is checked too: the main
        // file itself was loaded.
        EXPECT_EQ(second.prefs().lastLoad().outcome, Zenthrop::LoadOutcome::Loaded);
    }
}

TEST_F(SavedGameTest, FailedWriteIsLoggedAndKeepsThePreviousSave) {
    app.start();
    game().coins = 20;
    game().saveGame();
    const std::string previous = fileBytes(saveFile());
    // The temporary file of the next write cannot be made.
    std::filesystem::create_directory(saveFile() + ".tmp");

    game().coins = 90;
    app.log().take();
    game().saveGame();
    bool failureLogged = false;
    for (const auto& line : app.log().take()) {
        EXPECT_NE(line.text, "save game") << "a failed write is not reported as a save";
        // A result of 0 from find means that the line begins with these words, not just that it
        // contains them.
        failureLogged |= line.level == platform::LogLevel::Error && line.text.find("save game failed") == 0;
    }
    EXPECT_TRUE(failureLogged);
    EXPECT_EQ(fileBytes(saveFile()), previous);

    // Clears the way again before the restart. The 90 coins lived in memory alone, so the older 20
    // must come back.
    std::filesystem::remove(saveFile() + ".tmp");
    app.restart();
    EXPECT_EQ(game().coins, 20);
}

// A save that fails shows the player a notice, which stays through play until a save succeeds; the
// log names the file that could not be written.
TEST_F(SavedGameTest, AFailedSaveShowsANoticeUntilASaveSucceeds) {
    app.start();
    // A save that works comes first, so the notice is seen hidden before any failure, and a later
    // one can be put down to the blocked file.
    game().saveGame();
    app.frame();
    platform::GameObject* notice = app.engine().scene.find("saveFailedNotice");
    ASSERT_NE(notice, nullptr);
    EXPECT_FALSE(notice->activeInHierarchy());

    // A folder under the temporary name cannot be opened as a file for writing. This makes the
    // write fail without filling the disk or changing permissions.
    std::filesystem::create_directory(saveFile() + ".tmp");  // the next write cannot make its file
    app.log().take();
    game().soundToggle->set(false);  // the sound switch saves, as the player flips it
    app.frame(30);
    EXPECT_TRUE(notice->activeInHierarchy());
    EXPECT_EQ(app.engine().scene.find("saveFailedWords")->get<platform::Text>()->text,
              "Progress cannot be saved: the disk is full or read-only");
    EXPECT_TRUE(app.log().contains("PlayerPrefs::Flush() opening file for writing failed: " + saveFile() + ".tmp"));
    // A second failure through another switch: the notice must neither vanish nor depend on which
    // change caused the save.
    game().vibrationToggle->set(false);  // still failing
    app.frame(30);
    EXPECT_TRUE(notice->activeInHierarchy());

    std::filesystem::remove(saveFile() + ".tmp");
    // Flips the switch back, so there is a change to save now that the path is free. The sound
    // setting is not touched again, and the restart below shows that this save carried it along.
    game().vibrationToggle->set(true);
    app.frame();
    EXPECT_FALSE(notice->activeInHierarchy()) << "the next save that succeeds takes the notice away";
    app.restart();
    EXPECT_FALSE(game().soundOn) << "the change the failed save could not keep was kept by the next";
}

}  // namespace
