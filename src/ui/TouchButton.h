#pragma once
#include "engine/Behaviour.h"

// Clicks the button on its object when a press lands on the object's collider: how a thing drawn in
// the picture (the first picture's lantern) answers a touch of its own.
class TouchButton : public platform::Cloneable<TouchButton, platform::Behaviour> {
public:
    void update() override;
};
