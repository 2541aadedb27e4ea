#include "core/XAdjust.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Ui.h"
#include "engine/UiLayout.h"
#include "reflect/Fields.h"

namespace {
constexpr float kGap = 8;          // reference pixels kept between the middle and an end button
constexpr float kLeastShare = 0.8f;  // the smallest the middle is drawn beside the buttons
}

void XAdjust::start() {
    if (const auto* r = back ? back->get<platform::RectTransform>() : nullptr) rowHeight_ = r->sizeDelta.y;
}

void XAdjust::update() {
    const auto& screen = engine().screen;
    float scale = screen.width > 0 && float(screen.height) / float(screen.width) < 0.5f ? kLeastShare : 1.f;
    const platform::CanvasScale canvas = platform::CanvasScale::of(screen);
    const float grown = canvas.touchGrowth(touchTarget), half = canvas.width / 2;
    if (grown > 1) {
        if (right > 0) scale = std::min(scale, (half - clearRight * grown - kGap) / right);
        if (left > 0) scale = std::min(scale, (half - clearLeft * grown - kGap) / left);
    }
    auto& o = gameObject();
    auto* bar = o.get<platform::RectTransform>();
    auto* backRect = back ? back->get<platform::RectTransform>() : nullptr;
    const bool ownRow = scale < kLeastShare && bar && backRect && left + right > 0;
    if (ownRow) {
        // Under the buttons' row, centred, as wide as the canvas allows and no larger than the buttons grew.
        scale = std::min(grown, (canvas.width - 2 * kGap) / (left + right));
        bar->anchoredPosition = {(left - right) / 2 * scale, -rowHeight_ * grown, bar->anchoredPosition.z};
        backRect->sizeDelta.y = rowHeight_ * (1 + scale / grown);
    } else if (bar && backRect) {
        bar->anchoredPosition = {0, 0, bar->anchoredPosition.z};
        backRect->sizeDelta.y = rowHeight_;
    }
    scale = std::max(scale, 0.1f);
    o.localScale = {scale, scale, o.localScale.z};
}

void XAdjust::describe(scene::Fields& f) {
    QUILLORY_FIELDS(f, left, right, clearLeft, clearRight, touchTarget, back);
}
