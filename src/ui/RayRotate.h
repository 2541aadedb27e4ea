#pragma once
#include "engine/Behaviour.h"

namespace scene {
class Fields;
}

// Turns a ray burst at 60 degrees per second times speed.
class RayRotate : public platform::Cloneable<RayRotate, platform::Behaviour> {
public:
    float speed = 1;

    void update() override;
    void describe(scene::Fields& f);
};
