#pragma once
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ui.h"
#include "base/Vec3.h"

namespace scene {
class Fields;
}

// One flying coin: from its source to just beside the coin counter, bending downward while far. Its
// way is on the screen, in reference pixels from the bottom left; its rect follows it.
class CoinTotup : public platform::Cloneable<CoinTotup, platform::Behaviour> {
public:
    platform::RectTransform* r = nullptr;  // the coin's own rect, moved along its way
    platform::GameObject* dest = nullptr;
    platform::GameObject* source = nullptr;
    platform::Vec3 pos;
    platform::Vec3 fin;
    float speed = 1200;

    void init();
    void update() override;
    void describe(scene::Fields& f);

private:
    void place();  // puts the coin's rect where pos is on the screen
};
