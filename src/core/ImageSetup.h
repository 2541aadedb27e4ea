#pragma once
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"

class GAME;
namespace scene {
class Fields;
}

// On each picture: its edge markers and its alternative object sets.
class ImageSetup : public platform::Cloneable<ImageSetup, platform::Behaviour> {
public:
    GAME* game = nullptr;
    std::vector<platform::GameObject*> edges;  // left, right, top, bottom
    std::vector<platform::GameObject*> problems;
    std::vector<int> totalsToFind;

    // Makes this picture the one in play with object set `problem`.
    void initImageParams(int problem);
    void describe(scene::Fields& f);
};
