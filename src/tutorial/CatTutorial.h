#pragma once
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"

class GAME;
namespace scene {
class Fields;
class Operations;
}  // namespace scene

// On the cat picture: a dog hint toward object 0 when the player finds its neighbours first, and the
// pinch-zoom lesson after a quiet spell.
class CatTutorial : public platform::Cloneable<CatTutorial, platform::Behaviour> {
public:
    GAME* game = nullptr;
    std::vector<platform::GameObject*> ticks;  // found marks of the picture's objects
    bool hintShown = false;                    // this watcher has started its dog hint
    int hintPhase = 0;                         // 1 while waiting to hint at object 0
    float hintTimer = 0;                       // app time from which the dog hint may start
    float hintTimer2 = 0;                      // app time from which the lesson may start; 0 = not armed
    bool catTimerPending = false;              // arm hintTimer2 on the next frame

    void startCatTimer();
    void update() override;
    static void registerOperations(scene::Operations& ops);
    void describe(scene::Fields& f);
};
