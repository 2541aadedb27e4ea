/*
 * Plays a picture through simulated presses, pinches and frame steps, and checks what taps cost,
 * how the camera moves, and how start-up and scene loading behave. The PlayLoop tests share a
 * fixture that opens one plain picture and keeps a spot free of objects, where a tap is a wrong
 * one. They act through `app`, let time pass with frame() or wait(), then read the game's state.
 * The StartUp and SceneData tests build their own HeadlessGame, since they need other options or
 * an untouched start.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "aids/ClueHighlight.h"
#include "scene/SceneBuilder.h"
#include "prefs/PlayerPrefs.h"
#include "support/PlayFixture.h"

using platform::Vec3;

namespace {

// Play position 6 has no dog hint or character tutorial.
constexpr int kPlayLoopPosition = 6;

class PlayLoop : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        // Tries are explained once per player; treat that popup as seen so taps keep charging.
        app.prefs().SetBool("tuttriesdone", true);
        playPicture(kPlayLoopPosition);
        kEmpty = emptySpot();
    }
    Vec3 kEmpty;
    // orthographicSize is half the view's height in world units, so twice that spans the screen.
    // At size 1.5 on 750 pixels, one pixel is 3 / 750 = 0.004 units.
    float worldPerPixel() { return 2 * game().mainCamera->orthographicSize / float(engine().screen.height); }
    Vec3 camera() { return game().mainCamera->gameObject().position(); }
    // Press at a screen point, move by dx pixels, release, and let the wrong-tap delay run out.
    void dragAndRelease(Vec3 at, float dx) {
        app.down(at.x, at.y);
        app.frame();
        app.move(at.x + dx, at.y);
        app.frame();
        app.up();
        app.wait(0.2f);
    }
};

}  // namespace

TEST_F(PlayLoop, AReleaseCountsAsATapOnlyBelowTheDragThreshold) {
    struct Case {
        float worldDistance;
        int triesSpent;
    };
    // The two drags lie on either side of the threshold, which is set in world units; dividing by
    // worldPerPixel() gives the pixels for the current zoom. At 0.004 units a pixel, 0.005 is 1.25
    // pixels and still a tap, while 0.02 is 5 pixels and costs nothing.
    for (const Case c : {Case{0.005f, 1}, Case{0.02f, 0}}) {
        const int before = game().totalAttempts;
        dragAndRelease(screenOf(kEmpty), c.worldDistance / worldPerPixel());
        EXPECT_EQ(before - game().totalAttempts, c.triesSpent) << "drag of " << c.worldDistance;
    }
}

TEST_F(PlayLoop, TheTopBandOfTheScreenNeverCountsAsATap) {
    const float h = float(engine().screen.height);
    // A column of the screen with no object under either tap.
    float x = 100;
    // Distances are in world units from an object's position. A tap that found something would
    // tell nothing about the band.
    auto clear = [this](float sx, float sy) {
        const Vec3 w = game().mainCamera->screenToWorld({sx, sy, 0});
        for (const auto& o : objectPositions())
            if (std::hypot(o.x - w.x, o.y - w.y) < 0.5f) return false;
        return true;
    };
    while (!(clear(x, h - 60) && clear(x, h - 80))) x += 25;
    app.tap(x, h - 60);
    app.wait(0.2f);
    EXPECT_EQ(game().attempts, 0);
    // Twenty pixels lower the tap counts. crossPending rises at once but attempts only after the
    // delay, hence one check on each side of the wait.
    app.tap(x, h - 80);
    EXPECT_GT(game().crossPending, 0);
    app.wait(0.2f);
    EXPECT_EQ(game().attempts, 1);
}

TEST_F(PlayLoop, AWrongTapCostsATryAfterADelayAndLeavesAMark) {
    game().totalAttempts = 7;
    // A fixed clock gives the refill start a known value; the check below allows 2 seconds for
    // time passing until the charge.
    app.clock().setSeconds(63'900'000'000);
    app.tapWorld(kEmpty.x, kEmpty.y);
    EXPECT_EQ(game().totalAttempts, 7) << "charged before the delay";
    app.wait(0.15f);
    EXPECT_EQ(game().totalAttempts, 6);
    EXPECT_EQ(game().attempts, 1);
    EXPECT_EQ(game().tries[0]->sprite, game().uiPencils[1]);
    EXPECT_TRUE(logged("use attempt"));
    // The first try spent from a full stock starts the refill clock; the next one does not move it.
    const int64_t refillStart = game().startGameTime;
    EXPECT_NEAR(double(refillStart), 63'900'000'000.0, 2);
    ASSERT_EQ(engine().scene.findWithTag("FixedCircle").size(), 1u);
    // Moves the clock far enough that a refill start set again by the second try would differ
    // visibly from the first.
    app.clock().advance(100);
    app.tapWorld(kEmpty.x, kEmpty.y);
    app.wait(0.15f);
    EXPECT_EQ(game().totalAttempts, 5);
    EXPECT_EQ(game().startGameTime, refillStart);
    // The mark fades out and removes itself after a second.
    app.wait(1.1f);
    EXPECT_TRUE(engine().scene.findWithTag("FixedCircle").empty());
}

TEST_F(PlayLoop, TheLastTryOpensTheOutOfTriesPopupAFifthOfASecondLater) {
    game().totalAttempts = 1;
    app.tapWorld(kEmpty.x, kEmpty.y);
    app.wait(0.15f);
    // The charge comes before the popup: after 0.15 seconds the stock is 0 and the popup still
    // hidden, after 0.4 seconds in total it is open.
    EXPECT_EQ(game().totalAttempts, 0);
    EXPECT_FALSE(isShown(game().outOfAttempts));
    app.wait(0.25f);
    EXPECT_TRUE(isShown(game().outOfAttempts));
    EXPECT_TRUE(game().gameOver);
}

TEST_F(PlayLoop, PinchingZoomsByTheChangeInFingerDistanceWithinTheLimits) {
    const float start = game().mainCamera->orthographicSize;
    // The last two arguments are the finger distances at start and end. Going from 100 to 200
    // pixels lowers the size by 0.2, or 0.002 a pixel; the next pinch would take off 2.4 and stops
    // at the limit. A smaller size is a closer view, so zoomOutMin is the closest zoom.
    app.pinch(667, 375, 100, 200);
    EXPECT_FLOAT_EQ(game().mainCamera->orthographicSize, start - 0.2f);
    app.pinch(667, 375, 100, 1300);
    EXPECT_FLOAT_EQ(game().mainCamera->orthographicSize, game().zoomOutMin);
    app.pinch(667, 375, 1300, 100);
    EXPECT_FLOAT_EQ(game().mainCamera->orthographicSize, game().zoomOutMax);
    // A pinch is never a tap.
    app.wait(0.2f);
    EXPECT_EQ(game().attempts, 0);
}

TEST_F(PlayLoop, AFlickGlidesOnAfterReleaseAndComesToRest) {
    app.pinch(667, 375, 100, 600);  // zoom in so there is room to pan
    app.down(700, 400);
    app.frame();
    app.move(640, 400);
    app.frame();
    // Read before the release, so that later movement comes from the glide and not the drag. The
    // finger went left, which carries the camera right.
    const float atRelease = camera().x;
    app.up();
    app.frame(3);
    const float gliding = camera().x;
    EXPECT_GT(gliding, atRelease) << "the camera glides on in the direction of the flick";
    app.wait(2);
    const float settled = camera().x;
    app.frame(10);
    EXPECT_NEAR(camera().x, settled, 1e-4);
}

TEST_F(PlayLoop, ABorderInsideTheScreenPullsTheCameraBack) {
    // Put the picture's left border 50 pixels inside the screen.
    const float halfWidth = game().mainCamera->orthographicSize * 1334.f / 750.f;
    const float leftEdge = game().leftEdge->position().x;
    // The camera looks at the screen's middle, pixel 667, so a border at pixel 50 lies 617 pixels
    // to its left. At size 3 that is 617 / 667 of 5.34 units, about 4.94.
    const float x = leftEdge + (667.f - 50.f) / 667.f * halfWidth;
    game().mainCamera->gameObject().setPosition({x, 0, -10});
    ASSERT_NEAR(screenOf(game().leftEdge->position()).x, 50, 0.05);
    app.frame();
    // One frame closes only part of the gap: at size 3 the camera moves 50 * 0.1 * 0.025 = 0.125
    // units, while 50 pixels are 0.4 units.
    const float k = game().mainCamera->orthographicSize / 3 * 0.025f;
    EXPECT_NEAR(camera().x, x + 50 * 0.1f * k, 1e-3);
}

TEST_F(PlayLoop, ASteeredCameraEndsEveryFrameWithNoBorderInsideTheView) {
    app.pinch(667, 375, 100, 700);
    game().clueOn = true;
    game().cameraPosGoto = {3, -1.5f, -10};
    for (int i = 0; i < 90; ++i) {
        app.frame();
        const float w = float(engine().screen.width), h = float(engine().screen.height);
        ASSERT_LE(screenOf(game().leftEdge->position()).x, 0.5f);
        ASSERT_GE(screenOf(game().rightEdge->position()).x, w - 0.5f);
        ASSERT_GE(screenOf(game().topEdge->position()).y, h - 0.5f);
        ASSERT_LE(screenOf(game().bottomEdge->position()).y, 0.5f);
    }
    // Shows that the steering took effect; a camera resting at the origin could pass the border
    // checks too.
    EXPECT_GT(camera().x, 0);
    EXPECT_LT(camera().y, 0);
}

TEST(StartUp, ScreenSizeSetsTheLayoutAdjustments) {
    struct Case {
        int width, height;
        float heightAdjust, barScale;
    };
    // In these cases heightAdjust is the height over 750, so 1080 gives 1.44. The bar's scale
    // follows the shape instead: of the two screens 1080 high, only the one 2400 wide shrinks it
    // to 0.8.
    for (const Case c : {Case{1334, 750, 1, 1}, Case{2000, 1500, 2, 1}, Case{2400, 1080, 1.44f, 0.8f},
                         Case{1920, 1080, 1.44f, 1}}) {
        runtime::HeadlessGame::Options options;
        options.width = c.width;
        options.height = c.height;
        runtime::HeadlessGame app(options);
        app.start();
        // The play bar adjusts itself when the play screen first shows.
        app.game().playImage(0);
        app.wait(0.5f);
        EXPECT_FLOAT_EQ(app.game().heightAdjust, c.heightAdjust) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(app.engine().scene.find("playBar")->localScale.x, c.barScale) << c.width << "x" << c.height;
    }
}

TEST(StartUp, OpensWithNoLevelInPlay) {
    runtime::HeadlessGame app;
    app.start();
    EXPECT_TRUE(app.game().gameOver);
    EXPECT_FALSE(isShown(app.game().gameUI));
    EXPECT_EQ(app.engine().time.targetFrameRate, 60);
    EXPECT_EQ(app.game().versionText->text, "Version " + app.device().version);
    EXPECT_TRUE(app.log().contains("device id known"));
    // The log may say that the id is known but must not contain it, so each line is searched and
    // an offending one is printed.
    for (const auto& line : app.log().lines())
        EXPECT_EQ(line.text.find(app.device().id), std::string::npos) << "the device id is logged: " << line.text;
}

TEST(SceneData, ValuesOfTheSceneReplaceTheConstructionDefaults) {
    runtime::HeadlessGame::Options options;
    options.editScene = [](nlohmann::json& scene, nlohmann::json&) {
        scene["objects"][0]["components"][0]["fields"]["videoButtonCount"] = 4;
    };
    runtime::HeadlessGame app(options);
    app.start();
    EXPECT_EQ(app.game().videoButtonCount, 4);
}

TEST(SceneData, ABrokenSceneIsRefusedWithEveryProblemNamed) {
    runtime::HeadlessGame::Options options;
    options.editScene = [](nlohmann::json& scene, nlohmann::json&) {
        auto& objects = scene["objects"];
        auto& fields = objects[0]["components"][0]["fields"];
        // The short order is one of four problems put into this scene, but the message is checked
        // for the other three only. Lengths are checked at a later stage, so it gets a scene of
        // its own below.
        fields["imageOrder"] = std::vector<int>(10, 0);
        fields["noSuchField"] = 1;
        objects.push_back({{"name", "strayButton"},
                           {"components", {{{"type", "Button"}, {"actions", {"GAME.noSuchOperation"}}}}}});
        // Drop the out-of-tries popup from the popups' folder.
        for (auto& o : objects)
            if (o["name"] == "canvas")
                for (auto& child : o["children"])
                    if (child["name"] == "popups") {
                        auto& popups = child["children"];
                        for (size_t i = 0; i < popups.size(); ++i)
                            if (popups[i]["name"] == "outOfAttempts") popups.erase(i);
                    }
    };
    runtime::HeadlessGame app(options);
    try {
        app.start();
        FAIL() << "the broken scene was accepted";
    } catch (const scene::SceneError& e) {
        const std::string all = e.what();
        EXPECT_NE(all.find("noSuchField"), std::string::npos) << all;
        EXPECT_NE(all.find("GAME.noSuchOperation"), std::string::npos) << all;
        EXPECT_NE(all.find("'outOfAttempts'"), std::string::npos) << all;
    }
    // Array lengths are checked once every reference is in place.
    runtime::HeadlessGame::Options shortOrder;
    shortOrder.editScene = [](nlohmann::json& scene, nlohmann::json&) {
        scene["objects"][0]["components"][0]["fields"]["imageOrder"] = std::vector<int>(10, 0);
    };
    runtime::HeadlessGame app2(shortOrder);
    try {
        app2.start();
        FAIL() << "a short play order was accepted";
    } catch (const scene::SceneError& e) {
        EXPECT_NE(std::string(e.what()).find("GAME.imageOrder has 10 entries, needs 64"), std::string::npos) << e.what();
    }
}
