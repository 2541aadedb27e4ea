#pragma once
#include "platform/Behaviour.h"

class GAME;
namespace scene {
class Fields;
class Operations;
}  // namespace scene

// The section reward panel and its coin count-up.
class SectionRewardControl : public platform::Cloneable<SectionRewardControl, platform::Behaviour> {
public:
    GAME* game = nullptr;

    void init(int reward);
    void describe(scene::Fields& f);
    static void registerOperations(scene::Operations& ops);
};
