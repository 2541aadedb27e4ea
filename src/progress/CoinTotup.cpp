#include "progress/CoinTotup.h"

#include "platform/Engine.h"
#include "platform/Smoothing.h"
#include "scene/Fields.h"

using platform::Vec3;

void CoinTotup::init() {
    pos = source->position();
    fin = dest->position() + Vec3{-60, 10, 0};
    gameObject().setPosition(pos);
    // Drawn again: the last reward's flight left it switched off.
    if (auto* image = gameObject().get<platform::Image>()) image->color.a = 1;
    // Hidden until the generator launches it: a coin still shown from the last reward would
    // otherwise set off with all the others at once.
    gameObject().setActive(false);
}

void CoinTotup::update() {
    const float step = speed * engine().time.deltaTime();
    platform::GameObject& coin = gameObject();
    coin.setPosition(pos);
    // Near the counter the coin is no longer drawn; it keeps moving until it lands.
    if (Vec3::distance(pos, fin) < 8)
        if (auto* image = coin.get<platform::Image>()) image->color.a = 0;
    pos = platform::moveTowards(pos, fin, step);
    coin.setPosition(pos);
    if (Vec3::distance(pos, fin) > 20) pos.y -= step * 0.4f;
}

void CoinTotup::describe(scene::Fields& f) {
    f.add("r", r);
    f.add("dest", dest);
    f.add("source", source);
    f.add("pos", pos);
    f.add("fin", fin);
    f.add("speed", speed);
}
