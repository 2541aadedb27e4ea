/*
 * Runs small command scripts against the game and checks what comes back: some tests go through
 * runScript, which yields an exit code, error text and parsed JSON lines, the others start the
 * built program through a shell and read its raw output. Results are matched by position, so a
 * command that prints, added to or moved within a script, shifts the indexes checked after it. The
 * exit code is asserted before any line is indexed, since a failed script may have printed fewer
 * lines. The last test also needs a built content folder and is compiled only when one is defined.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdlib.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/ScriptDriver.h"
#include "support/ScriptRun.h"

namespace {

// The shell joins error output to normal output, so the returned text holds both. The exit code
// comes from pclose, which waits for the program to end, so code is set only after all output is
// read.
std::string runBinary(const std::string& args, int& code) {
    std::string out;
    FILE* p = popen((std::string(QUILLORY_BINARY) + " " + args + " 2>&1").c_str(), "r");
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, p)) out.append(buffer, n);
    code = WEXITSTATUS(pclose(p));
    return out;
}

}  // namespace

TEST(ScriptDriver, RunsEveryCommandAndPrintsOneJsonObjectALine) {
    const ScriptRun r = runScript(R"(# every command of the driver once
clock 63900000000
clock +60
start
frame 2
frame 3 0.02
wait 0.1
show mainMenu
press playButton
call GAME.setOrderedImage 6
call GAME.playImage 6
wait 0.6
get orderedImage problemNum gameOver camera.size shown:gameUI fade.fadeValue text:foundText pref:tuttriesdone
press findPlayButton
wait 0.3
pinch 667 375 100 300
down 700 400
move 650 400
frame
up
tap 10 10
tapworld 0 0
hide findInfoButton
show findInfoButton
pause
resume
ads nofill
ads earn
show settingsPopup
press soundToggle
get soundOn
solutions
events
log
restart
get gameOver pref:ta
)");
    ASSERT_EQ(r.code, 0) << r.errors;
    ASSERT_GE(r.lines.size(), 3u);
    const auto& state = r.lines[0];
    EXPECT_EQ(state["orderedImage"], 6);
    EXPECT_EQ(state["problemNum"], 6);
    EXPECT_EQ(state["gameOver"], false);
    EXPECT_TRUE(state["camera.size"].is_number());
    EXPECT_EQ(state["shown:gameUI"], true);
    EXPECT_TRUE(state["text:foundText"].is_string());
    EXPECT_TRUE(state["pref:tuttriesdone"].is_null());

    int solutions = 0, logs = 0;
    for (const auto& l : r.lines) {
        // Each bool adds 0 or 1. A line counts as a solution only when it has both keys, which
        // keeps other printed objects out of the sum.
        solutions += l.contains("found") && l.contains("x");
        logs += l.contains("log");
    }
    EXPECT_EQ(solutions, 7);
    EXPECT_GT(logs, 0);
    // The script ends with a get, so the last line shows the state after restart.
    EXPECT_EQ(r.lines.back()["gameOver"], true);
    EXPECT_TRUE(r.lines.back()["pref:ta"].is_number()) << "a stored number prints as a number";
    bool soundSwitchedOff = false;
    // The contains test must come first: indexing a const JSON object by a key it lacks is
    // undefined.
    for (const auto& l : r.lines) soundSwitchedOff = soundSwitchedOff || (l.contains("soundOn") && l["soundOn"] == false);
    EXPECT_TRUE(soundSwitchedOff) << "pressing the sound switch flips it";
}

TEST(ScriptDriver, ABadLineStopsTheScriptNamingIt) {
    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"start\njump 3\n", "line 2: unknown command 'jump'"},
        {"start\nframe x\n", "line 2: frame count 'x' is not a whole number"},
        {"frame\n", "line 1: the game is not started"},
        {"start\ncall GAME.playImage four\n", "line 2: GAME.playImage: 'four' is not a whole number"},
        {"start\ncall GAME.noSuchThing\n", "line 2: unknown operation 'GAME.noSuchThing'"},
        {"start\nget noSuchField\n", "line 2: GAME has no field 'noSuchField'"},
        {"start\npress nowhere\n", "line 2: no object named 'nowhere'"},
        {"start\nads maybe\n", "line 2: ads: unknown outcome 'maybe'"},
    };
    for (const Case& c : cases) {
        const ScriptRun r = runScript(c.script);
        EXPECT_EQ(r.code, 2) << c.script;
        EXPECT_NE(r.errors.find(c.message), std::string::npos) << r.errors;
    }
}

TEST(ScriptDriver, AnIndexOutOfRangeIsLoggedAndChangesNothing) {
    const ScriptRun r = runScript("start\ncall GAME.playImage 99\nget imageToPlay\nlog\n");
    ASSERT_EQ(r.code, 0) << r.errors;
    EXPECT_EQ(r.lines[0]["imageToPlay"], 0);
    // Lines without a level fall back to an empty string and fail the first test, so the log text
    // is read only from warnings. A find result of 0 means the message begins with playImage.
    bool warned = false;
    for (const auto& l : r.lines)
        warned = warned || (l.value("level", "") == "warning" && l["log"].get<std::string>().find("playImage") == 0);
    EXPECT_TRUE(warned);
}

TEST(QuilloryBinary, AnswersHelpAndVersionAndPlaysTheBundledExample) {
    int code = -1;
    EXPECT_NE(runBinary("--help", code).find("--headless"), std::string::npos);
    EXPECT_EQ(code, 0);
    // The comparison is exact, so one extra word on either output stream fails it.
    EXPECT_EQ(runBinary("--version", code), std::string("quillory ") + QUILLORY_VERSION + "\n");
    EXPECT_EQ(code, 0);
    runBinary("--bogus", code);
    EXPECT_EQ(code, 2);
    const std::string out =
        runBinary(std::string("--headless --script ") + QUILLORY_EXAMPLES_DIR + "/first-picture.txt", code);
    EXPECT_EQ(code, 0) << out;
    EXPECT_NE(out.find("\"shown:congrats\":true"), std::string::npos) << out;
    // The longer example ends with a picture started again after a try came back.
    const std::string progress =
        runBinary(std::string("--headless --script ") + QUILLORY_EXAMPLES_DIR + "/progress.txt", code);
    EXPECT_EQ(code, 0) << progress;
    EXPECT_NE(progress.find("{\"orderedImage\":3,\"shown:findWhatPopup\":true,\"shown:gameUI\":true}"),
              std::string::npos)
        << progress;
}

TEST(ScriptDriver, InTheBackgroundFramesRunNothingAndOnlyTheWallClockMoves) {
    const ScriptRun r = runScript(R"(start
frame 30
get coins
pause
frame 600
wait 259200
frame 60
get coins
resume
frame 2
get coins shown:welcomeBack
)");
    ASSERT_EQ(r.code, 0) << r.errors;
    ASSERT_EQ(r.lines.size(), 3u);
    EXPECT_EQ(r.lines[1]["coins"], r.lines[0]["coins"]) << "nothing ran in the background";
    // Three days away and a little more: the return grants its coins with the welcome-back popup.
    EXPECT_EQ(r.lines[2]["coins"], r.lines[0]["coins"].get<int>() + 20);
    EXPECT_EQ(r.lines[2]["shown:welcomeBack"], true);
}

#ifdef QUILLORY_CONTENT_DIR
// --content-dir is where every content file comes from: the scene's and the pictures' data too. Each
// of them damaged in a copy of the built content stops the start naming the copy's file.
TEST(QuilloryBinary, TheContentFolderGivenHoldsTheSceneAndThePicturesData) {
    namespace fs = std::filesystem;
    // mkdtemp writes the chosen name over the X's, so it needs a writable string, and pattern then
    // holds the real path.
    std::string pattern = (fs::temp_directory_path() / "quillory-content-XXXXXX").string();
    const fs::path content = mkdtemp(pattern.data());
    // A relative link target would be resolved from the link's own folder, so the built path is
    // made absolute first.
    const fs::path built = fs::absolute(QUILLORY_CONTENT_DIR);
    for (const auto& entry : fs::recursive_directory_iterator(built)) {
        // A folder is visited before its entries, so the parent of each link already exists in the
        // copy.
        const fs::path mirrored = content / fs::relative(entry.path(), built);
        entry.is_directory() ? (void)fs::create_directories(mirrored) : fs::create_symlink(entry.path(), mirrored);
    }
    const fs::path script = content.string() + ".txt";
    std::ofstream(script) << "start\n";
    int code = 0;
    const std::string play = "--headless --content-dir " + content.string() + " --script " + script.string();
    // The undamaged copy must start silently first, so that a later failure can only come from the
    // damaged file.
    EXPECT_EQ(runBinary(play, code), "");
    EXPECT_EQ(code, 0);
    for (const char* file : {"data/scene.json", "data/pictures.json"}) {
        // The link is removed before writing; opening it for output would write through it and
        // truncate the built file.
        fs::remove(content / file);
        std::ofstream(content / file) << "{\"cut\": ";
        const std::string said = runBinary(play, code);
        EXPECT_EQ(code, 2) << file;
        EXPECT_NE(said.find((content / file).string() + ": [json.exception.parse_error"), std::string::npos) << said;
        // The link is put back so that the next round has just one damaged file.
        fs::remove(content / file);
        fs::create_symlink(built / file, content / file);
    }
    // remove_all deletes the links and not what they point to, so the built content stays. The
    // script lies beside the folder and needs its own removal.
    fs::remove_all(content);
    fs::remove(script);
}
#endif
