/*
 * Runs rewarded adverts through a headless SDK and checks what the game gives in return, along
 * with its popups, prices, sound, saving and reloading. A test picks an outcome with nextLoad or
 * nextShow, makes a request on the game or its AdsController, runs frames, then reads game state,
 * visible objects and the recorded calls. Outcomes have to be set before the frames that use them,
 * and an advert has to be loaded before a request can pay out.
 */
#include <gtest/gtest.h>

#include "engine/Audio.h"
#include "engine/Ui.h"
#include "prefs/PlayerPrefs.h"
#include "services/AdsController.h"
#include "support/PlayFixture.h"

using platform::headless::HeadlessAdverts;

namespace {

// Play position 2 shows picture 1; this point of it hides nothing.
constexpr int kAdvertPosition = 2;
constexpr float kEmptyX = 3.0f, kEmptyY = -2.5f;

class Adverts : public PlayFixture {
protected:
    AdsController& ads() { return *game().ads; }
    HeadlessAdverts& sdk() { return app.adverts(); }
    // Start-up asked the SDK to initialise; its completion and the first load arrive on the next
    // two frames.
    void loadFirstAdvert() { app.frame(2); }
    // Long enough for an advert to open, play and close, and the frame loop to show the message.
    void watch() { app.frame(sdk().showFrames + 3); }
    // Counts over the whole record so far, so a test that needs the calls of one step takes the
    // count before and after it. Entries without a "call" field read as empty and do not match.
    int records(const std::string& call) {
        int n = 0;
        for (const auto& e : app.record().ofKind("ads"))
            if (e.value("call", "") == call) ++n;
        return n;
    }
    // Tells only that the event was recorded at some time, not how often.
    bool designEvent(const std::string& name) {
        for (const auto& e : app.record().ofKind("analytics"))
            if (e.value("type", "") == "design" && e.value("name", "") == name) return true;
        return false;
    }
    // Taps a point that hides nothing until no tries are left. The loop has no other way out, so
    // it relies on these taps costing tries. The last wait gives the out-of-tries popup time to
    // appear, since callers look for it straight afterwards.
    void spendEveryTry() {
        app.prefs().SetBool("tuttriesdone", true);
        playPicture(kAdvertPosition);
        while (game().totalAttempts > 0) {
            app.tapWorld(kEmptyX, kEmptyY);
            app.wait(0.2f);
        }
        app.wait(0.3f);
    }
};

}  // namespace

TEST_F(Adverts, ARequestWithNoAdvertLoadedShowsTheNoAdvertsPopupAndGrantsNothing) {
    // Set before loadFirstAdvert(), because the first load takes its outcome during those two
    // frames.
    sdk().nextLoad = HeadlessAdverts::LoadOutcome::NoFill;
    loadFirstAdvert();
    const int hints = game().totalHints;
    game().showRewardedHintVideo();
    app.frame();
    EXPECT_TRUE(shown("noAdsAvailable"));
    EXPECT_FALSE(game().showRewardedAd) << "the request is used up";
    EXPECT_EQ(records("show"), 0);
    // Runs as long as a real advert would take, so a reward granted late would be caught too.
    watch();
    EXPECT_EQ(game().totalHints, hints);
    EXPECT_FALSE(shown("boughtCongrats"));
    EXPECT_FALSE(designEvent("ads:showrewardedvideo:hint"));
}

TEST_F(Adverts, AHintAdvertAfterALoadGrantsAHintWithItsMessage) {
    loadFirstAdvert();
    const int hints = game().totalHints;
    game().showRewardedHintVideo();
    watch();
    EXPECT_EQ(game().totalHints, hints + 1);
    EXPECT_TRUE(shown("boughtCongrats"));
    EXPECT_EQ(object("boughtAnyText").get<platform::Text>()->text, "You got a free\nhint!");
    EXPECT_TRUE(designEvent("ads:showrewardedvideo:hint"));
}

TEST_F(Adverts, ACompletedCoinAdvertGivesFiveSavedCoinsWithTheMessageAndTheSound) {
    loadFirstAdvert();
    const int coins = game().coins;
    const int sounds = game().winSectionSound->plays;
    game().WatchVideoForCoins();
    // Read before any frame has run: the call itself has to hide the offer.
    EXPECT_FALSE(shown("freeCoinsAdContainer")) << "the offer hides at once";
    app.frame();
    EXPECT_EQ(game().coins, coins) << "nothing before the advert has played";
    watch();
    EXPECT_EQ(game().coins, coins + 5);
    EXPECT_TRUE(shown("boughtCongrats"));
    EXPECT_EQ(object("boughtAnyText").get<platform::Text>()->text, "You got 5 free\ncoins!");
    EXPECT_EQ(game().winSectionSound->plays, sounds + 1);
    EXPECT_FALSE(shown("freeCoinsAdContainer"));
    EXPECT_TRUE(designEvent("ads:showrewardedvideo:5coins"));

    // After the restart the coins can only match if the reward was written to storage.
    app.restart();
    EXPECT_EQ(game().coins, coins + 5) << "saved";
}

TEST_F(Adverts, TheCoinMessageIsSilentWithSoundOff) {
    loadFirstAdvert();
    game().soundOn = false;
    const int sounds = game().winSectionSound->plays;
    game().WatchVideoForCoins();
    watch();
    EXPECT_TRUE(shown("boughtCongrats"));
    EXPECT_EQ(game().winSectionSound->plays, sounds);
}

TEST_F(Adverts, ATriesAdvertResumesThePictureWithOneTryAndNoPopup) {
    loadFirstAdvert();
    spendEveryTry();
    ASSERT_TRUE(shown("outOfAttempts"));
    const int problem = game().problemNum;

    game().showRewardedVideo();
    // Checked before the advert plays: asking for it is what raises the price from 30 to 60, not
    // finishing it.
    EXPECT_EQ(game().outOfAttemptsCost, 60);
    watch();
    // One try, none used and the same problem number together show that the picture was resumed
    // and not begun again or swapped for another.
    EXPECT_EQ(game().totalAttempts, 1);
    EXPECT_EQ(game().attempts, 0);
    EXPECT_EQ(game().problemNum, problem);
    EXPECT_FALSE(game().gameOver);
    EXPECT_FALSE(shown("outOfAttempts"));
    EXPECT_FALSE(shown("boughtCongrats"));
    EXPECT_TRUE(designEvent("ads:showrewardedvideo:tries"));

    // The resumed picture takes taps again: its one try can be spent.
    app.wait(0.6f);
    app.tapWorld(kEmptyX, kEmptyY);
    app.wait(0.2f);
    EXPECT_EQ(game().totalAttempts, 0);
}

// The try is kept the moment it is granted, as every reward is: the app killed right after the
// advert starts again with it.
TEST_F(Adverts, TheTryATriesAdvertGrantsOutlivesTheAppKilledAtOnce) {
    loadFirstAdvert();
    spendEveryTry();
    ASSERT_TRUE(shown("outOfAttempts"));
    game().showRewardedVideo();
    watch();
    ASSERT_EQ(game().totalAttempts, 1);

    app.restart();
    EXPECT_EQ(game().totalAttempts, 1);
    // Looked at again after a frame, in case the first update after start-up changes the count.
    app.frame();
    EXPECT_EQ(game().totalAttempts, 1);
}

TEST_F(Adverts, TheTriesAdvertRaisesTheCoinPriceEvenWithoutAnAdvert) {
    sdk().nextLoad = HeadlessAdverts::LoadOutcome::NoFill;
    loadFirstAdvert();
    game().showRewardedVideo();
    app.frame();
    EXPECT_TRUE(shown("noAdsAvailable"));
    EXPECT_EQ(game().outOfAttemptsCost, 60);
    // Refreshes the popup from the new price: at 60 the special offer is hidden and the text
    // follows.
    game().checkVideoButtons();
    EXPECT_FALSE(shown("outOfAttemptsSpecialOffer"));
    EXPECT_EQ(object("outOfAttemptsCostText").get<platform::Text>()->text, "60");
}

// Each checkVideoButtons() call counts as one opening of the popup. The button shows for 1, 4, 7
// and 10, where the remainder by 3 is 1, and stays hidden for the others.
TEST_F(Adverts, TheOutOfTriesAdvertButtonShowsOnTheFirstPopupAndEveryThirdAfter) {
    for (int popup = 1; popup <= 10; ++popup) {
        game().checkVideoButtons();
        EXPECT_EQ(shown("outOfAttemptsVideoButton"), popup % 3 == 1) << "popup " << popup;
        EXPECT_TRUE(shown("outOfAttemptsSpecialOffer")) << "the first top-up still costs 30";
        EXPECT_EQ(object("outOfAttemptsCostText").get<platform::Text>()->text, "30");
    }
}

// Reaches the popup through real play. One earlier checkVideoButtons() call during start-up or
// play would make this the second opening and hide the button.
TEST_F(Adverts, TheOutOfTriesPopupOffersTheAdvertTheFirstTimeTriesRunOut) {
    spendEveryTry();
    ASSERT_TRUE(shown("outOfAttempts"));
    EXPECT_TRUE(shown("outOfAttemptsVideoButton"));
}

TEST_F(Adverts, MusicIsHeldSilentWhileAnAdvertShowsAndComesBackAtThreeTenths) {
    loadFirstAdvert();
    game().WatchVideoForCoins();
    // Enough frames for the advert to open but not to end; the assertion below confirms it.
    app.frame(2);
    ASSERT_TRUE(ads().adShowing);
    // The volumes are raised by hand and must be back at 0 a frame later, so silencing once when
    // the advert opens is not enough.
    for (auto* source : {game().music, game().menumusic, game().manCityAmbientCrowd}) {
        EXPECT_EQ(source->volume, 0);
        source->volume = 1;  // as a screen change would
    }
    game().fidomusic->volume = 0.7f;
    app.frame();
    for (auto* source : {game().music, game().menumusic, game().manCityAmbientCrowd}) EXPECT_EQ(source->volume, 0);
    EXPECT_EQ(game().fidomusic->volume, 0.7f) << "not one of the held sources";

    // A value other than 1, so the last check proves that the end of an advert sets the overall
    // volume back to full.
    engine().audio.volume = 0.2f;
    watch();
    EXPECT_FALSE(ads().adShowing);
    for (auto* source : {game().music, game().menumusic, game().manCityAmbientCrowd})
        EXPECT_FLOAT_EQ(source->volume, 0.3f);
    EXPECT_EQ(engine().audio.volume, 1);
}

TEST_F(Adverts, EveryAdvertEndingStartsTheNextLoad) {
    // One way an advert can end, with what should follow. An advert closed without earning gives
    // neither coins nor a popup.
    struct Case {
        HeadlessAdverts::ShowOutcome outcome;
        int coinsGained;
        bool noAdvertsPopup;
        bool message;
    };
    const Case cases[] = {
        {HeadlessAdverts::ShowOutcome::Earn, 5, false, true},
        {HeadlessAdverts::ShowOutcome::NoEarn, 0, false, false},
        {HeadlessAdverts::ShowOutcome::FailOpen, 0, true, false},
    };
    loadFirstAdvert();
    // The cases share one game, so each uses the advert whose load the previous case started. Both
    // popups are hidden first, or one left over from the case before would count for this one.
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.outcome));
        setShown(ads().noAdsAvailable, false);
        setShown(game().boughtCongrats, false);
        sdk().nextShow = c.outcome;
        const int coins = game().coins, loads = records("load");
        game().WatchVideoForCoins();
        watch();
        EXPECT_EQ(game().coins, coins + c.coinsGained);
        EXPECT_EQ(shown("noAdsAvailable"), c.noAdvertsPopup);
        EXPECT_EQ(shown("boughtCongrats"), c.message);
        EXPECT_FALSE(ads().adShowing);
        EXPECT_EQ(records("load"), loads + 1);
        ASSERT_TRUE(ads().rewardedAd && ads().rewardedAd->canShowAd()) << "the next advert is ready";
    }
}

// Traced from the first failure: one load at 29.5 s, two at 30.5 s, still two at 89.5 s and three
// at 91 s. The retries therefore fall near 30 s and 90 s, the second delay being twice the first.
TEST_F(Adverts, AFailedLoadIsRetriedAfterAGrowingDelay) {
    sdk().nextLoad = HeadlessAdverts::LoadOutcome::NoFill;
    loadFirstAdvert();
    EXPECT_TRUE(logged("Rewarded ad failed to load an ad with error : No fill"));
    ASSERT_EQ(records("load"), 1);

    app.wait(29.5f);
    EXPECT_EQ(records("load"), 1);
    app.wait(1.f);
    EXPECT_EQ(records("load"), 2) << "first retry after 30 s";

    app.wait(59.f);
    EXPECT_EQ(records("load"), 2);
    // Changed only after the first retry has failed as well; a fill before that would end the
    // retries and leave the 60 s delay untested.
    sdk().nextLoad = HeadlessAdverts::LoadOutcome::Fill;
    app.wait(1.5f);
    EXPECT_EQ(records("load"), 3) << "second retry 60 s after the first";

    const int hints = game().totalHints;
    game().showRewardedHintVideo();
    watch();
    EXPECT_EQ(game().totalHints, hints + 1) << "adverts work again";
}

TEST_F(Adverts, FreeCoinButtonsCountTheirAdvertsUpToTheLimit) {
    sdk().nextLoad = HeadlessAdverts::LoadOutcome::NoFill;
    loadFirstAdvert();
    ads().showAdCheckReady(true);
    EXPECT_TRUE(shown("noAdsAvailable"));
    EXPECT_EQ(ads().adCount, 0) << "nothing counted without an advert";

    sdk().nextLoad = HeadlessAdverts::LoadOutcome::Fill;
    // Passes the 30 s retry delay, so an advert is loaded when the loop begins.
    app.wait(31.f);
    // The click event reports this number plus one, hence the 12 expected below.
    game().orderedImage = 11;
    for (int watched = 1; watched <= 7; ++watched) {
        const int coins = game().coins;
        ads().showAdCheckReady(true);
        watch();
        EXPECT_EQ(ads().adCount, watched);
        EXPECT_EQ(game().coins, coins + 5);
        EXPECT_EQ(shown("freeCoinsButtons[0]") && shown("freeCoinsButtons[1]"), watched < 7) << watched;
    }
    int clicks = 0;
    for (const auto& e : app.record().ofKind("analytics"))
        if (e.value("name", "") == "ads:clickedfreecoins") {
            ++clicks;
            EXPECT_EQ(e.value("value", 0.0), 12.0);
        }
    // showAdCheckReady() ran eight times, but the first call had no advert and must not be
    // recorded as a click.
    EXPECT_EQ(clicks, 7);
}

TEST_F(Adverts, AnAdvertRewardHoldsPlayInputAMoment) {
    loadFirstAdvert();
    game().WatchVideoForCoins();
    // Steps one frame at a time to stop just as the advert ends. The hold lasts at most 0.2 s, so
    // the extra frames of watch() could use part of it up before it is read.
    app.frame(sdk().showFrames + 1);
    while (ads().adShowing) app.frame();
    EXPECT_GT(game().startDelay, now());
    EXPECT_LE(game().startDelay, now() + 0.2f);
}
