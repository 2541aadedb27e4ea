#pragma once
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ui.h"

class GAME;
class CoinTotupGenerator;
namespace scene {
class Fields;
class Operations;
}  // namespace scene

// The section reward panel: slides up, plays the win sound, sends the coins flying to the counter,
// pays them a second later with a save, and then offers the button that closes it.
class SectionRewardControl : public platform::Cloneable<SectionRewardControl, platform::Behaviour> {
public:
    platform::RectTransform* r = nullptr;
    CoinTotupGenerator* ctg = nullptr;
    GAME* game = nullptr;
    platform::GameObject* particles = nullptr;
    platform::GameObject* cta = nullptr;
    float yposGoto = 0;
    float ypost = 0;
    int reward = 0;
    bool rewardGiven = false;
    float timeToReward = 0;
    float showDelay = 0;
    bool playedWin = false;

    static constexpr float kShown = 0, kGone = -2000;

    void init(int rew);
    void update() override;
    void remove();

    void describe(scene::Fields& f);
    static void registerOperations(scene::Operations& ops);
};
