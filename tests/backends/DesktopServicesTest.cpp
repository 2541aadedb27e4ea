/*
 * Tests how web addresses are checked and opened, how the share page's address is built, and how a
 * house advert runs from load to close. The advert tests share a fixture that puts the first card
 * on screen in a bare engine. Time passes only by frames of a sixtieth of a second, so a countdown
 * of seconds needs no real waiting. Tests that look at several cards let the current one run out,
 * then load and show the next.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/UiInput.h"
#include "render/text/FontSet.h"
#include "render/text/TextLayout.h"
#include "engine/UiLayout.h"
#include "backends/shared/BrowserLauncher.h"
#include "backends/shared/BrowserSocialNetwork.h"
#include "engine/Ui.h"
#include "backends/shared/HouseAdverts.h"
#include "support/BareEngine.h"

namespace {

using platform::desktop::BrowserLauncher;
using platform::desktop::HouseAdverts;

TEST(BrowserLauncher, OnlyWholeWebAddressesAreHandedToTheBrowser) {
    // The right scheme is not enough: a space or a line break further on also gets an address
    // refused. "--help" stands for text that an opener program could read as an option.
    const struct {
        const char* url;
        bool web;
    } cases[] = {
        {"https://example.com/privacy", true},
        {"http://example.com/a?b=c&d=e", true},
        {"file:///etc/passwd", false},
        {"--help", false},
        {"example.com", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--new-window", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(BrowserLauncher::isWebAddress(c.url), c.web) << c.url;
}

TEST(BrowserLauncher, AnAddressThatIsNotOnTheWebIsLoggedAndNotOpened) {
    platform::RecordingLog log;
    BrowserLauncher browser(log);
    // No program exists at this path, so no browser starts during the test and the valid address
    // below must fail at the launch instead.
    browser.program = "/nonexistent/opener";
    EXPECT_FALSE(browser.open("javascript:alert(1)"));
    // Counted before the second open(), whose own failure may be logged too; the assertion also
    // guards the index below.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].text.find("only http and https addresses"), std::string::npos);
    EXPECT_FALSE(browser.open("https://example.com")) << "no opener program: a failure, not a success";
}

TEST(BrowserSocialNetwork, TheSharePageCarriesTheLinkEscaped) {
    // Unescaped, the "&d" would end the u parameter and start another one, so the shared link
    // would lose its tail.
    EXPECT_EQ(platform::desktop::BrowserSocialNetwork::sharePage("https://example.com/a?b=c&d"),
              "https://www.facebook.com/sharer/sharer.php?u=https%3A%2F%2Fexample.com%2Fa%3Fb%3Dc%26d");
}

// A house advert on an otherwise empty canvas, shown as the game shows one.
struct HouseAdvertTest : ::testing::Test {
    // Declared first because members are built in order: engine refers into bare, and adverts
    // takes its dispatcher.
    BareEngine bare;
    platform::Engine& engine = bare.engine;
    HouseAdverts adverts{bare.dispatcher};
    std::shared_ptr<platform::RewardedAd> advert;
    int earned = 0, opened = 0, closed = 0;

    void SetUp() override {
        engine.scene.create("canvas").add<platform::Canvas>();
        adverts.attach(engine);
        adverts.loadRewarded("unit", [this](std::shared_ptr<platform::RewardedAd> a, const std::string&) { advert = a; });
        // A frame runs before advert is looked at, so the load callback need not come from inside
        // loadRewarded().
        engine.frame(1.f / 60);
        ASSERT_TRUE(advert && advert->canShowAd());
        advert->fullScreenContentOpened.subscribe([this] { ++opened; });
        advert->fullScreenContentClosed.subscribe([this] { ++closed; });
        advert->show([this] { ++earned; });
        // An advert can be shown once, which is why the loops below load a new one for each card.
        EXPECT_FALSE(advert->canShowAd());
        engine.frame(1.f / 60);
    }
    // A card that was never created counts as not shown, like one that is switched off.
    bool cardShown() const {
        const auto* card = engine.scene.find(HouseAdverts::kCardName);
        return card && card->activeInHierarchy();
    }
};

TEST_F(HouseAdvertTest, TheCardCountsFiveSecondsThenGrantsTheRewardAndCloses) {
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(cardShown());
    // With the frame SetUp() ran after show(), this makes 241 frames, about 4.02 s: still short of
    // five. The next loop goes on to about 6.02 s.
    for (int i = 0; i < 60 * 4; ++i) engine.frame(1.f / 60);
    EXPECT_EQ(earned, 0);
    EXPECT_TRUE(cardShown());
    for (int i = 0; i < 60 * 2; ++i) engine.frame(1.f / 60);
    EXPECT_EQ(earned, 1);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(cardShown());
}

TEST_F(HouseAdvertTest, TheCloseButtonClosesAtOnceWithoutTheReward) {
    // Pressed through the interface's input, at the button's place on screen.
    platform::UiLayout layout;
    layout.compute(*engine.scene.find("canvas"), engine.screen);
    const auto* rect = layout.rectOf(*engine.scene.find(HouseAdverts::kCloseName));
    ASSERT_NE(rect, nullptr);
    // The pivot is in the rectangle's own coordinates; toScreen turns it into the screen position
    // the input takes.
    const platform::Vec3 centre = rect->toScreen.apply(rect->pivot);
    platform::UiInput ui;
    ui.down(engine, centre);
    ui.up(engine, centre);
    EXPECT_EQ(closed, 1);
    // Six seconds outlast the countdown, so a count still running after the close would show up as
    // a reward or a second close.
    for (int i = 0; i < 60 * 6; ++i) engine.frame(1.f / 60);
    EXPECT_EQ(earned, 0);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(cardShown());
}

// Every tip fits its box, which stands clear of the close button: no word is hidden under it.
TEST_F(HouseAdvertTest, EveryTipFitsItsBoxClearOfTheCloseButton) {
    // Real fonts are needed because the fit depends on the measured width of the words.
    text::FontSet fonts;
    std::string error;
    ASSERT_TRUE(fonts.load(text::FontSet::systemDir, error)) << error;
    std::set<std::string> seen;
    // The first pass looks at the card from SetUp(), and each pass ends by showing the card for
    // the next.
    for (int card = 0; card < 8; ++card) {
        platform::UiLayout layout;
        layout.compute(*engine.scene.find("canvas"), engine.screen);
        const auto* title = engine.scene.find("houseAdvertTitle");
        ASSERT_NE(title, nullptr);
        const auto& t = *title->get<platform::Text>();
        seen.insert(t.text);
        const platform::UiRect &words = *layout.rectOf(*title),
                               &close = *layout.rectOf(*engine.scene.find(HouseAdverts::kCloseName));
        // Corners and sizes are in screen pixels, font sizes in canvas units: at a scale of 2, a
        // box 600 pixels wide gives the text 300 units.
        const float s = layout.canvas().scale;
        platform::Vec3 a[4], b[4];  // bottom-left, bottom-right, top-right, top-left
        words.corners(a);
        close.corners(b);
        // Two boxes are apart if one ends before the other begins on either axis; touching edges
        // pass.
        EXPECT_TRUE(a[2].x <= b[0].x || b[2].x <= a[0].x || a[2].y <= b[0].y || b[2].y <= a[0].y)
            << "\"" << t.text << "\" runs under the close button";
        const auto placed = text::layoutText(fonts.face(t.bold), t.text, {t.fontSize, t.align, t.valign, t.wrap, t.shrink},
                                             words.width / s, words.height / s);
        EXPECT_TRUE(placed.fits) << t.text;
        // Text allowed to shrink could fit by getting smaller, so the size is checked as well. The
        // factor only forgives rounding: 40 may come out as 39.96.
        EXPECT_GE(placed.size, t.fontSize * 0.999f) << t.text << " is shrunk";
        for (int i = 0; i < 60 * 6; ++i) engine.frame(1.f / 60);
        adverts.loadRewarded("unit", [this](std::shared_ptr<platform::RewardedAd> a, const std::string&) { advert = a; });
        engine.frame(1.f / 60);
        advert->show([] {});
        engine.frame(1.f / 60);
    }
    // Texts may repeat among the eight cards, but at least five different ones must have appeared.
    EXPECT_GE(seen.size(), 5u) << "every tip looked at";
}

TEST_F(HouseAdvertTest, TheCardCatchesPressesMeantForTheInterfaceBeneath) {
    platform::UiInput ui;
    // hit() only asks which element would take a press at this point.
    const auto target = ui.hit(engine, {100, 100, 0});
    ASSERT_NE(target.element, nullptr);
    EXPECT_EQ(target.element->name, HouseAdverts::kCardName);
}

}  // namespace

// The player already has the game: each card tells them something useful instead, a different
// tip each time, and never advertises the game itself.
TEST_F(HouseAdvertTest, EachCardShowsADifferentTipAndNeverAdvertisesTheGameItself) {
    // Keeps the words of all earlier cards, so the third is compared with the first as well as the
    // second.
    std::vector<std::string> said;
    for (int card = 0; card < 3; ++card) {
        const auto* title = engine.scene.find("houseAdvertTitle");
        ASSERT_NE(title, nullptr);
        const std::string words = title->get<platform::Text>()->text;
        EXPECT_EQ(words.find("Quillory"), std::string::npos) << words;
        for (const auto& before : said) EXPECT_NE(words, before);
        said.push_back(words);
        for (int i = 0; i < 60 * 6; ++i) engine.frame(1.f / 60);
        // The old card must be gone before the next loads, or its title could be read again.
        ASSERT_FALSE(cardShown());
        adverts.loadRewarded("unit", [this](std::shared_ptr<platform::RewardedAd> a, const std::string&) { advert = a; });
        engine.frame(1.f / 60);
        advert->show([] {});
        engine.frame(1.f / 60);
    }
}
