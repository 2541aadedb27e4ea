#pragma once
#include "engine/Behaviour.h"
#include "engine/GameObject.h"

namespace scene {
class Fields;
}

// A tab that steps 174 units left to make room while another tab is shown.
class TabBudge : public platform::Cloneable<TabBudge, platform::Behaviour> {
public:
    platform::GameObject* mcTab = nullptr;

    void update() override;
    void describe(scene::Fields& f);
};
