/*
 * Tests that the script driver refuses bad input with a clear message and takes input that lies
 * exactly on its limits. Most tests run a whole script through runScript and read its exit code,
 * error text and printed JSON lines. The press test drives ScriptDriver directly, because it has
 * to catch the refusal, look at the game and then go on with the same game. Advert outcomes are
 * read from the events that a script prints at its end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "core/GAME.h"
#include "runtime/ScriptDriver.h"
#include "support/ScriptRun.h"

namespace {

// The message is searched for inside the error text, so it may be just the beginning of the full
// line. That is why the table spells out a range in some rows and leaves it off in others.
struct Refusal {
    const char* script;
    const char* message;
};

// The first line of events of one kind and call that the script printed, or null.
nlohmann::json firstEvent(const ScriptRun& r, const std::string& kind, const std::string& call) {
    // The empty default lets lines without a kind or call pass by without an exception. Callers
    // test the result for null before they read its fields.
    for (const auto& l : r.lines)
        if (l.value("kind", "") == kind && l.value("call", "") == call) return l;
    return nullptr;
}

}  // namespace

// Numbers that are not finite, or outside the documented bounds, stop the script at their line
// before anything runs: app time, the camera and the clock never take them.
TEST(DriverRefusals, NumbersOutsideTheirRangeStopTheScriptAtTheirLine) {
    // The rows cover three kinds of refusal: a number outside its range, an argument of a call
    // that is not finite, and a clock that would leave its limits. In the last kind each number
    // can be fine by itself: 10 followed by +-11 gives -1, below 0. With the clock at its upper
    // limit, a single frame or a wait during a pause is already too much, so passing time is
    // checked as well as the clock command.
    const Refusal cases[] = {
        {"start\nframe 1 nan\n", "line 2: frame time 'nan' is out of range (0 to 60)"},
        {"start\nframe 1 inf\n", "line 2: frame time 'inf' is out of range"},
        {"start\nframe 1 61\n", "line 2: frame time '61' is out of range"},
        {"start\nframe 1 1e400\n", "line 2: frame time '1e400' is out of range"},
        {"start\nframe 2147483647\n", "line 2: frame count '2147483647' is out of range (0 to 100000)"},
        {"start\nframe 100001\n", "line 2: frame count '100001' is out of range"},
        {"start\nframe 99999999999\n", "line 2: frame count '99999999999' is out of range"},
        {"start\nwait inf\n", "line 2: seconds 'inf' is out of range (0 to 1800)"},
        {"start\nwait nan\n", "line 2: seconds 'nan' is out of range"},
        {"start\nwait 1e7\n", "line 2: seconds '1e7' is out of range"},
        {"start\nwait -1\n", "line 2: seconds '-1' is out of range"},
        {"start\ntap nan nan\n", "line 2: x 'nan' is out of range (-1000000 to 1000000)"},
        {"start\ntap 10 inf\n", "line 2: y 'inf' is out of range"},
        {"start\ndown 1e7 0\n", "line 2: x '1e7' is out of range"},
        {"start\ntapworld 0 -nan\n", "line 2: y '-nan' is out of range"},
        {"start\npinch 667 375 nan 300\n", "line 2: from 'nan' is out of range"},
        {"start\npinch 667 375 100 inf\n", "line 2: to 'inf' is out of range"},
        {"start\ncall GAME.zoom nan\n", "line 2: GAME.zoom: 'nan' is not a number"},
        {"start\ncall GAME.zoom inf\n", "line 2: GAME.zoom: 'inf' is not a number"},
        {"start\ncall GAME.scrollShopTo -inf\n", "line 2: GAME.scrollShopTo: '-inf' is not a number"},
        {"clock 1e12\n", "line 1: seconds '1e12' is out of range (0 to 315537897599)"},
        {"clock +1e15\n", "line 1: seconds '1e15' is out of range"},
        {"clock -5\n", "line 1: seconds '-5' is out of range"},
        {"clock nan\n", "line 1: seconds 'nan' is out of range"},
        {"clock 315537897599\nclock +1\n", "line 2: the wall clock would leave its range"},
        {"clock 10\nclock +-11\n", "line 2: the wall clock would leave its range"},
        {"clock 315537897599\nstart\nframe 1\n", "line 3: the wall clock would leave its range"},
        {"clock 315537897599\nstart\npause\nwait 1\n", "line 4: the wall clock would leave its range"},
    };
    for (const Refusal& c : cases) {
        const ScriptRun r = runScript(c.script);
        // Exit code 2 marks a refused script, and the message names the line that caused it,
        // counted from 1.
        EXPECT_EQ(r.code, 2) << c.script;
        EXPECT_NE(r.errors.find(c.message), std::string::npos) << c.script << r.errors;
    }
}

TEST(DriverRefusals, NumbersAtTheirBoundsAreTaken) {
    // The first two lines reach the upper clock limit exactly, 0 + 315537897599. The third sets
    // the clock back, since the frame and the waits that follow could not advance it from there.
    // The wait of 259200 seconds comes after pause because the limit is higher then; while the
    // game runs it is 1800.
    const ScriptRun r = runScript(R"(clock 0
clock +315537897599
clock 63900000000
start
frame 0
frame 1 60
wait 0
tap -1000000 1000000
pinch 0 0 0 1000000
pause
wait 259200
resume
call GAME.zoom 1e30
get camera.size
)");
    ASSERT_EQ(r.code, 0) << r.errors;
    // The get command is the only one here that prints, so one line is expected. A zoom of 1e30 is
    // finite and therefore accepted, but the camera size must stay finite too.
    ASSERT_EQ(r.lines.size(), 1u);
    EXPECT_TRUE(std::isfinite(r.lines[0]["camera.size"].get<double>()));
}

// The start-up loads the first advert: outcomes given before the start apply to that load, and to the
// first show.
TEST(DriverRefusals, AdvertOutcomesSetBeforeTheStartApplyToTheFirstLoadAndShow) {
    // The outcome is set before start because the start-up already requests an advert; set later,
    // it would miss that first load. The ten frames give the load time to be recorded before
    // events prints it.
    const ScriptRun noFill = runScript("ads nofill\nstart\nframe 10\nevents\n");
    ASSERT_EQ(noFill.code, 0) << noFill.errors;
    const nlohmann::json load = firstEvent(noFill, "ads", "load");
    ASSERT_FALSE(load.is_null());
    EXPECT_EQ(load["fill"], false);

    // Here the load is not the point: the advert is asked for after ten frames, and the outcome
    // given before the start must still be in force at that first show.
    const ScriptRun failOpen =
        runScript("ads failopen\nstart\nframe 10\ncall AdsController.showAdCheckReady\nframe 10\nevents\n");
    ASSERT_EQ(failOpen.code, 0) << failOpen.errors;
    const nlohmann::json show = firstEvent(failOpen, "ads", "show");
    ASSERT_FALSE(show.is_null());
    EXPECT_EQ(show["outcome"], "failopen");

    // Without a word before the start, the first load fills as before.
    const ScriptRun plain = runScript("start\nframe 10\nevents\n");
    EXPECT_EQ(firstEvent(plain, "ads", "load")["fill"], true);
}

// A player presses only what is on screen: a button in a hidden popup is refused and its action never
// runs; shown, the same press goes through.
TEST(DriverRefusals, PressRefusesAnObjectThatIsNotShown) {
    runtime::ScriptDriver driver(runtime::HeadlessGame::Options{});
    std::ostringstream out;
    // Entering a picture first puts the game on its play screen while the give-away popup stays
    // hidden.
    for (const char* line : {"start", "frame 2", "call GAME.setOrderedImage 0"}) driver.execute(line, out);
    GAME& game = driver.game().game();
    // Starting from 1 makes both results visible: the stock is still 1 after the refused press and
    // 5 after the accepted one.
    const int tries = game.totalAttempts = 1;
    try {
        driver.execute("press giveAwayButton", out);
        // Reached only when the press did not throw, which would mean that the hidden button had
        // been accepted.
        ADD_FAILURE() << "a button in a hidden popup was pressed";
    } catch (const runtime::ScriptError& e) {
        EXPECT_NE(std::string(e.what()).find("object 'giveAwayButton' is not shown"), std::string::npos) << e.what();
    }
    EXPECT_EQ(game.totalAttempts, tries) << "the give-away did not run";

    // The popup that holds the button is shown, not the button itself, so the press depends on the
    // whole chain of parents being visible.
    driver.execute("show outOfAttemptsGiveAway", out);
    driver.execute("press giveAwayButton", out);
    EXPECT_EQ(game.totalAttempts, 5) << "shown, the give-away gives its five tries";

    // The same refusal inside a script also ends the run with code 2 and puts the line number
    // before the message.
    const ScriptRun r = runScript("start\npress giveAwayButton\n");
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.errors.find("line 2: object 'giveAwayButton' is not shown"), std::string::npos) << r.errors;
}
