#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "tutorial/TutorialControl.h"
#include "tutorial/TutorialPlay.h"

using platform::Vec3;

namespace {

class HowToPlay : public TutorialPlay {
protected:
    void SetUp() override {
        TutorialPlay::SetUp();
        app.frame();
        overlay = object("howToPlay").get<TutorialControl>();
    }
    float alphaOf(const std::string& name) {
        const auto& o = object(name);
        if (auto* i = o.get<platform::Image>()) return i->color.a;
        return o.get<platform::Text>()->color.a;
    }
    Vec3 at(const std::string& name) { return object(name).get<platform::RectTransform>()->anchoredPosition; }
    float scaleOf(const std::string& name) { return object(name).localScale.x; }
    // Runs frames until the lesson reaches the step; returns the app time it took.
    float untilStep(int step) {
        const float from = now();
        while (overlay->tutorialPhase != step && now() - from < 20) app.frame();
        return now() - from;
    }
    TutorialControl* overlay = nullptr;
};

}  // namespace

TEST_F(HowToPlay, TheButtonOpensTheOverlayAndReportsIt) {
    press("howToPlayButton");
    EXPECT_TRUE(shown("howToPlayParent"));
    EXPECT_EQ(overlay->tutorialPhase, TutorialControl::kFadeIn);
    EXPECT_EQ(eventsNamed("How To Play Initiated"), 1);
    EXPECT_EQ(at("htpImage"), (Vec3{50, 0, 0}));
    EXPECT_FLOAT_EQ(scaleOf("htpImage"), 1.2f);
}

// The whole lesson, step by step, with the time each step lasts.
TEST_F(HowToPlay, TheLessonWalksThroughDragPinchAndTapAndClosesItself) {
    press("howToPlayButton");
    const float frame = 1.f / 60;
    const std::map<int, float> lasts = {{TutorialControl::kDrag, 1},     {TutorialControl::kDragOut, 3},
                                        {TutorialControl::kPinchIn, 1},  {TutorialControl::kPinch, 1},
                                        {TutorialControl::kPinchOut, 3}, {TutorialControl::kTapIn, 1},
                                        {TutorialControl::kTap, 1}};
    for (const auto& [step, seconds] : lasts) {
        EXPECT_NEAR(untilStep(step), seconds, 2.5f * frame) << "reaching step " << step;
        if (step == TutorialControl::kDragOut) {
            // The picture and the finger circled together at radius 50.
            const Vec3 p = at("htpImage");
            EXPECT_NEAR(std::hypot(p.x, p.y), 50, 0.01f);
            EXPECT_EQ(at("htpFinger"), p);
        }
        if (step == TutorialControl::kPinchOut) {
            EXPECT_EQ(scaleOf("htpImage"), scaleOf("htpFingerPZ"));
            EXPECT_LT(alphaOf("tutMessage1"), 0.02f);
            EXPECT_GT(alphaOf("tutMessage2"), 0.98f);
        }
        if (step == TutorialControl::kTap) {
            EXPECT_EQ(at("htpFingerShadow"), (Vec3{-80, -80, 0}));
            EXPECT_NEAR(alphaOf("htpFingerShadow"), alphaOf("htpFinger") / 2, 1e-6f);
        }
    }
    // Finger and shadow meet at the tapped point, then everything fades out and the overlay closes.
    app.wait(2.95f);
    EXPECT_EQ(at("htpFinger"), (Vec3{-80, -30, 0}));
    EXPECT_EQ(at("htpFingerShadow"), (Vec3{-80, -30, 0}));
    EXPECT_TRUE(shown("howToPlayParent"));
    app.wait(1.1f);
    EXPECT_FALSE(shown("howToPlayParent"));
    EXPECT_LE(alphaOf("htpShade"), 0);
    EXPECT_EQ(overlay->tutorialPhase, TutorialControl::kTap);
}

TEST_F(HowToPlay, SkippingHidesAtOnceAndReopeningStartsOver) {
    press("howToPlayButton");
    untilStep(TutorialControl::kPinch);
    app.wait(1);
    ASSERT_NE(scaleOf("htpImage"), 1.2f);
    press("htpSkip");
    EXPECT_FALSE(shown("howToPlayParent"));
    EXPECT_EQ(alphaOf("tutMessage2"), 0);
    EXPECT_EQ(at("htpImage"), (Vec3{50, 0, 0}));

    press("howToPlayButton");
    EXPECT_TRUE(shown("howToPlayParent"));
    EXPECT_FLOAT_EQ(scaleOf("htpImage"), 1.2f);
    app.wait(0.5f);
    EXPECT_EQ(overlay->tutorialPhase, TutorialControl::kFadeIn);
    EXPECT_GT(alphaOf("tutMessage1"), 0.3f) << "the first caption comes back";
}

// A long frame carries a fade past its bound; the next step starts from the value it reached.
TEST_F(HowToPlay, ALongFrameCarriesTheFadeIntoTheNextStep) {
    press("howToPlayButton");
    app.frame(1, 1.5f);
    EXPECT_EQ(overlay->tutorialPhase, TutorialControl::kDrag);
    EXPECT_FLOAT_EQ(overlay->fade, 1.5f);
    untilStep(TutorialControl::kDragOut);
    app.frame();
    EXPECT_NEAR(overlay->fade, 1.5f - 1.f / 60, 1e-4f);
    EXPECT_EQ(overlay->tutorialPhase, TutorialControl::kDragOut);
}

// The three captions share one place: at every frame of the lesson at most one caption's worth of
// them shows (two only while one fades into the other), and the finger's shadow only from the tap step.
TEST_F(HowToPlay, OneCaptionShowsAtATimeFromTheFirstFrame) {
    press("howToPlayButton");
    float most = 0;
    for (float from = now(); now() - from < 16 && shown("howToPlayParent"); app.frame()) {
        const float sum = alphaOf("tutMessage1") + alphaOf("tutMessage2") + alphaOf("tutMessage3");
        most = std::max(most, sum);
        ASSERT_LE(sum, 1.02f) << "at " << now() - from << " s";
        if (overlay->tutorialPhase < TutorialControl::kTapIn)
            ASSERT_LE(alphaOf("htpFingerShadow"), 0.f) << "at " << now() - from << " s";
    }
    EXPECT_GT(most, 0.95f);
}
