/*
 * Drives the start of the social network and analytics, link sharing and the messaging panel
 * through the game, and checks them by the event record and the log. Both services come up in one
 * call on the game, but only analytics asks for consent. Results of the social network are looked
 * at after a frame, since they arrive through callbacks. The headless network's outcomes are set
 * by the tests before the call that uses them.
 */
#include <gtest/gtest.h>

#include "platform/SocialNetwork.h"
#include "support/PlayFixture.h"

namespace {

class SocialNetwork : public PlayFixture {
protected:
    // An event without the field reads as an empty text and so is not counted for a named value.
    int calls(const std::string& kind, const std::string& field, const std::string& value) {
        int n = 0;
        for (const auto& e : app.record().ofKind(kind))
            if (e.value(field, "") == value) ++n;
        return n;
    }
    int socialCalls(const std::string& call) { return calls("social", "call", call); }
    int analyticsStarts() { return calls("analytics", "type", "initialize"); }
    // A first start: the services come up when the player accepts the privacy notice.
    void acceptPrivacy() {
        app.record().take();
        game().initAnalytics();
        // Gives the initialisation a frame to complete, so callers can check its outcome at once.
        app.frame();
    }
};

}  // namespace

TEST_F(SocialNetwork, StartingReportsAnActivationOnceInitialisedAndOnlyInitialisesOnce) {
    const int initialised = socialCalls("initialize"), activations = socialCalls("activateApp");
    acceptPrivacy();
    EXPECT_TRUE(logged("init analytics"));
    EXPECT_EQ(socialCalls("initialize"), initialised + 1);
    EXPECT_EQ(socialCalls("activateApp"), activations + 1) << "when the initialisation completes";
    EXPECT_TRUE(app.social().isInitialized());

    game().initAnalytics();
    app.frame();
    EXPECT_EQ(socialCalls("initialize"), initialised + 1) << "never a second initialisation";
    // Starting again reports another activation, even though the network is already initialised.
    EXPECT_EQ(socialCalls("activateApp"), activations + 2);
}

TEST_F(SocialNetwork, AFailedInitialisationIsLoggedAndNotRetried) {
    // Has to be set before the services start, since the outcome is decided by that one attempt.
    app.social().initializeSucceeds = false;
    const int initialised = socialCalls("initialize");
    acceptPrivacy();
    EXPECT_TRUE(logged("Failed to Initialize the Facebook SDK"));
    EXPECT_EQ(socialCalls("activateApp"), 0);
    // Five seconds of play give a retry time to show up in the count.
    app.wait(5);
    EXPECT_EQ(socialCalls("initialize"), initialised + 1);
}

TEST_F(SocialNetwork, AnalyticsStartsOnlyWithConsentAtThatMoment) {
    game().share = false;
    acceptPrivacy();
    EXPECT_FALSE(app.analytics().started());
    EXPECT_EQ(analyticsStarts(), 0);
    EXPECT_EQ(socialCalls("activateApp"), 1) << "the social network starts whatever the consent";

    // Consent given later reaches the service only when it is next started.
    game().share = true;
    // A frame alone must not notice the changed consent; only the next initAnalytics() reads it.
    app.frame();
    EXPECT_FALSE(app.analytics().started());
    game().initAnalytics();
    EXPECT_TRUE(app.analytics().started());
}

TEST_F(SocialNetwork, ShareOutcomesAreOnlyLogged) {
    struct Case {
        platform::ShareResult result;
        const char* line;
    };
    // A set first field or a non-empty second one gives the error line, even with no error text.
    // Otherwise the third field is logged when it has text, and the success line when it is empty.
    const Case cases[] = {
        {{true, "", ""}, "ShareLink Error: "},
        {{false, "network down", ""}, "ShareLink Error: network down"},
        {{false, "", ""}, "ShareLink success!"},
        {{false, "", "post-1234"}, "post-1234"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        app.social().nextShare = c.result;
        const int coins = game().coins;
        // Empties the log so that only this share's lines are collected.
        app.log().take();
        game().shareLink();
        app.frame();
        // Collects the expected line and anything starting with ShareLink. Comparing with a list
        // of one then also catches an extra line, such as a success message next to post-1234.
        std::vector<std::string> shareLines;
        for (const auto& l : app.log().take())
            if (l.text == c.line || l.text.rfind("ShareLink", 0) == 0) shareLines.push_back(l.text);
        EXPECT_EQ(shareLines, std::vector<std::string>{c.line});
        EXPECT_EQ(game().coins, coins) << "sharing is not rewarded";
    }
    // The last event comes from the last case; the request is the same for each, so it is checked
    // once.
    const auto share = app.record().ofKind("social").back();
    EXPECT_EQ(share.value("call", ""), "shareLink");
    EXPECT_EQ(share.value("title", ""), "Come play Quillory!");
    EXPECT_EQ(share.value("description", ""), "The great new game from Veltrano Games");
    EXPECT_EQ(share.value("url", ""), QUILLORY_SHARE_LINK);
}

TEST_F(SocialNetwork, ClosingTheMessagingPanelHoldsTheTapBackFromThePicture) {
    game().fbMessagingTimer = 3;
    game().removeFbMessaging();
    EXPECT_EQ(game().fbMessagingTimer, 0);
    // No frame runs in between, so now() is still the time the delay was counted from: taps on the
    // picture wait 0.2 seconds.
    EXPECT_FLOAT_EQ(game().startDelay, now() + 0.2f);
}
