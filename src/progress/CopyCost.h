#pragma once
#include "engine/Behaviour.h"
#include "engine/Ui.h"

namespace scene {
class Fields;
}

// Keeps a second price label in step with the one the game writes.
class CopyCost : public platform::Cloneable<CopyCost, platform::Behaviour> {
public:
    platform::Text* costToCopy = nullptr;
    platform::Text* cost = nullptr;

    void update() override;
    void describe(scene::Fields& f);
};
