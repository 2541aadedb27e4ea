#pragma once
#include "engine/Behaviour.h"

// Shrinks an interface element on very wide screens.
class XAdjust : public platform::Cloneable<XAdjust, platform::Behaviour> {
public:
    void start() override;
};
