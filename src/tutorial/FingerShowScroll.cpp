/*
 * Animates the dragging finger as a loop of fade in, slide and fade out, lasting about 1.7 s.
 * init, which scenes can call, activates the object and starts the loop; update advances it and
 * deactivates the object after a drag or when the game UI is hidden.
 */
#include "tutorial/FingerShowScroll.h"

#include "core/GAME.h"
#include "engine/Engine.h"
#include "base/Smoothing.h"
#include "reflect/Fields.h"
#include "reflect/Operations.h"

namespace {
// The drag shown: a diagonal stroke in the finger's frame.
constexpr platform::Vec3 kStrokeFrom{100, 0, 0};
constexpr platform::Vec3 kStrokeTo{200, 100, 0};
}  // namespace

void FingerShowScroll::init() {
    // A call during a running demonstration is ignored, so the stroke never jumps back to its
    // beginning.
    if (gameObject().activeSelf()) return;
    gameObject().setActive(true);
    phase = kFadeIn;
    fade = 0;
    setAlpha(0);
    r->anchoredPosition = kStrokeFrom;
    scrolling = false;
}

void FingerShowScroll::start() {
    phase = kFadeIn;
    setAlpha(fade);
}

void FingerShowScroll::update() {
    const float dt = engine().time.deltaTime();
    // Latched until the next init, so even a short drag is remembered when the fade out ends.
    if (game->scrolling) scrolling = true;
    if (!isShown(game->gameUI)) gameObject().setActive(false);
    switch (phase) {
        case kFadeIn:
            fade += 2 * dt;
            if (fade > 1) {
                fade = 1;
                phase = kSlide;
            }
            setAlpha(fade);
            break;
        case kSlide:
            // The stroke is about 141 units long, so at 200 units per second it takes roughly 0.7
            // s.
            r->anchoredPosition = platform::moveTowards(r->anchoredPosition, kStrokeTo, 200 * dt);
            // The bound lies just short of 200, so the phase doesn't depend on reaching the end
            // point exactly.
            if (r->anchoredPosition.x > 198) phase = kFadeOut;
            break;
        case kFadeOut:
            fade -= 2 * dt;
            setAlpha(fade);
            if (fade < 0) {
                // The last step took fade below 0; the next fade in must start from exactly 0.
                fade = 0;
                phase = kFadeIn;
                setAlpha(0);
                r->anchoredPosition = kStrokeFrom;
                // A drag lets the running demonstration finish; then the finger goes away.
                if (scrolling || !isShown(game->gameUI)) gameObject().setActive(false);
            }
            break;
        default:
            break;
    }
}

void FingerShowScroll::describe(scene::Fields& f) {
    QUILLORY_FIELDS(f, game, finger, r, fade, scrolling, phase);
}

void FingerShowScroll::registerOperations(scene::Operations& ops) {
    ops.add<FingerShowScroll>("FingerShowScroll", "init", &FingerShowScroll::init);
}
