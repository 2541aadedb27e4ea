#pragma once
#include "engine/Behaviour.h"

class GAME;
class removeTimerControl;
namespace scene {
class Fields;
}

// On the no-tries popup: closes it as soon as a try has come back.
class OutOfAttemptsCheck : public platform::Cloneable<OutOfAttemptsCheck, platform::Behaviour> {
public:
    GAME* game = nullptr;
    removeTimerControl* rtc = nullptr;

    void update() override;
    void describe(scene::Fields& f);
};
