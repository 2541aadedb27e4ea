#pragma once
#include <string>

#include "engine/Renderers.h"
#include "engine/Ui.h"
#include "prefs/PlayerPrefs.h"
#include "support/PlayFixture.h"

// Play through the real loop for the tutorial and dog-hint tests: buttons, finds and drags as a
// player makes them.
class TutorialPlay : public PlayFixture {
protected:
    using PlayFixture::PlayFixture;

    void press(const std::string& button) { object(button).get<platform::Button>()->click(); }

    // Taps the k-th object of the shown picture and waits until its image has flown into the list.
    void find(size_t k) {
        const auto objects = objectPositions();
        ASSERT_LT(k, objects.size());
        app.tapWorld(objects[k].x, objects[k].y);
        app.wait(3.5f);
    }

    // A drag across the picture, held for `holdFor` seconds before the finger lifts.
    void drag(float holdFor = 0.1f) {
        app.down(600, 300);
        app.frame();
        app.move(680, 330);
        app.wait(holdFor);
        app.up();
        app.frame();
    }

    void wrongTap() {
        const platform::Vec3 at = emptySpot();
        app.tapWorld(at.x, at.y);
        app.wait(0.2f);
    }

    int eventsNamed(const std::string& name) {
        int n = 0;
        for (const auto& e : app.record().all())
            if (e.value("name", std::string()) == name) ++n;
        return n;
    }
};
