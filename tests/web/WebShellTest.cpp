// The browser shell's parts that need no browser: the wheel's pinch and which content comes when.
#include <gtest/gtest.h>

#include "platform/web/ContentPlan.h"
#include "platform/web/WheelPinch.h"

using platform::Vec3;
using platform::web::ContentPlan;
using platform::web::WheelPinch;

namespace {

float spread(const std::vector<Vec3>& touches) { return touches.at(1).x - touches.at(0).x; }

}  // namespace

// A wheel turn is two touches about the pointer, at one spread then another, then a frame without
// touches so the next pinch starts fresh; the game zooms by the change of spread between frames.
TEST(WheelPinch, TurnIsADownSpreadLiftAroundThePointer) {
    WheelPinch wheel;
    wheel.turn(-100, {300, 200, 0});  // up: zoom in
    const auto down = wheel.nextFrame();
    const auto moved = wheel.nextFrame();
    const auto lifted = wheel.nextFrame();
    ASSERT_EQ(down.size(), 2u);
    ASSERT_EQ(moved.size(), 2u);
    EXPECT_TRUE(lifted.empty());
    EXPECT_FLOAT_EQ((moved[0].x + moved[1].x) / 2, 300);
    EXPECT_FLOAT_EQ(moved[0].y, 200);
    EXPECT_GT(spread(moved), spread(down));  // fingers apart: closer in
    EXPECT_FALSE(wheel.active());
    EXPECT_TRUE(wheel.nextFrame().empty());
}

TEST(WheelPinch, TurnsDuringAPinchAddUpForTheNextAndLargeOnesAreCapped) {
    WheelPinch wheel;
    wheel.turn(40, {0, 0, 0});
    const auto down = wheel.nextFrame();
    wheel.turn(500, {10, 0, 0});
    wheel.turn(500, {10, 0, 0});
    const auto moved = wheel.nextFrame();
    EXPECT_FLOAT_EQ(spread(moved) - spread(down), -40);  // down: zoom out
    EXPECT_TRUE(wheel.nextFrame().empty());
    const auto next = wheel.nextFrame();
    const auto nextMoved = wheel.nextFrame();
    EXPECT_FLOAT_EQ(spread(nextMoved) - spread(next), -WheelPinch::kMaxChange);
    EXPECT_FLOAT_EQ((next[0].x + next[1].x) / 2, 10);
}
