// A find's image flies into the slot of the find list it removes, wherever the play bar shows that
// slot: at its own size, drawn in on a very wide window or a tablet (whose buttons grow for a
// finger), or on a row of its own in a narrow window.
#include <gtest/gtest.h>

#include <cctype>
#include <stdexcept>
#include <string>

#include "aids/FoundImagePopup.h"
#include "core/GAME.h"
#include "engine/UiLayout.h"
#include "support/PlayFixture.h"

namespace {

constexpr int kPlainPosition = 6;  // no dog hint or character tutorial

struct Shape {
    const char* what;
    platform::Screen screen;
};

void PrintTo(const Shape& s, std::ostream* os) { *os << s.what; }

class FoundImageLanding : public PlayFixture, public ::testing::WithParamInterface<Shape> {
protected:
    FoundImageLanding() : PlayFixture(options()) {}
    static runtime::HeadlessGame::Options options() {
        runtime::HeadlessGame::Options o;
        o.width = GetParam().screen.width;
        o.height = GetParam().screen.height;
        return o;
    }
    platform::Vec3 pivotOf(const platform::GameObject& o) {
        const platform::UiLayout layout = platform::UiLayout::around(o, engine().screen);
        platform::Vec3 p;
        if (!layout.pivotOnScreen(o, p)) throw std::runtime_error(o.name + " is not laid out");
        return p;
    }
};

}  // namespace

TEST_P(FoundImageLanding, TheImageEndsOnTheListSlotItRemoves) {
    engine().screen = GetParam().screen;
    app.prefs().SetBool("tuttriesdone", true);
    playPicture(kPlainPosition);
    const platform::Vec3 object = objectPositions().at(0);
    app.tapWorld(object.x, object.y);
    FoundImagePopup& popup = *game().fip;
    while (popup.movePhase != FoundImagePopup::kToList) app.frame();
    const size_t slot = size_t(game().totalToFind - game().found - 1);
    // Where the image and the icon are on the last frame of the flight (the icon goes as it lands).
    platform::Vec3 landed, icon;
    while (popup.movePhase == FoundImagePopup::kToList) {
        landed = pivotOf(popup.gameObject());
        icon = pivotOf(game().finds.at(slot)->gameObject());
        app.frame();
    }
    const float near = 0.1f * 44 * platform::CanvasScale::of(engine().screen).scale;  // a tenth of an icon
    EXPECT_NEAR(landed.x, icon.x, near);
    EXPECT_NEAR(landed.y, icon.y, near);
}

INSTANTIATE_TEST_SUITE_P(Shapes, FoundImageLanding,
                         ::testing::Values(Shape{"the desktop's window", {1334, 750}},
                                           Shape{"a very wide window", {2560, 1080}},
                                           Shape{"a tablet", {2048, 1536, 2, 768, true}},
                                           Shape{"a narrow browser window", {500, 700, 1, 1080}}),
                         [](const auto& info) {
                             std::string name;
                             for (const char c : std::string(info.param.what)) name += std::isalnum(c) ? c : '_';
                             return name;
                         });
