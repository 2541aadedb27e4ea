#pragma once
#include "engine/Behaviour.h"
#include "engine/GameObject.h"

namespace scene {
class Fields;
}

// Keeps the magnified copy of the picture aligned under the hint lens: drawn at twice the picture's
// scale, the copy shows the part under the lens enlarged.
class MagnifyControl : public platform::Cloneable<MagnifyControl, platform::Behaviour> {
public:
    platform::GameObject* overlay = nullptr;

    void update() override;
    void describe(scene::Fields& f);
};
