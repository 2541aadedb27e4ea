#pragma once
#include "engine/Behaviour.h"
#include "engine/Ui.h"

namespace scene {
class Fields;
class Operations;
}  // namespace scene

// A banner that glides in from x = -1500 to x = 0 when it starts.
class QYBannerOn : public platform::Cloneable<QYBannerOn, platform::Behaviour> {
public:
    platform::RectTransform* rt = nullptr;
    float speed = 1;  // smooth time, seconds
    float xpt = 0;    // velocity of the approach

    void start() override { init(); }
    void init();
    void update() override;

    void describe(scene::Fields& f);
    static void registerOperations(scene::Operations& ops);
};
