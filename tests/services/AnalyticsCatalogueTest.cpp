/*
 * Plays pictures in the fixture and compares the analytics events they cause with exact JSON.
 * Catalogue looks up the objects still hidden, taps them or a spot well clear of them, and so
 * brings a picture to completion or loss. take() sets the starting point for a check: a test calls
 * it before an action and again after, and analyticsEvents() cuts the result down to the wanted
 * types. all() still reaches back to earlier events, which designCount() relies on to count
 * repeats.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/PlayFixture.h"

using nlohmann::json;

namespace {

// What the analytics SDK was handed, without the recording's own fields.
std::vector<json> analyticsEvents(std::vector<json> records, const std::vector<std::string>& types) {
    std::vector<json> out;
    // The records come in by value, so erasing and moving here leaves the caller's copy alone.
    // Their order is kept, which the exact comparisons in the tests depend on.
    for (auto& e : records) {
        if (e.value("kind", "") != "analytics") continue;
        if (std::find(types.begin(), types.end(), e.value("type", "")) == types.end()) continue;
        e.erase("kind");
        e.erase("started");
        out.push_back(std::move(e));
    }
    return out;
}

class Catalogue : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        app.prefs().SetBool("tuttriesdone", true);
    }
    std::vector<platform::Vec3> unfound() {
        std::vector<platform::Vec3> out;
        for (auto* s : engine().scene.findWithTag("Solution")) {
            const platform::GameObject* tick = s->child("tick");
            // An object with no tick at all counts as unfound, as does one whose own tick is
            // switched off. Positions are copied, so they stay usable after the objects change.
            if (!tick || !tick->activeSelf()) out.push_back(s->position());
        }
        return out;
    }
    void find(platform::Vec3 at) {
        app.tapWorld(at.x, at.y);
        app.wait(3.5f);
    }
    // A tap on empty picture, far from every object and below the play bar.
    void wrongTap() {
        platform::Vec3 best{};
        float bestGap = -1;
        for (float x = -4.5f; x <= 4.5f; x += 0.5f)
            for (float y = -2.5f; y <= 1.5f; y += 0.5f) {
                // Each grid point is scored by its nearest object, found or not, and the point
                // with the largest score wins: gaps of 2.0 and 0.5 to two objects score 0.5. The
                // point borrows each object's z so that depth adds nothing. With no objects the
                // first point is taken.
                float gap = 1e9f;
                for (auto* s : engine().scene.findWithTag("Solution"))
                    gap = std::min(gap, platform::Vec3::distance(s->position(), {x, y, s->position().z}));
                if (gap > bestGap) bestGap = gap, best = {x, y, 0};
            }
        app.tapWorld(best.x, best.y);
        app.wait(0.2f);
    }
    // Finds every object but the last, then returns what finding the last one reports.
    std::vector<json> completionEvents() {
        auto left = unfound();
        // Writing i + 1 on the left keeps this right for an empty list, where size() - 1 would
        // wrap round. left.back() below still needs at least one object.
        for (size_t i = 0; i + 1 < left.size(); ++i) find(left[i]);
        app.record().take();
        find(left.back());
        return analyticsEvents(app.record().take(), {"progression", "design"});
    }
    void press(const std::string& name) {
        // A failed assertion leaves this helper only; the test that called it goes on.
        ASSERT_TRUE(object(name).activeInHierarchy()) << name << " is not shown";
        object(name).get<platform::Button>()->click();
    }
    int designCount(const std::string& name) {
        int n = 0;
        for (const auto& e : analyticsEvents(app.record().all(), {"design"})) n += e["name"] == name;
        return n;
    }
};

struct CompletionCase {
    int position;
    std::string label, section;
    int sectionScore;
};

void PrintTo(const CompletionCase& c, std::ostream* os) { *os << "position " << c.position; }

class CompletionReports : public Catalogue, public ::testing::WithParamInterface<CompletionCase> {};

}  // namespace

TEST_P(CompletionReports, ACompletedPictureReportsItsLevelThenItsSectionThenItsCounters) {
    const CompletionCase& c = GetParam();
    // Positions count from 0 and levels from 1, so position 6 is "Level 07" with a score of 7.
    const int n = c.position + 1;
    playPicture(c.position);
    wrongTap();
    ASSERT_EQ(game().totalTriesUsedOnLevel, 1);
    const int toFind = game().totalToFind;
    const auto events = completionEvents();

    std::vector<json> expected = {{{"type", "progression"}, {"status", "complete"}, {"name", c.label}, {"score", n}}};
    if (!c.section.empty())
        expected.push_back({{"type", "progression"}, {"status", "complete"}, {"name", c.section}, {"score", c.sectionScore}});
    // Four counters follow the progression events: six events in all for a picture that ends a
    // section, five for one that does not. Stopping here on a mismatch keeps the indexing below in
    // range.
    ASSERT_EQ(events.size(), expected.size() + 4);
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(events[i], expected[i]);
    const size_t d = expected.size();
    EXPECT_EQ(events[d]["name"], "TimeTaken:" + c.label);
    EXPECT_GT(events[d]["value"].get<double>(), 0);
    EXPECT_EQ(events[d + 1], (json{{"type", "design"}, {"name", "Tries Used:" + c.label}, {"value", 1.0}}));
    EXPECT_EQ(events[d + 2], (json{{"type", "design"}, {"name", "Coin Balance Complete:" + c.label},
                                   {"value", double(game().coins)}}));
    EXPECT_EQ(events[d + 3], (json{{"type", "design"}, {"name", "Items Found First Played " + c.label},
                                   {"value", double(toFind)}}));
    EXPECT_EQ(game().totalTriesUsedOnLevel, 0);
}

// Positions 6 and 11 have a section score equal to their level number, 35 and 57 do not, and 58
// has no section, so its level event alone comes before the counters.
INSTANTIATE_TEST_SUITE_P(Positions, CompletionReports,
                         ::testing::Values(CompletionCase{6, "Level 07", "REIGNING CATS AND DOGS", 7},
                                           CompletionCase{11, "Level 12", "A HIGH NOTE", 12},
                                           CompletionCase{35, "Level 36", "SNACK PACK", 2},
                                           CompletionCase{57, "Level 58", "VUV UVAZ AZID", 6},
                                           CompletionCase{58, "Level 59", "", 0}),
                         [](const auto& test) { return "Position" + std::to_string(test.param.position); });

TEST_F(Catalogue, ALevelLostBeforeItIsCompletedReportsItsFirstPlayedCountOnce) {
    playPicture(6);
    // One object is found before the tries run out, which is why the count reported at the loss is
    // 1.
    find(unfound().front());
    while (game().totalAttempts > 0) wrongTap();
    app.wait(0.3f);
    ASSERT_TRUE(shown("outOfAttempts"));
    const auto lost = analyticsEvents(app.record().all(), {"progression", "design"});
    ASSERT_GE(lost.size(), 2u);
    EXPECT_EQ(lost[lost.size() - 2], (json{{"type", "progression"}, {"status", "fail"}, {"name", "Level 07"}, {"score", 7}}));
    EXPECT_EQ(lost.back(), (json{{"type", "design"}, {"name", "Items Found First Played Level 07"}, {"value", 1.0}}));

    game().giveFiveTries();
    app.wait(0.6f);
    completionEvents();
    // completionEvents() has already taken the records, so this counts through all(), which still
    // holds the event sent at the loss. Completing the picture afterwards must not add a second.
    EXPECT_EQ(designCount("Items Found First Played Level 07"), 1);
}

// The player's sharing switch, flipped as the settings popup does.
void setSharing(GAME& game, bool on) { game.ptoggle->set(on); }

// Withdrawn consent stops every analytics event at once, those of coins and adverts too, and nothing
// reaches the service's file until the player switches sharing on again.
TEST_F(Catalogue, AfterSharingIsSwitchedOffNoEventIsSentOrWrittenUntilItIsSwitchedOn) {
    app.prefs().SetBool("tutdone", true);
    object("ppAcceptButton").get<platform::Button>()->click();  // starts the service with consent
    app.frame(2);
    ASSERT_TRUE(app.analytics().started());
    press("playButton");  // from the title to the picture list, whose pictures the player opens
    const std::string file = app.dataDir() + "/analytics.jsonl";
    auto fileSize = [&] { return std::filesystem::exists(file) ? std::filesystem::file_size(file) : 0; };

    setSharing(game(), false);
    ASSERT_FALSE(game().share);
    // Done after the switch, as is reading the file size, so that whatever the switching itself
    // records or writes stays out of the comparison.
    app.record().take();
    const auto written = fileSize();
    playPicture(11);
    wrongTap();
    game().coins = 200;
    game().buyOneTry();
    game().add3Hints();
    game().activateClue();
    game().showRewardedVideo();
    app.frame(app.adverts().showFrames + 3);
    game().WatchVideoForCoins();
    app.frame(app.adverts().showFrames + 3);
    app.pause();
    app.resume();
    press("boughtCongratsClose");  // the purchases' thanks, over the picture
    completionEvents();
    EXPECT_EQ(analyticsEvents(app.record().take(), {"progression", "design", "resource", "dimension01"}), std::vector<json>{});
    // The size was read just after the switch, so this covers the whole stretch of play,
    // purchases, adverts and pausing since then.
    EXPECT_EQ(fileSize(), written) << "nothing written after consent was withdrawn";

    setSharing(game(), true);
    playPicture(12);
    wrongTap();
    EXPECT_EQ(designCount("UseTry:Level 13"), 1) << "consent given back: events flow again";
    EXPECT_GT(fileSize(), written);
}

TEST_F(Catalogue, WithConsentPlayReportsTheLevelStartTriesAndHints) {
    // Drops what start-up recorded, so the list below can be the complete sequence from opening
    // the picture onwards.
    app.record().take();
    playPicture(11);
    wrongTap();
    game().activateClue();
    app.wait(1.f);
    const auto events = analyticsEvents(app.record().take(), {"progression", "design"});
    const std::vector<json> expected = {
        {{"type", "progression"}, {"status", "start"}, {"name", "Level 12"}, {"score", 12}},
        {{"type", "design"}, {"name", "Coin Balance Start:Level 12"}, {"value", 30.0}},
        {{"type", "design"}, {"name", "UseTry:Level 12"}},
        {{"type", "design"}, {"name", "UseHint:Level 12"}},
    };
    EXPECT_EQ(events, expected);
}

TEST_F(Catalogue, AdvertRequestsAreReported) {
    struct Case {
        void (GAME::*request)();
        const char* event;
    };
    const Case cases[] = {{&GAME::showRewardedVideo, "ads:showrewardedvideo:tries"},
                          {&GAME::showRewardedHintVideo, "ads:showrewardedvideo:hint"},
                          {&GAME::WatchVideoForCoins, "ads:showrewardedvideo:5coins"}};
    app.frame(2);  // the first advert loads
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        // Without this, events left from the previous row would come first and front() would read
        // the wrong one.
        app.record().take();
        (game().*c.request)();
        app.frame(app.adverts().showFrames + 3);
        const auto events = analyticsEvents(app.record().take(), {"design"});
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.front(), (json{{"type", "design"}, {"name", c.event}})) << "then what the reward leads to";
    }
}
