#pragma once
#include "engine/Behaviour.h"

namespace scene {
class Fields;
}

// Swells an icon above its scene scale and back, then rests as long (or, without pauseStop, also
// shrinks below it).
class PulseIcon : public platform::Cloneable<PulseIcon, platform::Behaviour> {
public:
    float rot = 0;  // degrees
    bool pauseStop = true;
    float speed = 200;  // degrees per second
    float piOver180 = 0.017453292f;
    float scale = 1;
    float sscale = 1;  // the element's base scale, taken at start

    void start() override;
    void update() override;
    void describe(scene::Fields& f);
};
