#pragma once
#include "engine/Behaviour.h"
#include "engine/Ui.h"

namespace scene {
class Fields;
class Operations;
}  // namespace scene

// The flash on a shop row bought with coins: brightens for a second and fades for a second while
// turning, then stays invisible on its still-shown element.
class PurchaseEffectControl : public platform::Cloneable<PurchaseEffectControl, platform::Behaviour> {
public:
    platform::Image* effect = nullptr;  // the element's own image, found by init()
    float fade = 0;
    float c = 0;
    bool active = false;

    void init();
    void update() override;

    void describe(scene::Fields& f);
    static void registerOperations(scene::Operations& ops);
};

// Starts the flash of a bought row's effect, when the row has one.
void flashPurchase(platform::GameObject* row);
