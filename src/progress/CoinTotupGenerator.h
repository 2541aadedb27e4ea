#pragma once
#include <vector>

#include "engine/Audio.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"

namespace scene {
class Fields;
}

// Launches the reward's eight coins toward the coin counter, a tenth of a second apart.
class CoinTotupGenerator : public platform::Cloneable<CoinTotupGenerator, platform::Behaviour> {
public:
    std::vector<platform::GameObject*> totups;  // at least 8, each with a CoinTotup
    platform::AudioSource* coinSound = nullptr;
    float timeToNext = 0;
    int count = 0;

    static constexpr int kCoins = 8;

    void init();
    void update() override;
    void describe(scene::Fields& f);
};
