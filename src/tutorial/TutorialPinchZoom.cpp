#include "tutorial/TutorialPinchZoom.h"

#include <cmath>

#include "base/Angle.h"
#include "engine/Engine.h"
#include "reflect/Fields.h"
#include "reflect/Operations.h"

void TutorialPinchZoom::init() {
    gameObject().setActive(true);
    orthoStart = mainCamera->orthographicSize;
}

void TutorialPinchZoom::finish() {
    mainCamera->orthographicSize = orthoStart;
    gameObject().setActive(false);
}

void TutorialPinchZoom::update() {
    scale = 1.2f + 0.2f * std::sin(rot * piOver180);
    sscale = 1.2f + 0.2f * std::sin((rot + 180) * piOver180);
    // The view zooms in while the fingers spread, from the player's own zoom down to 0.4 closer and
    // back: never further out than the player was, where the picture's edges would show.
    mainCamera->orthographicSize = sscale + (orthoStart - 1.4f);
    fingerPZ->gameObject().localScale = {scale, scale, scale};
    rot = platform::wrapDegrees(rot + 100 * engine().time.deltaTime());
}

void TutorialPinchZoom::describe(scene::Fields& f) {
    QUILLORY_FIELDS(f, mainCamera, fingerPZ, scale, sscale, rot, piOver180, orthoStart);
}

void TutorialPinchZoom::registerOperations(scene::Operations& ops) {
    ops.add<TutorialPinchZoom>("TutorialPinchZoom", "init", &TutorialPinchZoom::init);
    ops.add<TutorialPinchZoom>("TutorialPinchZoom", "finish", &TutorialPinchZoom::finish);
}
