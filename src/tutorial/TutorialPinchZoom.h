#pragma once
#include "platform/Behaviour.h"

class GAME;
namespace scene {
class Fields;
class Operations;
}  // namespace scene

// The pinch-zoom gesture tutorial.
class TutorialPinchZoom : public platform::Cloneable<TutorialPinchZoom, platform::Behaviour> {
public:
    GAME* game = nullptr;

    void describe(scene::Fields& f);
    static void registerOperations(scene::Operations& ops);
};
