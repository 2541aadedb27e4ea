#pragma once
#include "engine/Behaviour.h"

namespace platform {
class GameObject;
}
namespace scene {
class Fields;
}

// Fits the play bar's middle between the buttons at its ends: shrinks it on very wide screens, and
// where the end buttons grow (for a finger on a narrow touch screen such as a tablet's, or for the
// pointer in a small window), just enough that its items stay clear of them. Where that would make
// them too small to read (a narrow window), the middle goes on a row of its own under the buttons,
// as large as the width allows, and the bar's back deepens to hold both rows. Sizes are reference
// pixels.
class XAdjust : public platform::Cloneable<XAdjust, platform::Behaviour> {
public:
    float left = 0, right = 0;            // how far the middle's items reach either side of the middle
    float clearLeft = 0, clearRight = 0;  // how far the end buttons reach in from each edge, ungrown
    float touchTarget = 0;                // the end buttons' smallest target, which they grow for
    platform::GameObject* back = nullptr;  // the bar's back, grown with the end buttons

    void start() override;
    void update() override;
    void describe(scene::Fields& f);

private:
    float rowHeight_ = 0;  // the back's own height: one row
};
