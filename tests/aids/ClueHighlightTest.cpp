/*
 * Tests hints as a player meets them: spending one, the lens's run through its phases, the popup
 * for an empty stock and the purchases that refill it. The fixtures start a picture, press buttons
 * by name and step the app through frames, then compare the game's fields, the objects shown and
 * the recorded analytics. Hints plays with the starting stock of three, OutOfHints empties it, and
 * HintPurchase runs one test over a table of purchases. Many waits come in pairs, one ending just
 * short of a deadline and one just past it, so a changed timing fails a test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "aids/ClueHighlight.h"
#include "aids/FindInfo.h"
#include "core/PencilControl.h"
#include "platform/Haptics.h"
#include "progress/ProgressFixture.h"
#include "ui/PurchaseEffectControl.h"

using platform::Vec3;

namespace {

// Play position 6 hides seven objects and runs no character tutorial.
constexpr int kCluePosition = 6;

class Hints : public ProgressFixture {
protected:
    void SetUp() override {
        ProgressFixture::SetUp();
        playWithoutTutorials(kCluePosition);
        objects = objectPositions();
        // A fatal failure in SetUp keeps the test body from running, so the fixed indices 0 to 6
        // used by the tests are valid whenever a body runs.
        ASSERT_EQ(objects.size(), 7u);
    }
    ClueHighlight& lens() { return *game().clueHighlight; }
    // The lens's own object stands at the target from the moment it is chosen; the separate
    // magnifyingGlass object is what glides there.
    Vec3 target() { return lens().gameObject().position(); }
    void pressHint() { press("hintButton"); }
    // Runs frames until the running hint has ended; false when it never did.
    bool finishHint() {
        // Gives up after 1200 frames, so a hint that gets stuck fails the test instead of hanging
        // it.
        for (int i = 0; i < 60 * 20 && game().clueOn; ++i) app.frame();
        return !game().clueOn;
    }
    // Index of the object a hint went to.
    size_t targetIndex() {
        // Call this once the hint has chosen, half a second after the press; before that the
        // lens's object may still stand at an earlier target. A result of objects.size() means
        // that no object matched.
        for (size_t i = 0; i < objects.size(); ++i)
            if (Vec3::distance(objects[i], target()) < 1e-4f) return i;
        return objects.size();
    }
    // A tap on an object starts the pencil, which blocks the hint button; the wait lets the
    // drawing finish before the test goes on.
    void find(size_t i) {
        app.tapWorld(objects[i].x, objects[i].y);
        app.wait(3.5f);
    }
    std::vector<Vec3> objects;
};

}  // namespace

TEST_F(Hints, AHintSpendsOneAndShowsTheLensOnAnUnfoundObject) {
    pressHint();
    EXPECT_EQ(game().totalHints, 2);
    EXPECT_TRUE(game().clueOn);
    EXPECT_TRUE(game().clueActivated);
    EXPECT_EQ(app.prefs().GetInt("dth"), 2) << "the spent hint is saved at once";
    EXPECT_EQ(app.haptics().played.back(), platform::HapticPattern::MediumImpact);
    const auto used = analytics("design");
    ASSERT_FALSE(used.empty());
    // The level in the event is the play position counted from one and padded to two digits:
    // position 6 gives 07.
    EXPECT_EQ(used.back()["name"], "UseHint:Level 07");

    // Nothing happens for half a second; then the lens fades in at the picture's centre.
    app.wait(0.4f);
    EXPECT_EQ(lens().cluePhase, ClueHighlight::kChoose);
    app.wait(0.2f);
    EXPECT_EQ(lens().cluePhase, ClueHighlight::kShow);
    EXPECT_TRUE(shown("magnifyingGlassParent"));
    EXPECT_LT(targetIndex(), objects.size()) << "the target is one of the picture's objects";
    EXPECT_EQ(object("magnifyingGlass").position(), (Vec3{0, 0, 0}));
    EXPECT_EQ(object("background").get<platform::SpriteRenderer>()->sprite,
              game().sourceImages[size_t(game().problemNum)]);

    // After a second of showing, the lens glides onto the target and fades out there.
    while (lens().cluePhase != ClueHighlight::kFadeOut && game().clueOn) app.frame();
    // The loop above also stops when the hint ends, so a missing fade-out phase can't keep it
    // running; the lens must then be at the target.
    EXPECT_LT(Vec3::distance(object("magnifyingGlass").position(), target()), 0.01f);
    // The camera is sent to the target too, with its z kept at -10.
    EXPECT_EQ(game().cameraPosGoto, (Vec3{target().x, target().y, -10}));
    ASSERT_TRUE(finishHint());
    EXPECT_EQ(lens().cluePhase, ClueHighlight::kIdle);
    EXPECT_FALSE(shown("magnifyingGlassParent"));
    // At most 0 rather than exactly 0, since a fade that goes down in steps may end slightly below
    // it.
    EXPECT_LE(object("glass").get<platform::SpriteRenderer>()->color.a, 0.f);
    EXPECT_EQ(game().found, 0) << "a hint finds nothing by itself";
}

TEST_F(Hints, FoundObjectsAreNeverChosenAndTheOthersEquallyOften) {
    find(1);
    find(4);
    ASSERT_EQ(game().found, 2);
    // Enough for all 250 presses, so the stock never runs out and the popup never takes the place
    // of a hint.
    game().totalHints = 500;
    std::map<size_t, int> chosen;
    constexpr int kHints = 250;
    for (int i = 0; i < kHints; ++i) {
        pressHint();
        // Just past the half-second wait, so the target has been chosen when it is read.
        app.wait(0.55f);
        chosen[targetIndex()] += 1;
        ASSERT_TRUE(finishHint());
        app.wait(0.5f);
    }
    // count() is used because operator[] would insert a missing key.
    EXPECT_EQ(chosen.count(1), 0u);
    EXPECT_EQ(chosen.count(4), 0u);
    EXPECT_EQ(chosen.count(objects.size()), 0u) << "every hint went to an object";
    // Five unfound objects, 50 hints each expected.
    for (size_t i : {0u, 2u, 3u, 5u, 6u}) {
        // With 250 hints and a chance of one in five, the standard deviation is sqrt(250 * 0.2 *
        // 0.8), about 6.3. The bounds lie 20 from the expected 50, a little over three deviations,
        // so a fair choice rarely fails here.
        EXPECT_GT(chosen[i], 30) << "object " << i;
        EXPECT_LT(chosen[i], 70) << "object " << i;
    }
}

TEST_F(Hints, WithOneObjectLeftEveryHintGoesToIt) {
    // Finds indices 0 to 5 one after another, which leaves index 6 as the only possible target.
    for (size_t i = 0; i < 6; ++i) find(i);
    ASSERT_EQ(game().found, 6);
    for (int i = 0; i < 3; ++i) {
        pressHint();
        app.wait(0.55f);
        EXPECT_EQ(targetIndex(), 6u);
        ASSERT_TRUE(finishHint());
        app.wait(0.5f);
    }
}

TEST_F(Hints, ASecondPressSpendsNothingAndOnlyHoldsTheLens) {
    pressHint();
    app.wait(0.7f);
    ASSERT_EQ(lens().cluePhase, ClueHighlight::kShow);
    const float fade = lens().fade;
    pressHint();
    EXPECT_EQ(game().totalHints, 2);
    // A press during a running hint moves startDelay to half a second from now and leaves the
    // stock at 2.
    EXPECT_FLOAT_EQ(game().startDelay, now() + 0.5f);
    // Still inside the hold, so the fade must equal the value read before the press.
    app.wait(0.45f);
    EXPECT_FLOAT_EQ(lens().fade, fade) << "the press holds the running hint for half a second";
    EXPECT_EQ(lens().cluePhase, ClueHighlight::kShow);
    ASSERT_TRUE(finishHint());
    EXPECT_EQ(game().totalHints, 2);
}

TEST_F(Hints, AHintHeldByAPopupMovesOnByItsPhaseTimerOnceTheyClose) {
    pressHint();
    app.wait(0.7f);
    ASSERT_EQ(lens().cluePhase, ClueHighlight::kShow);
    setShown(game().settingsPopup, true);
    const float fade = lens().fade;
    const Vec3 lensAt = object("magnifyingGlass").position();
    // Longer than the one second of the show phase, so its timer runs out while the popup keeps
    // the phase from changing. The fade and the lens position must not move meanwhile.
    app.wait(2);
    EXPECT_EQ(lens().cluePhase, ClueHighlight::kShow);
    EXPECT_FLOAT_EQ(lens().fade, fade);
    EXPECT_EQ(object("magnifyingGlass").position(), lensAt);
    setShown(game().settingsPopup, false);
    app.frame();
    EXPECT_EQ(lens().cluePhase, ClueHighlight::kGlide) << "the show phase's time passed while the popup was open";
}

TEST_F(Hints, TheHintButtonDoesNothingWhilePlayIsHeld) {
    struct Case {
        const char* what;
        std::function<void()> hold;
    };
    // Each row sets up one condition that blocks the hint button; what names it in a failure
    // message.
    const Case cases[] = {
        {"settings popup", [this] { setShown(game().settingsPopup, true); }},
        {"find-what popup", [this] { setShown(game().findWhatPopup, true); }},
        {"shop", [this] {
             game().activateShop(1);
             app.wait(0.3f);
         }},
        {"find-info panel", [this] { setShown(game().fi, true); }},
        {"pencil drawing", [this] { app.tapWorld(objects[0].x, objects[0].y); }},
        {"first-run tutorial", [this] { game().initialTutorialActive = true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case begins with a restart, so a hold left by the previous row can't be what
        // blocks the button.
        app.restart();
        playWithoutTutorials(kCluePosition);
        c.hold();
        pressHint();
        app.frame();
        EXPECT_EQ(game().totalHints, 3);
        EXPECT_FALSE(game().clueOn);
        EXPECT_FALSE(game().clueActivated);
    }
}

namespace {

class OutOfHints : public Hints {
protected:
    void SetUp() override {
        Hints::SetUp();
        game().totalHints = 0;
        // The hint button's text follows the stock when a frame runs, so one is needed before a
        // test can read the plus sign.
        app.frame();
    }
    // Returns the coin amount in the name of the layout shown, or -1 when none is, so a missing
    // layout can't pass for the one named 0.
    int layout() {
        return shown("outOfHintsSetup30") ? 30 : shown("outOfHintsSetup15") ? 15 : shown("outOfHintsSetup0") ? 0 : -1;
    }
};

}  // namespace

TEST_F(OutOfHints, TheEmptyStockOpensThePopupWithTheOfferTheBalanceAllows) {
    EXPECT_EQ(text("hintsText"), "+");
    struct Case {
        int coins, layout;
    };
    // The balances lie on both sides of each threshold: 14 and 15, then 29 and 30. With 200 the
    // offer stays the one for 30.
    for (const Case c : {Case{14, 0}, Case{15, 15}, Case{29, 15}, Case{30, 30}, Case{200, 30}}) {
        SCOPED_TRACE(c.coins);
        game().coins = c.coins;
        pressHint();
        EXPECT_TRUE(shown("outOfHints"));
        EXPECT_EQ(layout(), c.layout);
        EXPECT_TRUE(game().clueActivated);
        EXPECT_FALSE(game().clueOn);
        EXPECT_EQ(game().coins, c.coins) << "opening the popup spends nothing";
        press("outOfHintsClose");
        // Longer than the half second that closing takes, so the next balance starts from a hidden
        // popup.
        app.wait(0.6f);
        EXPECT_FALSE(shown("outOfHints"));
    }
}

TEST_F(OutOfHints, TheAdvertIsOfferedOnEveryThirdOpeningAlsoAcrossARestart) {
    // Opens and closes the popup once and returns whether the advert was offered. The advert is
    // read before the close, while the popup is still up.
    auto open = [this] {
        game().activateOutOfHints();
        const bool advert = shown("outOfHintsVideo");
        press("outOfHintsClose");
        app.wait(0.6f);
        return advert;
    };
    EXPECT_FALSE(open());
    EXPECT_FALSE(open());
    game().buyOneHint();  // any save keeps the count
    app.restart();
    EXPECT_TRUE(open());
    // The opening that offers the advert sets the count back to 0, so the next two go without it
    // and the third has it again.
    EXPECT_EQ(game().outOfHintsVideoCount, 0);
    EXPECT_FALSE(open());
    EXPECT_FALSE(open());
    EXPECT_TRUE(open());
}

TEST_F(OutOfHints, TheBuyButtonBuysByTheLayoutShownAndClosesThePopupHalfASecondLater) {
    struct Case {
        int coins;
        const char* button;
        int coinsAfter, hintsAfter;
        bool shopOpens;
    };
    // With 30 coins the button buys three hints; with 29 it buys one for 15 and leaves 14; with 14
    // it buys nothing and opens the shop instead.
    const Case cases[] = {
        {30, "outOfHintsSetup30Buy", 0, 3, false},
        {29, "outOfHintsSetup15Buy", 14, 1, false},
        {14, "outOfHintsSetup0Buy", 14, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        app.restart();
        playWithoutTutorials(kCluePosition);
        game().totalHints = 0;
        game().coins = c.coins;
        pressHint();
        ASSERT_TRUE(shown(c.button));
        press(c.button);
        EXPECT_EQ(game().coins, c.coinsAfter);
        EXPECT_EQ(game().totalHints, c.hintsAfter);
        EXPECT_EQ(shown("shop"), c.shopOpens);
        if (c.shopOpens) {
            // The hint packs, below the rows of the four packs' themes.
            EXPECT_FLOAT_EQ(game().shopScroll->anchoredPosition.y, 1470 + 400 - 340);
        }
        // The popup plays its out animation in all three cases, also when the button leads to the
        // shop.
        EXPECT_EQ(object("outOfHints").get<platform::Animator>()->state, "outOfHintsOut");
        EXPECT_TRUE(logged("Init remove"));
        app.wait(0.45f);
        EXPECT_TRUE(shown("outOfHints")) << "the out animation plays first";
        app.wait(0.1f);
        EXPECT_FALSE(shown("outOfHints"));
        app.frame();
        EXPECT_EQ(text("hintsText"), c.hintsAfter < 1 ? "+" : std::to_string(c.hintsAfter));
    }
}

TEST_F(OutOfHints, APopupClosedByOtherMeansOpensAgainAndStays) {
    game().activateOutOfHints();
    game().removeOutOfHints();
    setShown(game().outOfHints, false);  // closed at once, before its out animation ended
    // The close deadline passes here while the popup is hidden. Reopening has to drop it; the
    // second wait would reveal a popup that still hid itself.
    app.wait(1);
    game().activateOutOfHints();
    app.wait(1);
    EXPECT_TRUE(shown("outOfHints"));
}

TEST_F(OutOfHints, ASecondCloseWithinHalfASecondRestartsTheOutAnimationAndTheWait) {
    game().activateOutOfHints();
    auto& animation = *object("outOfHints").get<platform::Animator>();
    const int plays = animation.plays;
    press("outOfHintsClose");
    app.wait(0.3f);
    press("outOfHintsClose");
    EXPECT_EQ(animation.plays, plays + 2);
    // The closes come at 0 and 0.3 s, which moves the deadline from 0.5 to 0.8 s: at 0.75 s the
    // popup still shows, and at 0.85 s it is gone.
    app.wait(0.45f);
    EXPECT_TRUE(shown("outOfHints")) << "half a second from the second close, not the first";
    app.wait(0.1f);
    EXPECT_FALSE(shown("outOfHints"));
    game().activateOutOfHints();
    app.wait(1);
    EXPECT_TRUE(shown("outOfHints")) << "hidden once; opened again it stays";
}

// Closing itself, the popup shrinks away over the half second before it is hidden, and opens
// again at its full size.
TEST_F(OutOfHints, ClosingShrinksThePopupAwayAndItOpensAgainWhole) {
    game().activateOutOfHints();
    app.frame();
    platform::GameObject& popup = object("outOfHints");
    // Read before the close is pressed, as the size that the reopened popup must have again.
    const float whole = popup.localScale.x;
    press("outOfHintsClose");
    float last = whole;
    // Samples at 0.1, 0.2, 0.3 and 0.4 s, all before the popup is hidden; each must be smaller
    // than the one before.
    for (int k = 0; k < 4; ++k) {
        app.wait(0.1f);
        ASSERT_TRUE(shown("outOfHints"));
        EXPECT_LT(popup.localScale.x, last) << "at " << 0.1f * float(k + 1) << " s";
        last = popup.localScale.x;
    }
    app.wait(0.2f);
    EXPECT_FALSE(shown("outOfHints"));
    game().activateOutOfHints();
    app.frame();
    // The shrinking must leave no trace in the scale once the popup is shown again.
    EXPECT_FLOAT_EQ(popup.localScale.x, whole);
}

TEST_F(Hints, APackBoughtAgainDuringItsFlashRestartsTheFlashFromInvisible) {
    // Pays for two packs of three hints at 30 coins each.
    game().coins = 60;
    setShown(game().shop, true);  // the flash plays on the bought row
    press("shopHints3");
    auto& flash = *object("h3Effect").get<PurchaseEffectControl>();
    app.wait(0.8f);
    ASSERT_GT(flash.fade, 0.5f);
    press("shopHints3");
    EXPECT_EQ(object("h3Effect").get<platform::Image>()->color.a, 0);
    app.wait(0.5f);
    // Half a second into a one-second brightening gives 0.5. Had the flash gone on from the first
    // purchase, it would be 1.3 s in and already fading, at about 0.7.
    EXPECT_NEAR(flash.fade, 0.5f, 0.05f) << "brightening again from the second purchase";
    // Brings the time since the second purchase to 2.1 s, just past the two seconds a flash lasts.
    app.wait(1.6f);
    EXPECT_FALSE(flash.active);
}

namespace {

// One purchase with the balance before it and the results expected. A refused purchase has
// hintsAdded 0 and coinsAfter equal to coins.
struct PackCase {
    const char* what;
    void (GAME::*buy)();
    int coins;
    int coinsAfter, hintsAdded;
    // False for buyOneHint even at 14 coins: it is refused without the message that the packs
    // bring up.
    bool notEnough;
    const char* flash;  // the shop row that flashes, or null
};

class HintPurchase : public ProgressFixture, public ::testing::WithParamInterface<PackCase> {};

}  // namespace

TEST_P(HintPurchase, TakesTheCoinsAndAddsTheHintsOrChangesNothing) {
    const PackCase& c = GetParam();
    startPicture(11);  // the twelfth picture: item ids read hints12
    setShown(game().shop, true);  // a pack's flash plays on its row of the shop
    game().coins = c.coins;
    // The stock, sounds and events are counted just before the purchase, so that anything from
    // starting the picture stays out of the comparison.
    const int hints = game().totalHints;
    const int coinSounds = game().coinSound->plays;
    const size_t sinks = analytics("resource").size();
    (game().*c.buy)();
    EXPECT_EQ(game().coins, c.coinsAfter);
    EXPECT_EQ(game().totalHints, hints + c.hintsAdded);
    EXPECT_EQ(shown("notEnoughCoins"), c.notEnough);
    // The coin sound, the analytics event and the flash come only with a pack that was really
    // bought. A single hint brings none of them, and neither does a refused pack.
    const bool pack = c.flash != nullptr && c.hintsAdded > 0;
    EXPECT_EQ(game().coinSound->plays, coinSounds + (pack ? 1 : 0));
    const auto resources = analytics("resource");
    ASSERT_EQ(resources.size(), sinks + (pack ? 1 : 0));
    if (pack) {
        const auto& e = resources.back();
        EXPECT_EQ(e["flow"], "sink");
        EXPECT_EQ(e["currency"], "coins");
        // The amount is positive although coins leave the balance: six hints take 60 down to 10
        // and report 50.
        EXPECT_EQ(e["amount"], float(c.coins - c.coinsAfter));
        EXPECT_EQ(e["itemType"], "hints");
        EXPECT_EQ(e["itemId"], "hints12");
        auto& flash = *object(c.flash).get<PurchaseEffectControl>();
        EXPECT_TRUE(flash.active);
        app.wait(1.0f);
        EXPECT_NEAR(flash.fade, 1, 0.05f) << "brightens for a second";
        app.wait(1.1f);
        EXPECT_FALSE(flash.active) << "and fades for a second";
        // The end of the flash clears active but leaves the effect's object shown.
        EXPECT_TRUE(shown(c.flash));
    }
    if (c.hintsAdded > 0) {
        // The restart drops what was only in memory, so matching values afterwards show that the
        // purchase saved itself.
        app.restart();
        EXPECT_EQ(game().totalHints, hints + c.hintsAdded) << "saved";
        EXPECT_EQ(game().coins, c.coinsAfter);
    }
}

// Each purchase is tried one coin short of its price and again with enough: the prices are 15, 30,
// 50 and 90. The row for six hints starts with 60 so that the 10 left over show that just the
// price is taken, not the whole balance.
INSTANTIATE_TEST_SUITE_P(
    Packs, HintPurchase,
    ::testing::Values(PackCase{"one hint short", &GAME::buyOneHint, 14, 14, 0, false, nullptr},
                      PackCase{"one hint", &GAME::buyOneHint, 15, 0, 1, false, nullptr},
                      PackCase{"three short", &GAME::add3Hints, 29, 29, 0, true, "h3Effect"},
                      PackCase{"three", &GAME::add3Hints, 30, 0, 3, false, "h3Effect"},
                      PackCase{"six short", &GAME::add6Hints, 49, 49, 0, true, "h6Effect"},
                      PackCase{"six", &GAME::add6Hints, 60, 10, 6, false, "h6Effect"},
                      PackCase{"twelve short", &GAME::add12Hints, 89, 89, 0, true, "h12Effect"},
                      PackCase{"twelve", &GAME::add12Hints, 90, 0, 12, false, "h12Effect"}));
