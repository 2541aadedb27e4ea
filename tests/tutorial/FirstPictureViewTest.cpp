#include <gtest/gtest.h>

#include <algorithm>

#include "content/BuiltContent.h"
#include "content/PictureMeshBuilder.h"
#include "support/ScreenSizes.h"
#include "tutorial/TutorialPlay.h"

using platform::Vec3;
using test_support::ScreenSize;

namespace {

class FirstPictureView : public TutorialPlay, public ::testing::WithParamInterface<ScreenSize> {
protected:
    FirstPictureView() : TutorialPlay(test_support::onScreen(GetParam())) {}
};

// The first picture's lantern, as the tutorial's finger points at it: its whole drawing lies on the
// screen and below the play bar once the camera has moved to where the tutorial steers it, and the
// camera's move is one a player notices.
TEST_P(FirstPictureView, TheLanternStandsClearOfThePlayBarAtTheTutorialsCamera) {
    const BuiltContent& built = BuiltContent::get();
    ASSERT_EQ(built.error, "");
    constexpr int kFirstPicture = 4;
    const content::Composition& picture = built.pictures[kFirstPicture];
    const content::Prop& lantern = picture.props[size_t(picture.sets[0][0].prop)];
    const content::Corners corners = content::propCorners(lantern, *built.atlas.find(content::propSprite(lantern.icon)));

    app.frame();
    press("ppAcceptButton");
    app.wait(0.8f);
    press("findPlayButton");
    app.frame();
    const Vec3 start = game().mainCamera->gameObject().position();
    app.wait(6);
    ASSERT_TRUE(game().initialTutorialActive);
    const Vec3 steered = game().mainCamera->gameObject().position();
    // The play bar is 70 pixels of the reference screen's 750 at most (the interface scales by the
    // smaller of the two ratios to the reference screen).
    const float w = float(GetParam().width), h = float(GetParam().height), bar = 70 * h / 750;
    const float viewWidth = 2 * game().mainCamera->orthographicSize * w / h;
    EXPECT_GT(Vec3::distance(start, steered), viewWidth / 10) << "the tutorial's camera move reads as a move";

    const Vec3 centre = game().images[kFirstPicture]->position();
    for (int k = 0; k < 4; ++k) {
        const Vec3 s = game().mainCamera->worldToScreen({corners.x[k] + centre.x, corners.y[k] + centre.y, 0});
        EXPECT_GE(s.x, 0) << "corner " << k;
        EXPECT_LE(s.x, w) << "corner " << k;
        EXPECT_GE(s.y, 0) << "corner " << k;
        EXPECT_LE(s.y, h - bar) << "corner " << k << " lies under the play bar";
    }
    // And a tap where the finger points finds it.
    const Vec3 at = game().fingerRock->position();
    app.tap(game().mainCamera->worldToScreen(at).x, game().mainCamera->worldToScreen(at).y);
    app.wait(0.2f);
    EXPECT_FALSE(game().initialTutorialActive);
}

INSTANTIATE_TEST_SUITE_P(Screens, FirstPictureView,
                         ::testing::Values(ScreenSize{1334, 750}, ScreenSize{1024, 768}, ScreenSize{2560, 1080}),
                         test_support::screenName);

}  // namespace
