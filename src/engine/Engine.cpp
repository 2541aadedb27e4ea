#include "engine/Engine.h"

#include "engine/Renderers.h"
#include "engine/Ui.h"

namespace platform {

void Engine::frame(float deltaTime) {
    time.advance(deltaTime);
    services.dispatcher.drain();
    scene.update();
    // Animation states play after the behaviours that start them, as an engine's animators do.
    for (auto* a : scene.animators())
        if (a->playing() && a->gameObject().activeInHierarchy()) a->advance(deltaTime);
    for (auto* t : scene.trails()) t->record();
    scene.flushDestroys();
}

}  // namespace platform
