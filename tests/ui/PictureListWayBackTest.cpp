// The picture list always leads back to the main menu, by its back button and by the back key,
// whether or not the pointer is teaching the player to open the next section.
#include <gtest/gtest.h>

#include "engine/PointerEvent.h"
#include "engine/UiLayout.h"
#include "ui/MenuFixture.h"

namespace {

class PictureListWayBack : public MenuFixture {
protected:
    // The centre of a shown interface element, in screen pixels.
    platform::Vec3 centreOf(const std::string& name) {
        platform::UiLayout layout;
        layout.compute(object("canvas"), engine().screen);
        const platform::UiRect* r = layout.rectOf(object(name));
        if (!r) throw std::runtime_error(name + " is not laid out");
        return r->toScreen.apply({r->x + r->width / 2, r->y + r->height / 2, 0});
    }
};

}  // namespace

TEST_F(PictureListWayBack, TheBackButtonAndTheBackKeyLeadToTheMainMenu) {
    struct Case {
        const char* what;
        bool nextSectionLocked;  // its pointer then teaches opening it
        bool byKey;
    };
    for (const Case c : {Case{"the key, the next section open", false, true},
                         Case{"the key, the next section locked", true, true},
                         Case{"the button, the next section open", false, false},
                         Case{"the button, the next section locked", true, false}}) {
        SCOPED_TRACE(c.what);
        app.restart();
        enterMainMenu();
        game().done[0] = game().done[1] = 1;
        game().sectionsLocked[1] = c.nextSectionLocked ? 1 : 0;
        openPictureList();
        game().testSectionUnlocks();
        app.wait(0.6f);
        ASSERT_TRUE(shown("thumbNails"));
        ASSERT_FALSE(shown("mainMenu"));
        if (c.nextSectionLocked) EXPECT_TRUE(shown("sectionUnlockTutorial"));
        ASSERT_TRUE(object("listBackButton").activeInHierarchy()) << "no way back shows";
        if (c.byKey) {
            app.send(platform::PointerEvent::keyDown(platform::Key::Back));
        } else {
            const platform::Vec3 at = centreOf("listBackButton");
            app.tap(at.x, at.y);
        }
        app.wait(1.5f);
        EXPECT_TRUE(shown("mainMenu"));
        EXPECT_FALSE(shown("thumbNails"));
    }
}
