#pragma once
#include "engine/Behaviour.h"
#include "engine/GameObject.h"

class GAME;
namespace scene {
class Fields;
}

// On every hideable object: tests whether a tap was pressed and released on it.
class TapSolution : public platform::Cloneable<TapSolution, platform::Behaviour> {
public:
    GAME* game = nullptr;
    platform::GameObject* tick = nullptr;
    bool touchPhase = false;

    void reset();
    void update() override;
    void describe(scene::Fields& f);

private:
    // Popups and states during which no object can be tapped.
    bool tapsHeld() const;
};
