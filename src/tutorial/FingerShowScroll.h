#pragma once
#include "platform/Behaviour.h"

class GAME;
namespace scene {
class Fields;
class Operations;
}  // namespace scene

// The finger that shows how to scroll the picture list.
class FingerShowScroll : public platform::Cloneable<FingerShowScroll, platform::Behaviour> {
public:
    GAME* game = nullptr;

    void describe(scene::Fields& f);
    static void registerOperations(scene::Operations& ops);
};
