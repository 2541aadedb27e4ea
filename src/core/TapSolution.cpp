#include "core/TapSolution.h"

#include "core/Companions.h"
#include "core/GAME.h"
#include "engine/Collider2D.h"
#include "engine/Engine.h"
#include "reflect/Fields.h"

void TapSolution::reset() {
    touchPhase = false;
    setShown(tick, false);
}

// One open popup, a finished game or a running startDelay is enough to hold taps.
bool TapSolution::tapsHeld() const {
    const GAME& g = *game;
    return isShown(g.settingsPopup) || isShown(g.findWhatPopup) || g.gameOver || g.startDelay > g.now() ||
           isShown(g.fi) || isShown(g.tutorialContinue) || isShown(g.outOfHints) || isShown(g.tutorial_tries) ||
           isShown(g.tutorial_hints) || isShown(g.tpz) || isShown(g.clueHighlight->magnifyingGlassParent) ||
           isShown(g.shop);
}

void TapSolution::update() {
    platform::Engine& e = engine();
    const platform::Input& input = e.input;
    if (tapsHeld()) return;
    // The frame's one hit test, after the controller's step has moved the camera: a press the
    // interface took (a dog hint's bubble over the picture) finds nothing under it.
    const platform::GameObject* hit = e.pointerHit.objectUnder(e, *game->mainCamera);
    if (!hit) return;
    if (game->scrolling) {
        touchPhase = false;
        return;
    }
    const bool onThis = hit == &gameObject() && gameObject().tag == "Solution";
    if (input.pointerDown() && onThis && !touchPhase) {
        touchPhase = true;
        return;
    }
    if (input.pointerUp() && onThis && touchPhase) {
        if (game->pencil->active || isShown(tick)) {
            // A tap on an object already found costs nothing.
            if (isShown(tick)) game->crossPending = 0;
            return;
        }
        game->initFound(gameObject().position());
        platform::GameObject* stars = game->starParticles;
        setShown(stars, false);
        if (stars && tick) stars->setPosition(tick->position());
        setShown(stars, true);
        setShown(tick, true);
        return;
    }
    if (!input.pointerHeld()) touchPhase = false;
}

void TapSolution::describe(scene::Fields& f) {
    QUILLORY_FIELDS(f, game, tick, touchPhase);
}
