#pragma once
#include "platform/Behaviour.h"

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

    void describe(scene::Fields& f);
    static void registerOperations(scene::Operations& ops);
};
