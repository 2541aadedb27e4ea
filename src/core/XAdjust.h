#pragma once
#include "platform/Behaviour.h"

namespace scene {
class Fields;
}

// Fits the play bar's middle between the buttons at its ends: shrinks it on very wide screens, and
// where the end buttons grow for a finger (on a narrow touch screen, a tablet's), just enough that
// its items stay clear of them. Sizes are reference pixels.
class XAdjust : public platform::Cloneable<XAdjust, platform::Behaviour> {
public:
    float left = 0, right = 0;            // how far the middle's items reach either side of the middle
    float clearLeft = 0, clearRight = 0;  // how far the end buttons reach in from each edge, ungrown
    float touchTarget = 0;                // the end buttons' smallest target, which they grow for

    void update() override;
    void describe(scene::Fields& f);
};
