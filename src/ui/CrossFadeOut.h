#pragma once
#include "engine/Behaviour.h"

namespace scene {
class Fields;
}

// A transient mark that fades and grows for one second, then removes itself.
class CrossFadeOut : public platform::Cloneable<CrossFadeOut, platform::Behaviour> {
public:
    float fade = 1;

    void update() override;
    void describe(scene::Fields& f);
};
