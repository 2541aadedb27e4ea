#pragma once
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"

class GAME;
namespace scene {
class Fields;
}

// Gives the camera its bounds before any picture is set up.
class SetEdges : public platform::Cloneable<SetEdges, platform::Behaviour> {
public:
    GAME* game = nullptr;
    std::vector<platform::GameObject*> edges;  // left, right, top, bottom

    void start() override;
    void describe(scene::Fields& f);
};
