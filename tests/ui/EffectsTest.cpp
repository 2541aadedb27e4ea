/*
 * Steps the game loop over UI effects by frames of a chosen length and checks the scale, angle or
 * position left on their element. Fixing the frame length turns an expectation into rate times
 * time, so the numbers can be worked out by hand. Effects go on a bare element made by the
 * fixture, except the title sparkle and the social drawer, which are the main menu's own. The last
 * test runs days of frames to check that angles stay bounded.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "base/Angle.h"
#include "engine/Ui.h"
#include "ui/PulseIcon.h"
#include "ui/QYBannerOn.h"
#include "ui/RayRotate.h"
#include "ui/SlideOnControl.h"
#include "ui/SparkleControl.h"
#include "ui/StarRotate.h"
#include "ui/TabBudge.h"
#include "ui/MenuFixture.h"

namespace {

// Effects placed on fresh elements of the running game, as the scene places them.
class Effects : public MenuFixture {
protected:
    template <class T>
    T& place(const std::string& name, float scale = 1) {
        platform::GameObject& o = engine().scene.create(name);
        o.localScale = {scale, scale, scale};
        o.add<platform::RectTransform>();
        return o.add<T>();
    }
    static float x(const platform::Behaviour& b) {
        return b.gameObject().get<platform::RectTransform>()->anchoredPosition.x;
    }
};

// The swing is 0.2 whatever the scene scale, so 0.8 peaks at 1.0, not 0.96. pauseStop decides the
// lower half of the cycle: when set, the scale holds at sceneScale; when clear, it dips as far
// below, 0.8 - 0.2 = 0.6.
struct PulseCase {
    const char* what;
    float sceneScale;
    bool pauseStop;
    float smallest, largest;
};

class Pulse : public Effects, public ::testing::WithParamInterface<PulseCase> {};

}  // namespace

TEST_P(Pulse, SwellsByAFifthAboveItsSceneScaleOnA1point8SecondCycle) {
    const PulseCase& c = GetParam();
    PulseIcon& pulse = place<PulseIcon>("pulse", c.sceneScale);
    pulse.pauseStop = c.pauseStop;
    const float dt = 0.05f;  // 10 degrees of the cycle a frame
    std::vector<float> cycle;
    // A frame shows the scale for the angle before it moves on, so cycle[i] belongs to i * 10
    // degrees: cycle[9] to 90, where the sine peaks, and cycle[18] to 180. The 36 frames make one
    // whole turn.
    for (int i = 0; i < 36; ++i) {
        app.frame(1, dt);
        cycle.push_back(pulse.gameObject().localScale.x);
    }
    EXPECT_FLOAT_EQ(cycle.front(), c.sceneScale) << "starts from the element's own scale";
    EXPECT_NEAR(cycle[9], c.sceneScale + 0.2f, 1e-5f) << "fullest a quarter into the cycle";
    EXPECT_NEAR(cycle[18], c.sceneScale, 1e-5f) << "back at half cycle";
    EXPECT_NEAR(*std::max_element(cycle.begin(), cycle.end()), c.largest, 1e-5f);
    EXPECT_NEAR(*std::min_element(cycle.begin(), cycle.end()), c.smallest, 1e-5f);
    // The next cycle repeats this one.
    for (int i = 0; i < 36; ++i) {
        app.frame(1, dt);
        EXPECT_NEAR(pulse.gameObject().localScale.x, cycle[size_t(i)], 1e-4f) << "frame " << i;
    }
    const platform::Vec3 s = pulse.gameObject().localScale;
    EXPECT_TRUE(s.x == s.y && s.y == s.z) << "a uniform scale";
}

INSTANTIATE_TEST_SUITE_P(Scales, Pulse,
                         ::testing::Values(PulseCase{"Default", 1, true, 1, 1.2f},
                                           PulseCase{"SceneScale0p8", 0.8f, true, 0.8f, 1.0f},
                                           PulseCase{"SceneScale0p8NoPause", 0.8f, false, 0.6f, 1.0f}),
                         [](const auto& p) { return std::string(p.param.what); });

TEST_F(Effects, APulseRestsAtItsSceneScaleThroughTheSecondHalfOfEachCycle) {
    PulseIcon& pulse = place<PulseIcon>("pulse", 0.8f);
    // Nineteen frames show 0 to 180 degrees, so the next 18 cover 190 to 360, where the sine is
    // negative. pauseStop is left alone, so this also pins its default to resting.
    app.frame(19, 0.05f);
    for (int i = 0; i < 18; ++i) {
        app.frame(1, 0.05f);
        EXPECT_FLOAT_EQ(pulse.gameObject().localScale.x, 0.8f) << "frame " << i;
    }
}

TEST_F(Effects, ASparkleGrowsTurnsAndRemovesItselfAfterThreeSecondsOfFrames) {
    for (float dt : {1.f / 60, 1.f / 30, 0.25f}) {
        SCOPED_TRACE(dt);
        SparkleControl& sparkle = place<SparkleControl>("sparkle", 0);
        platform::GameObject& o = sparkle.gameObject();
        // Counting frames from dt gives the three lengths the same checkpoints: 1/60 makes 180
        // frames, read after 91, 179 and 180; 0.25 makes 12, read after 7, 11 and 12.
        const int frames = int(std::lround(3 / dt));
        app.frame(frames / 2 + 1, dt);
        EXPECT_NEAR(o.localScale.x, 1, 1e-4f) << "full size half way";
        EXPECT_NEAR(o.localAngle, -30 * dt * float(frames / 2 + 1), 1e-3f);
        app.frame(frames / 2 - 2, dt);
        ASSERT_NE(engine().scene.find("sparkle"), nullptr) << "still there one frame before three seconds";
        EXPECT_LE(o.localScale.x, 0.5f + 1e-4f) << "shrinking back";
        // The object leaves the scene in this frame, so it is looked up by name afterwards and o
        // is not read again.
        app.frame(1, dt);
        EXPECT_EQ(engine().scene.find("sparkle"), nullptr);
    }
}

TEST_F(Effects, TheMainMenusSparkleIsGoneThreeSecondsAfterTheMenuFirstShows) {
    enterMainMenu();
    ASSERT_NE(engine().scene.find("titleSparkle"), nullptr);
    app.wait(3.05f);
    EXPECT_EQ(engine().scene.find("titleSparkle"), nullptr);
}

TEST_F(Effects, RaysAndStarsTurnAtTheirRates) {
    RayRotate& ray = place<RayRotate>("ray");
    RayRotate& slowRay = place<RayRotate>("slowRay");
    slowRay.speed = 0.5f;
    StarRotate& star = place<StarRotate>("star");
    StarRotate& fastStar = place<StarRotate>("fastStar");
    fastStar.speed = 30;
    // The two speeds have different units: over this second a ray at 0.5 turns 30 degrees, while a
    // star needs 30 for the same.
    app.frame(60, 1.f / 60);
    EXPECT_NEAR(ray.gameObject().localAngle, 60, 1e-3f);
    EXPECT_NEAR(slowRay.gameObject().localAngle, 30, 1e-3f);
    EXPECT_NEAR(star.gameObject().localAngle, 1, 1e-4f);
    EXPECT_NEAR(fastStar.gameObject().localAngle, 30, 1e-3f);
}

TEST_F(Effects, APanelSlidesInAndOutAndTurnsBackFromWhereItIs) {
    SlideOnControl& panel = place<SlideOnControl>("panel");
    panel.gameObject().get<platform::RectTransform>()->anchoredPosition = {-600, 40, 0};
    panel.gameObject().setActive(false);
    panel.On();
    EXPECT_TRUE(panel.gameObject().activeSelf());
    // The slide covers 1000 units a second, 100 a frame here: three frames take -600 to -300. Four
    // more would reach 100, so stopping at 0 is a clamp.
    app.frame(3, 0.1f);
    EXPECT_NEAR(x(panel), -300, 1e-3f);
    app.frame(4, 0.1f);
    EXPECT_EQ(x(panel), 0) << "stops exactly in";
    panel.Off();
    app.frame(2, 0.1f);
    EXPECT_NEAR(x(panel), -200, 1e-3f);
    panel.On();
    app.frame(1, 0.1f);
    EXPECT_NEAR(x(panel), -100, 1e-3f) << "turned back from where it was";
    panel.Off();
    app.frame(10, 0.1f);
    EXPECT_EQ(x(panel), -600) << "stops exactly out";
    EXPECT_TRUE(panel.gameObject().activeSelf()) << "slid out, still shown";
    EXPECT_EQ(panel.gameObject().get<platform::RectTransform>()->anchoredPosition.y, 40);
}

TEST_F(Effects, TheMainMenusSocialDrawerOpensAndClosesFromItsButtons) {
    enterMainMenu();
    auto* drawer = object("socialPanel").get<SlideOnControl>();
    app.wait(1);
    EXPECT_EQ(x(*drawer), -600);
    press("socialHandle");
    app.wait(1);
    EXPECT_EQ(x(*drawer), 0);
    press("socialClose");
    app.wait(1);
    EXPECT_EQ(x(*drawer), -600);
}

TEST_F(Effects, ATabStepsAsideWhileTheOtherTabIsShown) {
    TabBudge& tab = place<TabBudge>("tab");
    platform::GameObject& other = engine().scene.create("otherTab");
    tab.mcTab = &other;
    // The tab's place follows mcTab's active state when a frame runs, so a frame has to pass
    // before x is read.
    app.frame();
    EXPECT_EQ(x(tab), -174);
    other.setActive(false);
    app.frame();
    EXPECT_EQ(x(tab), 0);
    other.setActive(true);
    app.frame();
    EXPECT_EQ(x(tab), -174);
}

TEST_F(Effects, ABannerGlidesInFromTheLeftWithoutOvershooting) {
    QYBannerOn& banner = place<QYBannerOn>("banner");
    banner.rt = banner.gameObject().get<platform::RectTransform>();
    app.frame();
    float last = x(banner);
    EXPECT_LT(last, -1400) << "starts 1500 units out";
    // Both bounds are checked at every step, because a glide that swung past 0 and came back could
    // still end near 0.
    for (int i = 0; i < 6 * 60; ++i) {
        app.frame();
        EXPECT_GE(x(banner), last);
        EXPECT_LE(x(banner), 0);
        last = x(banner);
    }
    EXPECT_GT(last, -1) << "in after six smooth times";
    banner.init();
    EXPECT_EQ(x(banner), -1500);
}

// Turning effects left on screen for days keep their angles within a turn, so a frame still turns
// them by its own step: grown without end, a float angle would stop taking steps this small.
TEST_F(Effects, TurningEffectsKeepTheirPaceAfterDaysOnScreen) {
    PulseIcon& pulse = place<PulseIcon>("pulse");
    RayRotate& ray = place<RayRotate>("ray");
    StarRotate& star = place<StarRotate>("star");
    // Unwrapped, the pulse angle would reach 200 * 259200 = 51840000 degrees, where neighbouring
    // floats are 4 apart, coarser than its 3.33-degree step in a 1/60 s frame.
    app.frame(3 * 1440, 60.f);  // three days in minute-long frames
    EXPECT_LT(std::abs(pulse.rot), 360.f);
    EXPECT_LT(std::abs(ray.gameObject().localAngle), 360.f);
    EXPECT_LT(std::abs(star.gameObject().localAngle), 360.f);
    const float pulseBefore = pulse.rot, rayBefore = ray.gameObject().localAngle,
                starBefore = star.gameObject().localAngle;
    app.frame(1, 1.f / 60);
    // Adding 360 covers a frame that crosses the wrap: from 359 to 2.33 the difference is -356.67,
    // which becomes 3.33. Without a crossing, 363.33 wraps to the same 3.33.
    EXPECT_NEAR(platform::wrapDegrees(pulse.rot - pulseBefore + 360), 200.f / 60, 1e-3f);
    EXPECT_NEAR(platform::wrapDegrees(ray.gameObject().localAngle - rayBefore + 360), 1, 1e-3f);
    EXPECT_NEAR(platform::wrapDegrees(star.gameObject().localAngle - starBefore + 360), 1.f / 60, 1e-4f);
}
