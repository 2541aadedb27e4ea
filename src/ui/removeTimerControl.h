#pragma once
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ui.h"

namespace scene {
class Fields;
class Operations;
}  // namespace scene

// Closes a popup with its out animation: the popup hides itself half a second after initRemove().
class removeTimerControl : public platform::Cloneable<removeTimerControl, platform::Behaviour> {
public:
    platform::Animator* outAnimation = nullptr;
    std::string outAnimationName;
    float timed = 0;  // app time at which to hide; 0 while no closing is under way

    void initRemove();
    void update() override;
    // A closing still pending when the element was hidden by other means is over: without this the
    // element would vanish on the first frame it is shown again.
    void onEnable() override { timed = 0; }

    void describe(scene::Fields& f);
    static void registerOperations(scene::Operations& ops);
};
