#pragma once
#include "engine/Behaviour.h"

namespace scene {
class Fields;
}

// A one-shot sparkle: grows from nothing and shrinks back over three seconds while turning, then
// removes itself.
class SparkleControl : public platform::Cloneable<SparkleControl, platform::Behaviour> {
public:
    float piOver180 = 0.017453292f;
    float rot = 0;  // degrees of the half sine wave that sizes it

    void update() override;
    void describe(scene::Fields& f);
};
