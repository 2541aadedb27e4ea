#pragma once
#include <vector>

#include "platform/Audio.h"
#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/Renderers.h"
#include "platform/Vec3.h"

class GAME;
namespace scene {
class Fields;
class Operations;
}  // namespace scene

// The circle pencil: flies to a found object, draws a loop around it and leaves.
class PencilControl : public platform::Cloneable<PencilControl, platform::Behaviour> {
public:
    GAME* game = nullptr;
    bool active = false;

    void removeTrails();
    void describe(scene::Fields& f);
    static void registerOperations(scene::Operations& ops);
};
