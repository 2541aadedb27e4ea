/*
 * Calls the operation GAME.setHaptics by name on a launched headless game and checks which
 * patterns reach the haptics backend. Two traces are read: the backend's list of played patterns,
 * which the tests clear, and the "haptic" events in the app's record, which they only count.
 * Values outside 0 to 3, or a game with vibration off, must leave the played list empty.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/Haptics.h"
#include "scene/Catalog.h"
#include "reflect/Operations.h"
#include "support/PlayFixture.h"

using platform::HapticPattern;

namespace {

class Haptics : public PlayFixture {
protected:
    // Requests a haptic the way a scene control or the driver does, by the operation's name.
    void request(const std::string& value) {
        const scene::Operations::Entry* op = scene::operations().find("GAME.setHaptics");
        ASSERT_NE(op, nullptr);
        op->call(game(), scene::Args({value}));
    }
    std::vector<nlohmann::json> felt() { return app.record().ofKind("haptic"); }
};

struct RequestCase {
    const char* value;
    // Empty when the value must play nothing.
    std::optional<HapticPattern> pattern;
};

}  // namespace

TEST_F(Haptics, EachRequestPlaysItsPatternWithoutAPlainVibration) {
    const RequestCase cases[] = {
        {"0", HapticPattern::Selection},    {"1", HapticPattern::Failure},
        {"2", HapticPattern::MediumImpact}, {"3", HapticPattern::Success},
        {"4", std::nullopt},                {"-1", std::nullopt},
    };
    for (const RequestCase& c : cases) {
        SCOPED_TRACE(c.value);
        app.haptics().played.clear();
        // The record keeps the events of earlier cases, so this case's event shows as the count
        // growing by one.
        const size_t before = felt().size();
        request(c.value);
        if (!c.pattern) {
            EXPECT_TRUE(app.haptics().played.empty());
            continue;
        }
        ASSERT_EQ(app.haptics().played, std::vector<HapticPattern>{*c.pattern});
        const auto events = felt();
        ASSERT_EQ(events.size(), before + 1);
        // A missing field reads as true, so the event has to state fallback as false to pass.
        EXPECT_FALSE(events.back().value("fallback", true));
    }
}

TEST_F(Haptics, NoRequestIsFeltWhileHapticsAreOff) {
    game().vibrationOn = false;
    app.haptics().played.clear();
    for (const char* value : {"0", "1", "2", "3"}) request(value);
    EXPECT_TRUE(app.haptics().played.empty());
}
