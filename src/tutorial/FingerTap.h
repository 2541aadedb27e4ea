#pragma once
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"

namespace scene {
class Fields;
}

// A finger that taps again and again: upright and lifted for half of each 1.8 s, then pressed and
// tilting to -10 degrees and back.
class FingerTap : public platform::Cloneable<FingerTap, platform::Behaviour> {
public:
    float rot = 0;
    float piOver180 = 0.017453292f;
    float scale = 1;                             // the current tilt
    std::vector<platform::GameObject*> fingers;  // [0] lifted, [1] pressed

    void update() override;
    void describe(scene::Fields& f);
};
