#pragma once
#include "engine/Behaviour.h"
#include "engine/Ui.h"

class GAME;
namespace scene {
class Fields;
}

// A label that shows the player's coin balance.
class CoinsTotal : public platform::Cloneable<CoinsTotal, platform::Behaviour> {
public:
    GAME* game = nullptr;
    platform::Text* coins = nullptr;

    void update() override;
    void describe(scene::Fields& f);
};
