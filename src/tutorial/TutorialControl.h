#pragma once
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ui.h"

namespace scene {
class Fields;
class Operations;
}  // namespace scene

// The how-to-play overlay: over a dark backdrop a sample picture and a finger show dragging,
// pinching and tapping in three captioned steps. Runs by itself and touches no game state.
class TutorialControl : public platform::Cloneable<TutorialControl, platform::Behaviour> {
public:
    platform::RectTransform* image = nullptr;
    platform::RectTransform* finger = nullptr;
    platform::RectTransform* fingerShadow = nullptr;
    platform::RectTransform* fingerPZ = nullptr;
    platform::GameObject* background = nullptr;
    platform::GameObject* tutorialBox = nullptr;
    platform::GameObject* tutMessage1 = nullptr;
    platform::GameObject* tutMessage2 = nullptr;
    platform::GameObject* tutMessage3 = nullptr;
    platform::GameObject* howToPlayParent = nullptr;
    float piOver180 = 0.017453292f;
    int tutorialPhase = -1;
    float xp = 0, yp = 0;
    float rot = 0;
    float fade = 0;
    float delay = 0;
    float scale = 0;

    // The lesson's steps: in, drag, drag out, pinch in, pinch, pinch out, tap in, tap and out.
    static constexpr int kClosed = -1, kFadeIn = 0, kDrag = 1, kDragOut = 2, kPinchIn = 3, kPinch = 4,
                         kPinchOut = 5, kTapIn = 6, kTap = 7;

    void initTutorial();
    void skipTutorial();
    void update() override;

    void describe(scene::Fields& f);
    static void registerOperations(scene::Operations& ops);

private:
    void placePictureAndFinger(float x, float y);
};
