#pragma once
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"

class GAME;
namespace scene {
class Fields;
class Operations;
}  // namespace scene

// On the trophy picture: a dog hint when, of the first five objects, only object 2 is missing.
class TrophyTutorial : public platform::Cloneable<TrophyTutorial, platform::Behaviour> {
public:
    GAME* game = nullptr;
    std::vector<platform::GameObject*> ticks;  // found marks of the picture's objects
    bool hintShown = false;                    // this watcher has started its dog hint

    void update() override;
    void describe(scene::Fields& f);
};
