#include <gtest/gtest.h>

#include "PrefsFixture.h"
#include "backends/headless/FaultyFiles.h"

namespace {

using platform::headless::FaultyFiles;
using prefs_test::PrefsFixture;
using Zenthrop::LoadOutcome;

using Fault = FaultyFiles::Fault;

const char* faultName(Fault fault) {
    switch (fault) {
        case Fault::NoPermission: return "no permission";
        case Fault::DiskFull: return "disk full";
        case Fault::Crash: return "crash";
        case Fault::TornWrite: return "torn write";
    }
    return "";
}

class PrefsDurability : public PrefsFixture {
protected:
    // The files as an earlier run left them: a save holding coins = 1, and, when asked, the save
    // before it as the last good copy (with the one before that left as the temporary file, which
    // the next save overwrites), or only the plain file of an older build.
    enum class Start { SaveWithCopyAndSpare, SaveWithCopy, SaveOnly, LegacyOnly };

    void prepare(Start start) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        if (start == Start::LegacyOnly) {
            writeBytes(plainFile(), "coins : 1 : System.Int32 ; name : Zoe : System.String");
            return;
        }
        auto earlier = freshPrefs();
        earlier->SetString("name", "Zoe");
        if (start == Start::SaveWithCopyAndSpare) {
            earlier->SetInt("coins", -1);
            earlier->saveGameOnDevice();
        }
        earlier->SetInt("coins", 0);
        if (start != Start::SaveOnly) earlier->saveGameOnDevice();
        earlier->SetInt("coins", 1);
        earlier->saveGameOnDevice();
    }

    // Loads, changes coins to 2 and saves, with the fault at the given change of that save.
    // Returns whether the save said it succeeded.
    bool saveWithFault(int step, Fault fault, FaultyFiles& files) {
        auto prefs = freshPrefs(files);
        prefs->loadGameFromDevice();
        prefs->SetInt("coins", 2);
        files.failAt(step, fault);
        const bool saved = prefs->saveGameOnDevice();
        if (!files.crashed()) {
            // The app goes on after a failed write, and its next save must still work.
            EXPECT_TRUE(prefs->saveGameOnDevice());
        }
        return saved;
    }

    int changesOfOneSave(Start start) {
        prepare(start);
        FaultyFiles counting(disk);
        auto prefs = freshPrefs(counting);
        prefs->loadGameFromDevice();
        prefs->SetInt("coins", 2);
        const int before = counting.changes();
        EXPECT_TRUE(prefs->saveGameOnDevice());
        return counting.changes() - before;
    }
};

// Whatever step of a save fails or dies, the next start finds a whole save: the old or the new one.
TEST_F(PrefsDurability, AFaultAtAnyStepOfASaveLeavesALoadableSave) {
    for (Start start : {Start::SaveWithCopyAndSpare, Start::SaveWithCopy, Start::SaveOnly, Start::LegacyOnly}) {
        const int steps = changesOfOneSave(start);
        ASSERT_GE(steps, 3);
        for (Fault fault : {Fault::Crash, Fault::TornWrite, Fault::DiskFull, Fault::NoPermission})
            for (int step = 0; step < steps; ++step) {
                SCOPED_TRACE(std::string(faultName(fault)) + " at change " + std::to_string(step) + " from start " +
                             std::to_string(int(start)));
                prepare(start);
                FaultyFiles faulty(disk);
                const bool saved = saveWithFault(step, fault, faulty);

                auto next = freshPrefs();
                next->loadGameFromDevice();
                const LoadOutcome outcome = next->lastLoad().outcome;
                EXPECT_TRUE(outcome == LoadOutcome::Loaded || outcome == LoadOutcome::RecoveredFromBackup ||
                            (start == Start::LegacyOnly && outcome == LoadOutcome::Legacy))
                    << int(outcome);
                EXPECT_TRUE(next->lastLoad().keptAside.empty());
                EXPECT_EQ(next->GetString("name"), "Zoe");
                const int coins = next->GetInt("coins");
                if (faulty.crashed()) {
                    EXPECT_TRUE(coins == 1 || coins == 2) << coins;
                    if (saved) {
                        EXPECT_EQ(coins, 2);
                    }
                } else {
                    EXPECT_EQ(coins, 2);  // the save after the failed one
                }
                // Short of a crash, a temporary file left beside the save is a whole earlier save.
                if (!faulty.crashed() && exists("hr2x.txt.tmp")) {
                    EXPECT_TRUE(test_support::decipherSave(readBytes(path("hr2x.txt.tmp"))).has_value());
                }
            }
    }
}

TEST_F(PrefsDurability, AFailedWriteIsLoggedAndKeepsThePreviousSave) {
    prepare(Start::SaveOnly);
    const std::string before = readBytes(secureFile());
    FaultyFiles faulty(disk);
    auto prefs = freshPrefs(faulty);
    prefs->loadGameFromDevice();
    prefs->SetInt("coins", 2);
    log.take();
    for (Fault fault : {Fault::NoPermission, Fault::DiskFull}) {
        faulty.failAt(0, fault);
        EXPECT_FALSE(prefs->saveGameOnDevice());
        faulty.failAt(0, fault);
        EXPECT_FALSE(prefs->Flush());
    }
    EXPECT_EQ(readBytes(secureFile()), before);
    EXPECT_FALSE(exists("hr2x.txt.tmp"));
    const auto lines = log.take();
    // The file whose open failed: the new copy, written beside the save before it takes its place.
    const std::string failure = "PlayerPrefs::Flush() opening file for writing failed: " + secureFile() + ".tmp";
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[2].level, platform::LogLevel::Error);
    EXPECT_EQ(lines[2].text, failure);
    EXPECT_EQ(lines[3].level, platform::LogLevel::Warning);
    EXPECT_EQ(lines[3].text, failure);
}

// Files that do not load, each as the enciphered save.
struct SaveDamage {
    const char* name;
    std::string file;
};

std::vector<SaveDamage> damagedFiles() {
    const Zenthrop::PrefsCipher cipher(Zenthrop::PlayerPrefs::kBuildKey);
    return {
        {"not Base64", "%%%not base64%%%"},
        {"cut Base64", cipher.Encrypt("coins : 5 : System.Int32").substr(0, 10)},
        {"not whole blocks", "AAAAAAA="},
        {"bad padding", PrefsFixture::fixture("no-padding.hr2x.txt")},
        {"other key", Zenthrop::PrefsCipher("Xy9kLm2Q").Encrypt("coins : 5 : System.Int32 ; a : b : System.String")},
        {"two fields", cipher.Encrypt("coins : 5 ; sound : True : System.Boolean")},
        {"unparsable int", cipher.Encrypt("coins : five : System.Int32")},
        {"int out of range", cipher.Encrypt("coins : 2147483648 : System.Int32")},
        {"unparsable bool", cipher.Encrypt("sound : yes : System.Boolean")},
        {"unparsable float", cipher.Encrypt("vol : 0,5,1 : System.Single")},
        {"duplicate key", cipher.Encrypt("coins : 5 : System.Int32 ; coins : 6 : System.Int32")},
    };
}

TEST_F(PrefsDurability, ADamagedSaveIsKeptAsideAndNeverOverwritten) {
    for (const auto& damage : damagedFiles()) {
        SCOPED_TRACE(damage.name);
        prepare(Start::SaveOnly);
        std::filesystem::remove(path("hr2x.txt.bak"));
        writeBytes(secureFile(), damage.file);
        log.take();

        auto prefs = freshPrefs();
        EXPECT_FALSE(prefs->loadGameFromDevice());
        EXPECT_EQ(prefs->lastLoad().outcome, LoadOutcome::Damaged);
        EXPECT_FALSE(prefs->HasKey("coins"));  // nothing half loaded
        const std::string aside = secureFile() + ".damaged-1";
        EXPECT_EQ(prefs->lastLoad().keptAside, std::vector<std::string>{aside});
        EXPECT_EQ(readBytes(aside), damage.file);
        bool named = false;
        for (const auto& line : log.take())
            named |= line.level == platform::LogLevel::Error && line.text.find(aside) != std::string::npos;
        EXPECT_TRUE(named);

        // The game starts afresh and saves; the damaged file stays as it was.
        prefs->SetInt("coins", 0);
        ASSERT_TRUE(prefs->saveGameOnDevice());
        EXPECT_EQ(readBytes(aside), damage.file);
        auto next = freshPrefs();
        EXPECT_TRUE(next->loadGameFromDevice());
        EXPECT_EQ(next->GetInt("coins"), 0);
    }
}

TEST_F(PrefsDurability, ADamagedSaveFallsBackToItsLastGoodCopy) {
    prepare(Start::SaveWithCopyAndSpare);  // the copy holds coins = 0, the temporary file -1
    writeBytes(path("hr2x.txt.damaged-1"), "an earlier one");
    writeBytes(secureFile(), "%%%");
    auto prefs = freshPrefs();
    EXPECT_TRUE(prefs->loadGameFromDevice());
    EXPECT_EQ(prefs->lastLoad().outcome, LoadOutcome::RecoveredFromBackup);
    EXPECT_EQ(prefs->GetInt("coins"), 0);
    EXPECT_EQ(prefs->GetString("name"), "Zoe");
    EXPECT_EQ(readBytes(path("hr2x.txt.damaged-2")), "%%%");
    EXPECT_EQ(readBytes(path("hr2x.txt.damaged-1")), "an earlier one");

    // The good copy is back in the save's place at once, with no change to save: the next start
    // loads the save itself, and the copy stays as it was.
    const std::string copy = readBytes(path("hr2x.txt.bak"));
    EXPECT_EQ(readBytes(secureFile()), copy);
    auto next = freshPrefs();
    EXPECT_TRUE(next->loadGameFromDevice());
    EXPECT_EQ(next->lastLoad().outcome, LoadOutcome::Loaded);
    EXPECT_EQ(next->GetInt("coins"), 0);
    EXPECT_EQ(readBytes(path("hr2x.txt.bak")), copy);
}

TEST_F(PrefsDurability, WhenTheCopyIsDamagedTooBothAreKeptAside) {
    prepare(Start::SaveWithCopy);
    writeBytes(secureFile(), "%%%");
    writeBytes(path("hr2x.txt.bak"), "&&&");
    auto prefs = freshPrefs();
    EXPECT_FALSE(prefs->loadGameFromDevice());
    EXPECT_EQ(prefs->lastLoad().outcome, LoadOutcome::Damaged);
    EXPECT_EQ(prefs->lastLoad().keptAside.size(), 2u);
    EXPECT_EQ(readBytes(path("hr2x.txt.damaged-1")), "%%%");
    EXPECT_EQ(readBytes(path("hr2x.txt.bak.damaged-1")), "&&&");
}

TEST_F(PrefsDurability, ADamagedLegacyFileIsKeptAsideRatherThanDeletedBySaving) {
    writeBytes(plainFile(), "coins : 3 ; broken");
    auto prefs = freshPrefs();
    EXPECT_FALSE(prefs->loadGameFromDevice());
    EXPECT_EQ(prefs->lastLoad().outcome, LoadOutcome::Damaged);
    prefs->SetInt("coins", 0);
    prefs->saveGameOnDevice();
    EXPECT_EQ(readBytes(path("CHS.txt.damaged-1")), "coins : 3 ; broken");
}

// A damaged save that cannot be moved must not be replaced either.
TEST_F(PrefsDurability, NoSaveReplacesADamagedFileThatCouldNotBeKeptAside) {
    writeBytes(secureFile(), "%%%");
    FaultyFiles faulty(disk);
    auto prefs = freshPrefs(faulty);
    faulty.failAt(0, Fault::NoPermission);
    EXPECT_FALSE(prefs->loadGameFromDevice());
    prefs->SetInt("coins", 0);
    EXPECT_FALSE(prefs->saveGameOnDevice());
    EXPECT_EQ(readBytes(secureFile()), "%%%");
}

}  // namespace
