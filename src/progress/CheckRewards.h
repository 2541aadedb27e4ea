#pragma once
#include "engine/Behaviour.h"

class GAME;
namespace scene {
class Fields;
}

// Hands a pending section reward to the reward panel, or opens the free-coins offer.
class CheckRewards : public platform::Cloneable<CheckRewards, platform::Behaviour> {
public:
    GAME* game = nullptr;

    void update() override;
    void describe(scene::Fields& f);
};
