#pragma once
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"

class GAME;
namespace scene {
class Fields;
class Operations;
}  // namespace scene

// On the bulldog picture: a dog hint when none of the first three objects is found 6 s after play begins.
class BullDogTutorial : public platform::Cloneable<BullDogTutorial, platform::Behaviour> {
public:
    GAME* game = nullptr;
    std::vector<platform::GameObject*> ticks;  // found marks of the picture's objects
    bool hintShown = false;                    // this watcher has started its dog hint
    float timer = 0;                           // app time from which the watcher may act

    void start() override;
    void update() override;
    void describe(scene::Fields& f);
};
