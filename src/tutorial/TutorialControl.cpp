/*
 * Plays the how-to-play overlay as a chain of timed phases lasting about 15 s: dragging in a
 * circle, pinching to zoom, then tapping, each with its own caption. initTutorial resets the
 * shared state and shows the overlay, update advances one phase at a time, and skipTutorial blanks
 * and hides it. The phases hand over through fade, rot and delay, so each relies on the values the
 * one before it left behind.
 */
#include "tutorial/TutorialControl.h"

#include <cmath>

#include "core/GAME.h"
#include "engine/Engine.h"
#include "base/Smoothing.h"
#include "reflect/Fields.h"
#include "reflect/Operations.h"

namespace {
using platform::GameObject;
using platform::RectTransform;
using platform::Vec3;

constexpr float kCircleRadius = 50;
constexpr Vec3 kShadowStart{-80, -80, 0};
constexpr Vec3 kTapPoint{-80, -30, 0};

// Graphics of the overlay are drawn white; the backdrop and the captions black.
void imageAlpha(const GameObject* o, float a) {
    // A null object or one without an Image is passed over. The whole colour is replaced, so a
    // tint set in the scene is lost.
    if (auto* i = o ? o->get<platform::Image>() : nullptr) i->color = {1, 1, 1, a};
}
void imageAlpha(const RectTransform* r, float a) {
    imageAlpha(r ? &r->gameObject() : nullptr, a);
}
void backdropAlpha(const GameObject* o, float a) {
    if (auto* i = o ? o->get<platform::Image>() : nullptr) i->color = {0, 0, 0, a};
}
void captionAlpha(const GameObject* o, float a) {
    if (auto* t = o ? o->get<platform::Text>() : nullptr) t->color = {0, 0, 0, a};
}
// Unlike the alpha helpers, this one needs a non-null r.
void scaleTo(RectTransform* r, float s) {
    r->gameObject().localScale = {s, s, s};
}
}  // namespace

void TutorialControl::placePictureAndFinger(float x, float y) {
    image->anchoredPosition = {x, y, 0};
    finger->anchoredPosition = {x, y, 0};
}

void TutorialControl::initTutorial() {
    tutorialPhase = kFadeIn;
    fade = 0;
    scale = 1.2f;
    // Angle 0 gives (50, 0), the point where the circle of kDrag begins.
    xp = kCircleRadius * std::cos(0.f);
    yp = kCircleRadius * std::sin(0.f);
    placePictureAndFinger(xp, yp);
    scaleTo(image, 1.2f);
    imageAlpha(finger, 0);
    // skipTutorial doesn't touch fingerPZ, so a pinch finger left visible by a skip is cleared
    // here.
    imageAlpha(fingerPZ, 0);
    setShown(howToPlayParent, true);
}

void TutorialControl::skipTutorial() {
    fade = 0;
    xp = kCircleRadius;
    yp = 0;
    placePictureAndFinger(xp, yp);
    backdropAlpha(background, 0);
    imageAlpha(image, 0);
    imageAlpha(finger, 0);
    imageAlpha(fingerShadow, 0);
    imageAlpha(tutorialBox, 0);
    captionAlpha(tutMessage1, 0);
    captionAlpha(tutMessage2, 0);
    captionAlpha(tutMessage3, 0);
    setShown(howToPlayParent, false);
}

void TutorialControl::update() {
    const float now = engine().time.now();
    const float dt = engine().time.deltaTime();
    // Fades are not clamped: a step ends on the first frame its bound is reached or passed.
    switch (tutorialPhase) {
        case kFadeIn:
            backdropAlpha(background, fade);
            imageAlpha(image, fade);
            imageAlpha(finger, fade);
            imageAlpha(tutorialBox, fade);
            captionAlpha(tutMessage1, fade);
            fade += dt;
            if (fade >= 1) {
                tutorialPhase = kDrag;
                // Each demonstration runs until this deadline, 3 s after its fade in has ended.
                delay = now + 3;
            }
            break;
        case kDrag:
            // Draws the point computed on the previous frame; the first frame uses the one from
            // initTutorial.
            placePictureAndFinger(xp, yp);
            xp = kCircleRadius * std::cos(rot * piOver180);
            yp = kCircleRadius * std::sin(rot * piOver180);
            // At 200 degrees per second, 3 s make 600 degrees, about one and two thirds turns.
            rot += 200 * dt;
            if (delay < now) tutorialPhase = kDragOut;
            break;
        case kDragOut:
            fade -= dt;
            imageAlpha(finger, fade);
            captionAlpha(tutMessage1, fade);
            // The captions cross-fade: at fade 0.25 the first stands at 0.25 and the second at
            // 0.75.
            captionAlpha(tutMessage2, 1 - fade);
            if (fade <= 0) {
                // The last step may have left a negative alpha, so it is set to exactly 0.
                imageAlpha(finger, 0);
                imageAlpha(fingerPZ, 0);
                tutorialPhase = kPinchIn;
            }
            break;
        case kPinchIn:
            scaleTo(fingerPZ, 1.2f);
            imageAlpha(fingerPZ, fade);
            fade += dt;
            if (fade >= 1) {
                // With rot at 0 the sine is 0 and the pinch starts at scale 1.2, the size already
                // shown, without a jump.
                rot = 0;
                tutorialPhase = kPinch;
                delay = now + 3;
            }
            break;
        case kPinch:
            // The scale swings between 1.4 at 90 degrees and 1.0 at 270; 3 s at 100 degrees per
            // second cover 300 degrees.
            scale = 1.2f + 0.2f * std::sin(rot * piOver180);
            scaleTo(image, scale);
            scaleTo(fingerPZ, scale);
            rot += 100 * dt;
            if (delay < now) tutorialPhase = kPinchOut;
            break;
        case kPinchOut:
            fade -= dt;
            imageAlpha(fingerPZ, fade);
            captionAlpha(tutMessage2, fade);
            // Placed before kTapIn fades the shadow in, so it appears at its starting point.
            fingerShadow->anchoredPosition = kShadowStart;
            if (fade <= 0) {
                rot = 0;
                tutorialPhase = kTapIn;
                delay = now + 3;
            }
            break;
        case kTapIn:
            imageAlpha(finger, fade);
            imageAlpha(fingerShadow, fade / 2);
            captionAlpha(tutMessage3, fade);
            fade += dt;
            if (fade >= 1) {
                tutorialPhase = kTap;
                delay = now + 3;
            }
            break;
        case kTap:
            // Until the deadline, finger and shadow converge on the tap point. The shadow needs 50
            // / 60, about 0.8 s; the finger comes from where kDrag left it on the circle, at most
            // about 135 units away, so 3 s suffice for both.
            if (delay >= now) {
                finger->anchoredPosition =
                    platform::moveTowards(finger->anchoredPosition, kTapPoint, 60 * dt);
                fingerShadow->anchoredPosition =
                    platform::moveTowards(fingerShadow->anchoredPosition, kTapPoint, 60 * dt);
                break;
            }
            // After the deadline the whole overlay fades together and its parent is hidden. No
            // phase follows kTap; initTutorial starts the chain again.
            fade -= dt;
            backdropAlpha(background, fade);
            imageAlpha(image, fade);
            imageAlpha(finger, fade);
            imageAlpha(tutorialBox, fade);
            captionAlpha(tutMessage3, fade);
            imageAlpha(fingerShadow, fade / 2);
            if (fade <= 0) setShown(howToPlayParent, false);
            break;
        default:
            break;
    }
}

void TutorialControl::describe(scene::Fields& f) {
    QUILLORY_FIELDS(f, image, finger, fingerShadow, fingerPZ, background, tutorialBox, tutMessage1,
                    tutMessage2, tutMessage3, howToPlayParent, piOver180, tutorialPhase, xp, yp, rot, fade,
                    delay, scale);
}

void TutorialControl::registerOperations(scene::Operations& ops) {
    ops.add<TutorialControl>("TutorialControl", "initTutorial", &TutorialControl::initTutorial);
    ops.add<TutorialControl>("TutorialControl", "skipTutorial", &TutorialControl::skipTutorial);
}
