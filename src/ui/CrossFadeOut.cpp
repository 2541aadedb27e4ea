/*
 * Each frame lowers fade by the elapsed seconds and derives opacity and scale from it, destroying
 * the object at zero.
 */
#include "ui/CrossFadeOut.h"

#include "engine/Engine.h"
#include "engine/Renderers.h"
#include "reflect/Fields.h"

void CrossFadeOut::update() {
    platform::GameObject& mark = gameObject();
    if (auto* mesh = mark.get<platform::MeshRenderer>()) mesh->materialColor = {1, 1, 1, fade};
    fade -= engine().time.deltaTime();
    // Scale runs from 0.6 at fade 1 to 1.1 at fade 0.
    const float s = (1 - fade) * 0.5f + 0.6f;
    mark.localScale = {s, s, s};
    if (fade <= 0) engine().scene.destroy(mark);
}

void CrossFadeOut::describe(scene::Fields& f) { QUILLORY_FIELDS(f, fade); }
