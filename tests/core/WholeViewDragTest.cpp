#include <gtest/gtest.h>

#include "prefs/PlayerPrefs.h"
#include "support/PlayFixture.h"
#include "support/ScreenSizes.h"

using platform::Vec3;
using test_support::ScreenSize;

namespace {

class WholeView : public PlayFixture, public ::testing::WithParamInterface<ScreenSize> {
protected:
    WholeView() : PlayFixture(test_support::onScreen(GetParam())) {}
    float cameraX() { return game().mainCamera->gameObject().position().x; }
    void drag(float dx) {
        const float y = float(GetParam().height) / 2, x = float(GetParam().width) / 2 - dx / 2;
        app.down(x, y);
        app.frame();
        app.move(x + dx, y);
        app.frame();
        app.frame();
        app.up();
        app.wait(2);  // the camera settles back inside the picture's edges
    }
};

// On every picture the whole view fills the screen with picture, leaving no band at any side, and a
// drag pans it: the picture is wider than any common screen shape.
TEST_P(WholeView, FillsTheScreenAndADragPansItOnEveryPicture) {
    const float w = float(GetParam().width), h = float(GetParam().height);
    app.prefs().SetBool("tutdone", true);  // the first picture plays freely, without its tutorial
    for (size_t position = 0; position < game().imageOrder.size(); ++position) {
        SCOPED_TRACE("play position " + std::to_string(position));
        playPicture(int(position));
        ASSERT_FLOAT_EQ(game().mainCamera->orthographicSize, game().zoomOutMax);
        const float startX = cameraX();
        drag(-w / 3);
        const float movedRight = cameraX() - startX;
        drag(w / 2);
        drag(w / 2);
        const float movedLeft = startX - cameraX();
        EXPECT_GT(movedRight + movedLeft, 1.f) << "the drags did not pan the picture";
        EXPECT_GT(std::max(movedRight, movedLeft), 0.5f);
        const auto screenOf = [&](platform::GameObject* o) { return game().mainCamera->worldToScreen(o->position()); };
        EXPECT_LE(screenOf(game().leftEdge).x, 1.f);
        EXPECT_GE(screenOf(game().rightEdge).x, w - 1);
        EXPECT_GE(screenOf(game().topEdge).y, h - 1);
        EXPECT_LE(screenOf(game().bottomEdge).y, 1.f);
    }
}

// 16:9, 4:3, 21:9 and a phone's 19.5:9.
INSTANTIATE_TEST_SUITE_P(Screens, WholeView,
                         ::testing::Values(ScreenSize{1334, 750}, ScreenSize{1024, 768}, ScreenSize{2560, 1080},
                                           ScreenSize{1688, 780}),
                         test_support::screenName);

}  // namespace
