#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/GAME.h"
#include "engine/Engine.h"
#include "engine/Ui.h"
#include "backends/headless/EventRecord.h"
#include "prefs/PlayerPrefs.h"
#include "runtime/HeadlessGame.h"
#include "support/PlayFixture.h"

// A launched game on a device whose wall clock reads a fixed moment, with helpers to press the
// scene's buttons and spend tries the way a player does.
class ProgressFixture : public PlayFixture {
protected:
    // 2025-08-03 or so, in whole seconds since 0001-01-01.
    static constexpr int64_t kStartClock = 63'889'000'000;

    ProgressFixture() : PlayFixture(options()) {}
    static runtime::HeadlessGame::Options options() {
        runtime::HeadlessGame::Options o;
        o.clockSeconds = kStartClock;
        return o;
    }

    void press(const std::string& name) {
        auto* b = object(name).get<platform::Button>();
        if (!b) throw std::runtime_error(name + " is not a button");
        b->click();
    }
    int64_t clockSeconds() { return app.clock().seconds(); }
    void setClock(int64_t seconds) { app.clock().setSeconds(seconds); }

    // Wrong taps on the picture in play, each charged before the next.
    void spendTries(int count) {
        const platform::Vec3 at = emptySpot();
        for (int i = 0; i < count; ++i) {
            app.tapWorld(at.x, at.y);
            app.wait(0.2f);
        }
    }
    // Plays a picture with the tries tutorial already seen, so that wrong taps only spend tries.
    void playWithoutTutorials(int playPosition) {
        app.prefs().SetBool("tuttriesdone", true);
        playPicture(playPosition);
    }

    // Analytics events of one type ("resource", "design", "dimension01", ...) recorded so far.
    std::vector<nlohmann::json> analytics(const std::string& type) {
        std::vector<nlohmann::json> out;
        for (const auto& e : app.record().ofKind("analytics"))
            if (e.value("type", "") == type) out.push_back(e);
        return out;
    }
};
