#pragma once
#include "platform/Behaviour.h"

class GAME;
namespace scene {
class Fields;
class Operations;
}  // namespace scene

// The find-info panel of the play screen, with the picture's object to find.
class FindInfo : public platform::Cloneable<FindInfo, platform::Behaviour> {
public:
    GAME* game = nullptr;

    void initFindInfo(int picture);
    void describe(scene::Fields& f);
    static void registerOperations(scene::Operations& ops);
};
