#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "aids/FoundImagePopup.h"
#include "core/PencilControl.h"
#include "engine/Renderers.h"
#include "prefs/PlayerPrefs.h"
#include "support/PlayFixture.h"
#include "ui/FadeControl.h"

using platform::Vec3;

namespace {

// Play position 6 (no dog hint or character tutorial there) hides seven objects.
constexpr int kFlowPosition = 6;
constexpr int kObjectCount = 7;

class LevelFlow : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        app.prefs().SetBool("tuttriesdone", true);
        playPicture(kFlowPosition);
        kObjects = objectPositions();
        kEmpty = emptySpot();
        ASSERT_EQ(kObjects.size(), size_t(kObjectCount));
    }
    std::vector<Vec3> kObjects;
    Vec3 kEmpty;
    // Taps an object and waits until its image has flown into the list.
    void find(Vec3 at) {
        app.tapWorld(at.x, at.y);
        app.wait(3.5f);
    }
    int spentTries() { return game().attempts; }
    // Clicks a button a player can see, as the driver's press does.
    void press(const std::string& name) {
        ASSERT_TRUE(object(name).activeInHierarchy()) << name << " is not shown";
        object(name).get<platform::Button>()->click();
    }
};

}  // namespace

TEST_F(LevelFlow, ATapOnAnObjectSendsThePencilAndCostsNothing) {
    app.tapWorld(kObjects[0].x, kObjects[0].y);
    EXPECT_TRUE(game().pencil->active);
    // The pencil starts left of and slightly above the object.
    EXPECT_EQ(game().pencil->pencilGoto, (Vec3{kObjects[0].x - 0.4f, kObjects[0].y + 0.1f, 0}));
    app.wait(0.5f);
    EXPECT_EQ(spentTries(), 0);
    EXPECT_EQ(game().found, 0) << "counted at the tap";
    EXPECT_TRUE(logged("use attempt") == false);
}

TEST_F(LevelFlow, PressAndReleaseMustBeOnTheSameObjectAndNotAPan) {
    // Press on one object, release on another.
    const Vec3 a = screenOf(kObjects[0]), b = screenOf(kObjects[2]);
    app.down(a.x, a.y);
    app.frame();
    app.move(b.x, b.y);
    app.frame();
    app.up();
    app.wait(0.3f);
    EXPECT_FALSE(game().pencil->active);
    EXPECT_EQ(spentTries(), 0) << "a pan is not a tap";
    // Press on an object, pan away and back, release on it.
    const Vec3 c = screenOf(kObjects[0]);
    app.down(c.x, c.y);
    app.frame();
    app.move(c.x + 40, c.y);
    app.frame();
    app.move(c.x, c.y);
    app.frame();
    app.up();
    app.wait(0.3f);
    EXPECT_FALSE(game().pencil->active);
    EXPECT_EQ(spentTries(), 0);
}

TEST_F(LevelFlow, ATapOnAFoundObjectIsFree) {
    find(kObjects[0]);
    ASSERT_EQ(game().found, 1);
    app.tapWorld(kObjects[0].x, kObjects[0].y);
    app.wait(0.3f);
    EXPECT_EQ(spentTries(), 0);
    EXPECT_FALSE(game().pencil->active);
    EXPECT_EQ(game().found, 1);
}

TEST_F(LevelFlow, AFindIsCountedWhenTheFlyingImageShrinksIntoTheList) {
    app.tapWorld(kObjects[0].x, kObjects[0].y);
    FoundImagePopup& popup = *game().fip;
    // The popup opens only when the pencil lifts off.
    while (game().pencil->active) {
        EXPECT_FALSE(isShown(game().fip));
        app.frame();
    }
    EXPECT_TRUE(isShown(game().fip));
    // Seven to find, none found: the image heads for the last list slot, x = -200.
    float smallest = 10;
    while (popup.movePhase != FoundImagePopup::kFadeOut) {
        EXPECT_EQ(game().found, 0);
        smallest = std::min(smallest, popup.size);
        app.frame();
    }
    EXPECT_EQ(game().found, 1);
    EXPECT_LT(popup.size, 0.61f);
    EXPECT_GE(smallest, 0.61f);
    EXPECT_NEAR(popup.movePos.x, -200, 15);
    app.frame();
    EXPECT_EQ(text("foundText"), "Found: 1/7");
    app.wait(0.5f);
    EXPECT_FALSE(isShown(game().fip));
}

TEST_F(LevelFlow, EachFindDrawsWithTheNextTrailAndAResetClearsThem) {
    find(kObjects[0]);
    find(kObjects[1]);
    EXPECT_EQ(game().pencil->tnum, 2);
    auto* firstTrail = game().pencil->trails[0]->get<platform::TrailRenderer>();
    EXPECT_GT(firstTrail->points.size(), 30u) << "the loop stays drawn";
    game().reset(game().problemNum, 0, false);
    EXPECT_EQ(game().pencil->tnum, 0);
    EXPECT_TRUE(firstTrail->points.empty());
}

TEST_F(LevelFlow, TheLastFindCompletesThePictureAndCancelsAPendingOutOfTries) {
    for (int i = 0; i < kObjectCount - 1; ++i) find(kObjects[i]);
    EXPECT_EQ(game().found, kObjectCount - 1);
    app.tapWorld(kObjects[kObjectCount - 1].x, kObjects[kObjectCount - 1].y);
    // Spend the last try while the find is on its way.
    game().gameOverPending = now() + 100;
    app.wait(3.5f);
    EXPECT_EQ(game().found, kObjectCount);
    EXPECT_TRUE(isShown(game().congrats));
    EXPECT_TRUE(isShown(game().congrats2));
    EXPECT_FALSE(isShown(game().gameUI));
    EXPECT_EQ(game().gameOverPending, 0);
    EXPECT_EQ(game().done[kFlowPosition], 1);
    EXPECT_TRUE(isShown(game().imagesDone[kFlowPosition]));
    EXPECT_EQ(game().currentPlayingLevel, 0);
    // The last image fades out over the picture-complete popup although the play screen is hidden,
    // and does not linger into the next picture.
    app.wait(0.5f);
    EXPECT_FALSE(isShown(game().fip));
    EXPECT_EQ(game().gameOverPending, 0);
}

TEST_F(LevelFlow, RunningOutResumesByCoinsWithTheFindsKept) {
    find(kObjects[0]);
    game().totalAttempts = 1;
    app.tapWorld(kEmpty.x, kEmpty.y);
    app.wait(0.5f);
    EXPECT_TRUE(isShown(game().outOfAttempts));

    game().coins = 25;
    game().buyFiveTries();
    EXPECT_TRUE(isShown(game().notEnoughCoins));
    EXPECT_EQ(game().coins, 25);
    game().coins = 100;
    game().buyFiveTries();
    EXPECT_EQ(game().coins, 70);
    EXPECT_EQ(game().totalAttempts, 3);
    EXPECT_EQ(game().outOfAttemptsCost, 60);
    EXPECT_EQ(game().found, 1);
    EXPECT_FALSE(game().gameOver);
    // The next top-up costs 60.
    game().totalAttempts = 0;
    game().initGameOver();
    game().buyFiveTries();
    EXPECT_EQ(game().coins, 10);
}

// The first number a text names, in digits or as a word; -1 when it names none.
int numberIn(const std::string& text) {
    static const char* const kWords[] = {"zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten"};
    std::string word;
    for (size_t i = 0; i <= text.size(); ++i) {
        const char c = i < text.size() ? char(std::tolower(static_cast<unsigned char>(text[i]))) : ' ';
        if (std::isalnum(static_cast<unsigned char>(c))) {
            word += c;
            continue;
        }
        if (!word.empty() && std::isdigit(static_cast<unsigned char>(word[0]))) return std::stoi(word);
        for (int n = 0; n <= 10; ++n)
            if (word == kWords[n]) return n;
        word.clear();
    }
    return -1;
}

// Each top-up says what it gives and what it takes, and the tap on its button gives and takes that.
TEST_F(LevelFlow, EveryTopUpGivesTheTriesAndTakesTheCoinsItsWordsSay) {
    struct Case {
        int position;                        // the picture that runs out (the first two give tries away)
        const char* popup;
        std::vector<const char*> triesWords;  // every text promising a number of tries
        const char* priceWords;              // the text of the price, or none
        const char* buy;
    };
    const Case cases[] = {
        {kFlowPosition, "outOfAttempts", {"outOfAttemptsWords", "buyTriesButtonLabel"}, "outOfAttemptsCostText",
         "buyTriesButton"},
        {1, "outOfAttemptsGiveAway", {"giveAwayWords"}, nullptr, "giveAwayButton"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.popup);
        playPicture(c.position);
                game().coins = 200;
        game().totalAttempts = 1;
        const Vec3 empty = emptySpot();
        // A dog hint on the picture takes the first wrong tap.
        for (int taps = 0; taps < 2 && !game().gameOver; ++taps) {
            app.tapWorld(empty.x, empty.y);
            app.wait(0.5f);
        }
        ASSERT_TRUE(object(c.popup).activeInHierarchy());
        const int coins = game().coins;
        press(c.buy);
        app.wait(0.2f);
        for (const char* w : c.triesWords) EXPECT_EQ(numberIn(text(w)), game().totalAttempts) << w << ": " << text(w);
        if (c.priceWords) EXPECT_EQ(numberIn(text(c.priceWords)), coins - game().coins) << text(c.priceWords);
        EXPECT_FALSE(game().gameOver);
        // Nothing of the popup stays behind on the play screen.
        for (const char* o : {c.popup, "outOfAttemptsVideoButton", "outOfAttemptsSpecialOffer"})
            EXPECT_FALSE(object(o).activeInHierarchy()) << o;
    }
    // The shop's one more try, bought during play.
    game().totalAttempts = 3;
    const int coins = game().coins;
    setShown(game().shop, true);
    press("shopOneTry");
    EXPECT_EQ(game().totalAttempts, 4);
    EXPECT_EQ(numberIn(text("shopOneTryPriceWords")), coins - game().coins);
}

TEST_F(LevelFlow, TheFirstTwoPicturesGiveTriesAwayUntilTheyAreDone) {
    struct Case {
        int position;
        bool done;
        bool giveAway;
    };
    for (const Case c : {Case{0, false, true}, Case{1, false, true}, Case{1, true, false}, Case{2, false, false}}) {
        setShown(game().outOfAttempts, false);
        setShown(game().outOfAttemptsGiveAway, false);
        game().orderedImage = c.position;
        game().done[size_t(c.position)] = c.done ? 1 : 0;
        game().initGameOver();
        EXPECT_EQ(isShown(game().outOfAttemptsGiveAway), c.giveAway) << "position " << c.position;
        EXPECT_EQ(isShown(game().outOfAttempts), !c.giveAway) << "position " << c.position;
    }
    game().giveFiveTries();
    EXPECT_EQ(game().totalAttempts, 5);
    EXPECT_FALSE(game().gameOver);
}

TEST_F(LevelFlow, BuyingOneTryFromTheShopStopsAtTheCapacity) {
    game().totalAttempts = 6;
    game().coins = 40;
    auto* buy = object("shopOneTry").get<platform::Button>();
    ASSERT_NE(buy, nullptr);
    buy->click();
    EXPECT_EQ(game().totalAttempts, 7);
    EXPECT_EQ(game().coins, 20);
    buy->click();
    EXPECT_EQ(game().totalAttempts, 7);
    EXPECT_EQ(game().coins, 20);
    // Short of coins: the shared popup, and nothing taken.
    game().totalAttempts = 6;
    game().coins = 19;
    buy->click();
    EXPECT_TRUE(isShown(game().notEnoughCoins));
    EXPECT_EQ(game().totalAttempts, 6);
    EXPECT_EQ(game().coins, 19);
}

TEST_F(LevelFlow, LeavingGoesThroughTheFadeToTheChosenScreen) {
    game().quitGame();
    EXPECT_TRUE(isShown(game().gameUI)) << "switched before black";
    app.wait(0.3f);
    EXPECT_TRUE(isShown(game().thumbNails));
    EXPECT_FALSE(isShown(game().gameUI));
    EXPECT_FALSE(isShown(game().mainMenu));
    EXPECT_TRUE(game().gameOver);
    playPicture(kFlowPosition);
    game().quitGameToMainMenu();
    app.wait(0.3f);
    EXPECT_TRUE(isShown(game().mainMenu));
    EXPECT_FALSE(isShown(game().thumbNails));
    app.wait(0.3f);
    EXPECT_LE(game().fade->fadeValue, 0);
}

TEST_F(LevelFlow, LeavingWhileThePencilDrawsLeavesNoPencilBehind) {
    app.tapWorld(kObjects[0].x, kObjects[0].y);
    ASSERT_TRUE(game().pencil->active);
    game().quitGame();
    app.wait(0.6f);
    playPicture(kFlowPosition);
    EXPECT_FALSE(game().pencil->active);
    app.tapWorld(kEmpty.x, kEmpty.y);
    app.wait(0.3f);
    EXPECT_EQ(spentTries(), 1) << "the new picture takes input";
}
