#pragma once
#include "platform/Behaviour.h"
#include "platform/GameObject.h"

class GAME;
namespace scene {
class Fields;
class Operations;
}  // namespace scene

// The hint lens: steers the camera and a magnifying glass onto an unfound object.
class ClueHighlight : public platform::Cloneable<ClueHighlight, platform::Behaviour> {
public:
    GAME* game = nullptr;
    int cluePhase = -1;
    platform::GameObject* magnifyingGlassParent = nullptr;  // root of the lens; shown while a hint shows

    void describe(scene::Fields& f);
    static void registerOperations(scene::Operations& ops);
};
