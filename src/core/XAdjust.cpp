#include "core/XAdjust.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/UiLayout.h"
#include "scene/Fields.h"

namespace {
constexpr float kGap = 8;  // reference pixels kept between the middle and an end button
}

void XAdjust::update() {
    const auto& screen = engine().screen;
    float scale = screen.width > 0 && float(screen.height) / float(screen.width) < 0.5f ? 0.8f : 1.f;
    const platform::CanvasScale canvas = platform::CanvasScale::of(screen);
    const float grown = canvas.touchGrowth(touchTarget), half = canvas.width / 2;
    if (grown > 1) {
        if (right > 0) scale = std::min(scale, (half - clearRight * grown - kGap) / right);
        if (left > 0) scale = std::min(scale, (half - clearLeft * grown - kGap) / left);
    }
    scale = std::max(scale, 0.1f);
    auto& o = gameObject();
    o.localScale = {scale, scale, o.localScale.z};
}

void XAdjust::describe(scene::Fields& f) {
    f.add("left", left);
    f.add("right", right);
    f.add("clearLeft", clearLeft);
    f.add("clearRight", clearRight);
    f.add("touchTarget", touchTarget);
}
