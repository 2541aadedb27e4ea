/*
 * Shows the coins one by one: init readies each coin and restarts count, then update reveals the
 * next one whenever timeToNext has passed.
 */
#include "progress/CoinTotupGenerator.h"

#include "core/GAME.h"
#include "engine/Engine.h"
#include "progress/CoinTotup.h"
#include "reflect/Fields.h"

void CoinTotupGenerator::init() {
    gameObject().setActive(true);
    for (auto* coin : totups)
        if (auto* totup = coin ? coin->get<CoinTotup>() : nullptr) totup->init();
    count = 0;
}

void CoinTotupGenerator::update() {
    const float now = engine().time.now();
    // Stops after eight coins, or sooner when totups holds fewer.
    if (timeToNext < now && count < kCoins && size_t(count) < totups.size()) {
        timeToNext = now + 0.1f;
        setShown(totups[size_t(count)], true);
        count += 1;
    }
}

void CoinTotupGenerator::describe(scene::Fields& f) {
    QUILLORY_FIELDS(f, totups, coinSound, timeToNext, count);
}
