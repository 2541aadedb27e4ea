#include "progress/CoinTotup.h"

#include "engine/Engine.h"
#include "base/Smoothing.h"
#include "engine/UiLayout.h"
#include "reflect/Fields.h"

using platform::Vec3;

namespace {
// An element's pivot in reference pixels from the screen's bottom left; the origin when it is not shown.
Vec3 onScreen(const platform::UiLayout& layout, const platform::GameObject* o) {
    Vec3 p;
    if (o && layout.pivotOnScreen(*o, p)) return p / layout.canvas().scale;
    return {};
}
}  // namespace

void CoinTotup::init() {
    // The coin flies across the interface, from the panel's coin to the counter, so its way is
    // measured on the screen (in reference pixels), not in the world.
    const platform::UiLayout layout = platform::UiLayout::around(gameObject(), engine().screen);
    pos = onScreen(layout, source);
    fin = onScreen(layout, dest) + Vec3{-60, 10, 0};
    place();
    // Drawn again: the last reward's flight left it switched off.
    if (auto* image = gameObject().get<platform::Image>()) image->color.a = 1;
    // Hidden until the generator launches it: a coin still shown from the last reward would
    // otherwise set off with all the others at once.
    gameObject().setActive(false);
}

void CoinTotup::update() {
    const float step = speed * engine().time.deltaTime();
    platform::GameObject& coin = gameObject();
    // Near the counter the coin is no longer drawn; it keeps moving until it lands.
    if (Vec3::distance(pos, fin) < 8)
        if (auto* image = coin.get<platform::Image>()) image->color.a = 0;
    pos = platform::moveTowards(pos, fin, step);
    if (Vec3::distance(pos, fin) > 20) pos.y -= step * 0.4f;
    place();
}

void CoinTotup::place() {
    if (!r) return;
    const platform::UiLayout layout = platform::UiLayout::around(gameObject(), engine().screen);
    Vec3 anchored;
    if (layout.anchoredPositionAt(gameObject(), pos * layout.canvas().scale, anchored)) r->anchoredPosition = anchored;
}

void CoinTotup::describe(scene::Fields& f) {
    QUILLORY_FIELDS(f, r, dest, source, pos, fin, speed);
}
