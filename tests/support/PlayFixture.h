#pragma once
#include <gtest/gtest.h>

#include <string>

#include "core/GAME.h"
#include "platform/Engine.h"
#include "platform/Log.h"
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
    bool logged(const std::string& line) { return app.log().contains(line); }

    // Starts the picture at a play position through the fade, as a picture-list button does, and
    // waits until the level is set up. Leaves the find-what popup open.
    void startPicture(int playPosition) {
        game().setOrderedImage(playPosition);
        game().playImage(game().imageOrder[size_t(playPosition)]);
        app.wait(0.6f);
    }
    // Starts a picture and closes the popups that open it, so that play input is taken.
    void playPicture(int playPosition) {
        startPicture(playPosition);
        setShown(game().findWhatPopup, false);
        app.wait(0.3f);
    }
    // Screen point of a world point.
    platform::Vec3 screenOf(platform::Vec3 world) { return game().mainCamera->worldToScreen(world); }

    runtime::HeadlessGame app;
};
