#pragma once
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/GAME.h"
#include "engine/Engine.h"
#include "platform/Log.h"
#include "engine/UiInput.h"
#include "prefs/PlayerPrefs.h"
#include "runtime/HeadlessGame.h"

// A launched game on the headless backend, for tests that play through the real engine loop.
class PlayFixture : public ::testing::Test {
protected:
    explicit PlayFixture(runtime::HeadlessGame::Options options = {}) : app(std::move(options)) {}

    void SetUp() override { app.start(); }

    GAME& game() { return app.game(); }
    platform::Engine& engine() { return app.engine(); }
    float now() { return engine().time.now(); }
    platform::GameObject& object(const std::string& name) {
        platform::GameObject* o = engine().scene.find(name);
        if (!o) throw std::runtime_error("no object " + name);
        return *o;
    }
    bool shown(const std::string& name) { return object(name).activeSelf(); }
    std::string text(const std::string& name) { return object(name).get<platform::Text>()->text; }
    bool logged(const std::string& line) { return app.log().contains(line); }

    // Starts the picture at a play position through the fade, as a picture-list button does, and
    // waits until the level is set up. Leaves the find-what popup open.
    void startPicture(int playPosition) {
        game().setOrderedImage(playPosition);
        game().playImage(game().imageOrder[size_t(playPosition)]);
        app.wait(0.6f);
    }
    // Starts a picture and closes the popups that open it, so that play input is taken. A fresh
    // game's privacy notice is put out of the way unanswered: taps reach the interface as a
    // player's do, and the notice would take them.
    void playPicture(int playPosition) {
        if (game().pp) game().pp->setActive(false);
        startPicture(playPosition);
        object("findPlayButton").get<platform::Button>()->click();
        app.wait(0.3f);
    }
    // World positions of the shown picture's hideable objects, in scene order.
    std::vector<platform::Vec3> objectPositions() {
        std::vector<platform::Vec3> out;
        for (auto* o : engine().scene.findWithTag("Solution")) out.push_back(o->position());
        return out;
    }
    // A point of the shown picture in the clear middle of the view (below the play bar, away from the
    // screen's edges), where no shown control such as a dog hint takes the press, and away from every
    // object: a tap there is a wrong tap.
    platform::Vec3 emptySpot() {
        const auto objects = objectPositions();
        const float w = float(engine().screen.width), h = float(engine().screen.height);
        platform::UiInput interface;
        for (float sy = 0.2f; sy <= 0.8f; sy += 0.05f)
            for (float sx = 0.15f; sx <= 0.8f; sx += 0.025f) {
                if (interface.hit(engine(), {sx * w, sy * h, 0}).element) continue;
                platform::Vec3 at = game().mainCamera->screenToWorld({sx * w, sy * h, 0});
                at.z = 0;
                bool clear = true;
                for (const auto& o : objects) clear = clear && platform::Vec3::distance(o, at) > 1.0f;
                if (clear) return at;
            }
        throw std::runtime_error("no empty spot on the picture");
    }
    // Screen point of a world point.
    platform::Vec3 screenOf(platform::Vec3 world) { return game().mainCamera->worldToScreen(world); }

    runtime::HeadlessGame app;
};
