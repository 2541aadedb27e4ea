/*
 * Each frame advances time first, then runs queued callbacks, updates, trail recording and pending
 * destroys.
 */
#include "platform/Engine.h"

#include "platform/Renderers.h"

namespace platform {

void Engine::frame(float deltaTime) {
    time.advance(deltaTime);
    services.dispatcher.drain();
    scene.update();
    for (auto* t : scene.trails()) t->record();
    scene.flushDestroys();
}

}  // namespace platform
