#pragma once
#include <gtest/gtest.h>

#include <string>

#include "runtime/HeadlessGame.h"

namespace test_support {

// A screen a test plays the game on, in pixels.
struct ScreenSize {
    int width, height;
};

// The headless game on a screen of that size.
inline runtime::HeadlessGame::Options onScreen(const ScreenSize& screen) {
    runtime::HeadlessGame::Options o;
    o.width = screen.width;
    o.height = screen.height;
    return o;
}

// Names a test of a screen size "WxH".
inline std::string screenName(const ::testing::TestParamInfo<ScreenSize>& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

}  // namespace test_support
