#include "ui/TouchButton.h"

#include "engine/Camera.h"
#include "engine/Collider2D.h"
#include "engine/Engine.h"
#include "engine/Ui.h"

void TouchButton::update() {
    const platform::Engine& e = engine();
    if (!e.input.pointerDown()) return;
    // The picture is seen through the scene's one camera; look it up only when a press comes.
    const platform::Camera* camera = nullptr;
    for (const auto& o : e.scene.objects())
        if ((camera = o->get<platform::Camera>())) break;
    if (!camera) return;
    const platform::Collider2D* hit =
        platform::rayIntersection(e.scene, camera->screenPointToRay(e.input.pointerPosition()));
    if (!hit || &hit->gameObject() != &gameObject()) return;
    if (auto* button = gameObject().get<platform::Button>()) button->click();
}
