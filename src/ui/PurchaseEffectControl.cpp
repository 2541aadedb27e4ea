/*
 * init() arms the flash and update() runs it until the fade returns to zero. flashPurchase() is
 * the entry for shop code and does nothing for a null row or one without this component.
 */
#include "ui/PurchaseEffectControl.h"

#include "base/Angle.h"
#include "engine/Engine.h"
#include "reflect/Fields.h"
#include "reflect/Operations.h"

void PurchaseEffectControl::init() {
    effect = gameObject().get<platform::Image>();
    if (effect) effect->color = {1, 1, 1, 0};
    fade = 0;
    c = 0;
    active = true;
}

void PurchaseEffectControl::update() {
    if (!active) return;
    const float dt = engine().time.deltaTime();
    c += 100 * dt;
    // c gains 100 per second: 50 gives opacity 0.5, 100 gives 1, 150 gives 0.5 and 200 ends it.
    fade = c <= 100 ? c / 100 : (200 - c) / 100;
    if (effect) effect->color = {1, 1, 1, fade};
    gameObject().localAngle = platform::wrapDegrees(gameObject().localAngle + 100 * dt);
    if (fade <= 0) active = false;
}

void PurchaseEffectControl::describe(scene::Fields& f) {
    QUILLORY_FIELDS(f, fade, c, active);
}

void PurchaseEffectControl::registerOperations(scene::Operations& ops) {
    ops.add<PurchaseEffectControl>("PurchaseEffectControl", "init", &PurchaseEffectControl::init);
}

void flashPurchase(platform::GameObject* row) {
    if (!row) return;
    if (auto* flash = row->get<PurchaseEffectControl>()) flash->init();
}
