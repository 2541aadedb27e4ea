#pragma once
#include "engine/Behaviour.h"
#include "engine/Ui.h"

class GAME;
namespace scene {
class Fields;
class Operations;
}  // namespace scene

// The finger that shows a stuck player how to drag the picture, repeated until the player drags.
class FingerShowScroll : public platform::Cloneable<FingerShowScroll, platform::Behaviour> {
public:
    GAME* game = nullptr;
    platform::Image* finger = nullptr;
    platform::RectTransform* r = nullptr;
    float fade = 0;
    bool scrolling = false;  // the player has dragged since this demonstration began
    int phase = 0;           // 0 fade in, 1 slide, 2 fade out

    static constexpr int kFadeIn = 0, kSlide = 1, kFadeOut = 2;

    void init();
    void start() override;
    void update() override;

    void describe(scene::Fields& f);
    static void registerOperations(scene::Operations& ops);

private:
    void setAlpha(float a) { finger->color.a = a; }
};
