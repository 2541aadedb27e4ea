/*
 * Plays pictures to their last find and checks what a completion leaves behind: done flags,
 * analytics events, coins, counters and the panel shown. Most tests set the game's counters or
 * done flags first, then let the fixture tap every object, because the outcome depends on what was
 * completed earlier. Restarting the app shows what was saved, while the section and ending rules
 * are also called directly, without play.
 */
#include <gtest/gtest.h>

#include "aids/FoundImagePopup.h"
#include "core/PencilControl.h"
#include "progress/SectionRewardControl.h"
#include "support/PlayFixture.h"

namespace {

class Completion : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        app.prefs().SetBool("tuttriesdone", true);
    }
    // Plays the picture at a position and finds every object.
    void complete(int position) {
        // Positions count from 0 while event names count from 1, so position 6 reports as "Level
        // 07".
        playPicture(position);
        for (const auto& at : objectPositions()) {
            // A find counts only once the pencil has finished and the image has flown into the
            // list, so each tap is given time to land before the next.
            app.tapWorld(at.x, at.y);
            app.wait(3.5f);
        }
        // A completion that makes a section ready shows the reward panel in place of the
        // congratulations, so either one proves the picture ended.
        ASSERT_TRUE(isShown(game().congrats) || isShown(game().src)) << "position " << position;
    }
    std::vector<nlohmann::json> analytics(const std::string& type) {
        std::vector<nlohmann::json> out;
        for (const auto& e : app.record().ofKind("analytics"))
            if (e["type"] == type) out.push_back(e);
        return out;
    }
    bool sent(const std::string& type, const std::string& name) {
        for (const auto& e : analytics(type))
            if (e["name"] == name) return true;
        return false;
    }
};

}  // namespace

TEST_F(Completion, ACompletedPictureIsRecordedAndReported) {
    game().done[7] = 1;  // keep section rules out of the way of this picture
    complete(6);
    EXPECT_EQ(game().done[6], 1);
    EXPECT_TRUE(isShown(game().congrats2));
    EXPECT_TRUE(sent("progression", "Level 07"));
    // Its section and score follow the level's event.
    bool section = false;
    // The loop runs on past a match, so the last "complete" event for the section decides.
    for (const auto& e : analytics("progression"))
        if (e["name"] == "REIGNING CATS AND DOGS" && e["status"] == "complete") section = e["score"] == 7;
    EXPECT_TRUE(section);
    EXPECT_TRUE(sent("design", "TimeTaken:Level 07"));
    EXPECT_TRUE(sent("design", "Tries Used:Level 07"));
    EXPECT_TRUE(sent("design", "Coin Balance Complete:Level 07"));
    EXPECT_TRUE(sent("design", "Items Found First Played Level 07"));
    EXPECT_TRUE(app.prefs().GetBool("FirstFound7"));
}

TEST_F(Completion, TheFirstPlayedEventIsSentOncePerLevel) {
    complete(6);
    // Leaving goes through a fade; the wait lets it finish before the same picture is started
    // again.
    game().showAdBeforeQuitToMainMenu();
    app.wait(0.6f);
    complete(6);
    int firstPlayed = 0;
    for (const auto& e : analytics("design")) firstPlayed += e["name"] == "Items Found First Played Level 07";
    EXPECT_EQ(firstPlayed, 1);
}

TEST_F(Completion, NothingIsReportedWithoutConsent) {
    // Set before play, because events are recorded while the picture is being completed.
    game().share = false;
    complete(6);
    EXPECT_FALSE(sent("progression", "Level 07"));
    EXPECT_FALSE(sent("design", "TimeTaken:Level 07"));
}

TEST_F(Completion, ReplayingADonePictureChangesNoFirstCompletionCounter) {
    complete(6);
    // Read after the first completion, so the replay alone could move it.
    const int completed = game().totalImagesCompleted;
    game().showAdBeforeQuitToMainMenu();
    app.wait(0.6f);
    complete(6);
    EXPECT_EQ(game().totalImagesCompleted, completed);
}

TEST_F(Completion, TheRateUsPromptComesAtTheThirdFirstCompletionThenEverySixth) {
    // This completion raises the count from 2 to 3, which meets the threshold of 3. The prompt
    // then resets the count to 0 and raises the threshold to 6.
    game().totalImagesCompleted = 2;
    game().showRateUsCount = 3;
    complete(9);
    EXPECT_FALSE(isShown(game().rateUsPopup)) << "shown before the player moves on";
    game().showInterstitialWithGameEnd();
    EXPECT_TRUE(isShown(game().rateUsPopup));
    EXPECT_EQ(game().totalImagesCompleted, 0);
    EXPECT_EQ(game().showRateUsCount, 6);
    // Once the count has passed the threshold unchecked, it never prompts.
    setShown(game().rateUsPopup, false);
    // 7 is already beyond the threshold of 6, and only an exact match prompts.
    game().totalImagesCompleted = 7;
    game().showAdBeforeQuitToMainMenu();
    EXPECT_FALSE(isShown(game().rateUsPopup));
}

TEST_F(Completion, TheManCityEndingShowsOnceWhenTheLastOfItsPicturesIsDone) {
    for (int slot = 53; slot <= 58; ++slot) setShown(game().imagesDone[size_t(slot)], true);
    game().orderedImage = 55;
    EXPECT_TRUE(game().checkManCityEnd());
    EXPECT_TRUE(app.prefs().GetBool("mcend"));
    // The same six slots are still shown, so only what the first call stored can stop the ending
    // from repeating.
    EXPECT_FALSE(game().checkManCityEnd());
    setShown(game().imagesDone[54], false);
    EXPECT_FALSE(game().checkManCityEnd());
}

TEST_F(Completion, ACompletionThatMakesASectionReadyPaysItsRewardThroughThePanel) {
    game().done[0] = 1;  // the first picture was done before
    const int coins = game().coins;
    complete(1);
    EXPECT_TRUE(isShown(game().src));
    EXPECT_FALSE(isShown(game().gameUI));
    EXPECT_FALSE(isShown(game().congrats));
    EXPECT_EQ(game().totalAttempts, 7);
    // The panel pays after it has slid in, not at the moment of completion.
    app.wait(3);
    EXPECT_EQ(game().coins, coins + 20);
    app.restart();
    EXPECT_EQ(app.game().coins, coins + 20) << "the reward is saved";
}

TEST_F(Completion, ASectionRewardNotYetPaidWhenTheAppIsKilledIsCreditedAtTheNextStart) {
    game().done[0] = 1;
    const int coins = game().coins;
    // Returns with the panel up but the coins not yet added, so the restart must find the owed
    // reward in saved data.
    complete(1);
    ASSERT_TRUE(isShown(game().src));
    // Killed while the panel slides in, before it pays.
    app.restart();
    EXPECT_EQ(app.game().coins, coins + 20);
    EXPECT_TRUE(logged("unpaid section reward of 20 coins credited"));
    // Once, not at every start.
    app.restart();
    EXPECT_EQ(app.game().coins, coins + 20);
}

// The find-what popup's reward line promises what completing the picture pays: a section's reward
// when the completion (in play order) makes that section ready, and nothing otherwise.
TEST_F(Completion, TheRewardLinePromisesWhatTheCompletionPays) {
    app.prefs().SetBool("tutdone", true);
    for (int position = 0; position < 30; ++position) {
        SCOPED_TRACE(position);
        // Everything before this position counts as done and nothing after it, as when pictures
        // are played in order.
        for (int earlier = 0; earlier < position; ++earlier) game().done[size_t(earlier)] = 1;
        startPicture(position);
        ASSERT_TRUE(shown("findWhatPopup"));
        const bool promised = object("rewardText").activeInHierarchy();
        const std::string promise = promised ? text("rewardText") : "";
        // Cleared so that a reward left pending by an earlier position cannot pass for this one's.
        game().sectionRewardPending = false;
        // Marked done only after the promise was read, since the popup has to predict this result
        // beforehand.
        game().done[size_t(position)] = 1;
        game().testSectionUnlocks();
        // Built in the form the popup uses: a reward of 20 gives "+20", no reward gives an empty
        // string.
        const std::string paid = game().sectionRewardPending ? "+" + std::to_string(game().sectionReward) : "";
        EXPECT_EQ(promise, paid);
        if (promised) EXPECT_TRUE(object("rewardIcons[0]").activeInHierarchy()) << "coins, as the reward pays";
        game().done[size_t(position)] = 0;
        // Hidden again so that the next round's check proves the popup was opened anew.
        setShown(game().findWhatPopup, false);
    }
}
