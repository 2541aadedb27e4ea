#pragma once
#include "platform/Behaviour.h"

class GAME;
namespace scene {
class Fields;
class Operations;
}  // namespace scene

// Flies the found object's image into the find list.
class FoundImagePopup : public platform::Cloneable<FoundImagePopup, platform::Behaviour> {
public:
    GAME* game = nullptr;

    void describe(scene::Fields& f);
    static void registerOperations(scene::Operations& ops);
};
