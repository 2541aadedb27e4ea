#pragma once
#include "engine/Behaviour.h"
#include "engine/Ui.h"

namespace scene {
class Fields;
class Operations;
}  // namespace scene

// A panel that slides in to x = 0 and out to x = -600 at 1000 units per second; slid out it stays
// shown, so that a handle on its edge can bring it back.
class SlideOnControl : public platform::Cloneable<SlideOnControl, platform::Behaviour> {
public:
    platform::RectTransform* r = nullptr;  // the panel's own rectangle, found on first use
    bool on = false;

    void On();
    void Off();
    void update() override;

    void describe(scene::Fields& f);
    static void registerOperations(scene::Operations& ops);
};
