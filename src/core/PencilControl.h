#pragma once
#include <vector>

#include "engine/Audio.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Renderers.h"
#include "base/Vec3.h"

class GAME;
namespace scene {
class Fields;
}

// The circle pencil: flies to a found object, lowers, draws a loop around it with a trail in the
// theme's colours, lifts off (handing the find to the found-object popup) and leaves the screen.
class PencilControl : public platform::Cloneable<PencilControl, platform::Behaviour> {
public:
    GAME* game = nullptr;
    platform::AudioSource* pencilSound = nullptr;
    platform::GameObject* pencil = nullptr;        // the sprite; its local position is its lift
    platform::GameObject* pencilShadow = nullptr;
    std::vector<platform::GameObject*> trails;     // one per find of a level
    platform::GameObject* magicParts = nullptr;
    platform::TrailRenderer* trail = nullptr;      // the trail of the current find
    int pencilPhase = -1;
    platform::Vec3 pencilGoto;
    float rot = 0;
    int tnum = 0;
    bool active = false;
    float piOver180 = 0.017453292f;

    // Phases of a find.
    static constexpr int kFlyIn = 0, kLower = 1, kDraw = 2, kLift = 3, kFlyOut = 4, kPark = 5;

    void initPencil(platform::Vec3 g, int trailNum);
    void removeTrails();
    void update() override;
    void describe(scene::Fields& f);

private:
    void colourTrail();
};
