#pragma once
#include "engine/Behaviour.h"

class GAME;
namespace scene {
class Fields;
class Operations;
}  // namespace scene

// The rate-us prompt's choices; it sits on the prompt's own object.
class RateUs : public platform::Cloneable<RateUs, platform::Behaviour> {
public:
    GAME* game = nullptr;

    void Pressed_RateUs();
    void Pressed_Never();
    void Pressed_Later();
    // Shows the prompt unless the player rated or declined.
    void init();

    void describe(scene::Fields& f);
    static void registerOperations(scene::Operations& ops);
};
