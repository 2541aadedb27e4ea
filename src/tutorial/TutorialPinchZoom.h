#pragma once
#include "engine/Behaviour.h"
#include "engine/Camera.h"
#include "engine/Ui.h"

namespace scene {
class Fields;
class Operations;
}  // namespace scene

// The pinch-zoom lesson: the view breathes in and out around the zoom it had when the lesson
// began while a two-finger graphic spreads and closes in step.
class TutorialPinchZoom : public platform::Cloneable<TutorialPinchZoom, platform::Behaviour> {
public:
    platform::Camera* mainCamera = nullptr;
    platform::RectTransform* fingerPZ = nullptr;
    float scale = 1;
    float sscale = 1;
    float rot = 0;
    float piOver180 = 0.017453292f;
    float orthoStart = 3;

    void init();
    void finish();
    void update() override;

    void describe(scene::Fields& f);
    static void registerOperations(scene::Operations& ops);
};
