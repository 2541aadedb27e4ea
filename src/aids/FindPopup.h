#pragma once
#include "platform/Behaviour.h"

class GAME;
namespace scene {
class Fields;
class Operations;
}  // namespace scene

// The find-what popup that opens a level.
class FindPopup : public platform::Cloneable<FindPopup, platform::Behaviour> {
public:
    GAME* game = nullptr;

    void init();
    void describe(scene::Fields& f);
    static void registerOperations(scene::Operations& ops);
};
