#include "tutorial/TutorialPinchZoom.h"

#include "core/GAME.h"
#include "scene/Fields.h"
#include "scene/Operations.h"

void TutorialPinchZoom::describe(scene::Fields& f) { f.add("game", game); }

void TutorialPinchZoom::registerOperations(scene::Operations&) {}
