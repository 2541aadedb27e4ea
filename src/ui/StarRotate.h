#pragma once
#include "engine/Behaviour.h"

namespace scene {
class Fields;
}

// Turns a star at speed degrees per second.
class StarRotate : public platform::Cloneable<StarRotate, platform::Behaviour> {
public:
    float speed = 1;  // degrees per second

    void update() override;
    void describe(scene::Fields& f);
};
