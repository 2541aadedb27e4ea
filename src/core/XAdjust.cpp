#include "core/XAdjust.h"

#include "engine/Engine.h"

void XAdjust::start() {
    const auto& screen = engine().screen;
    if (screen.width <= 0 || float(screen.height) / float(screen.width) >= 0.5f) return;
    auto& o = gameObject();
    o.localScale = {0.8f, 0.8f, o.localScale.z};
}
