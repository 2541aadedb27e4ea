#pragma once
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"

class GAME;
namespace scene {
class Fields;
class Operations;
}  // namespace scene

// On the unicorn picture: a dog hint when object 0 is found before object 2.
class UnicornTutorial : public platform::Cloneable<UnicornTutorial, platform::Behaviour> {
public:
    GAME* game = nullptr;
    std::vector<platform::GameObject*> ticks;  // found marks of the picture's objects
    bool hintShown = false;                    // this watcher has started its dog hint

    void update() override;
    void describe(scene::Fields& f);
};
