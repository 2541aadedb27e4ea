#pragma once
#include "engine/Behaviour.h"
#include "engine/GameObject.h"

class GAME;
namespace scene {
class Fields;
}

// The man city pictures (play positions 52 to 57) show a moon where the others show the dog.
class MoonOrDogCheck : public platform::Cloneable<MoonOrDogCheck, platform::Behaviour> {
public:
    GAME* game = nullptr;
    platform::GameObject* dog = nullptr;
    platform::GameObject* moon = nullptr;

    void update() override;
    void describe(scene::Fields& f);
};
