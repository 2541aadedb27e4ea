#pragma once
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ui.h"

class GAME;
namespace scene {
class Fields;
}

// The find-info panel of the play screen: level number, picture title and the object to find.
class FindInfo : public platform::Cloneable<FindInfo, platform::Behaviour> {
public:
    GAME* game = nullptr;
    std::vector<std::string> levelTitles;  // per picture index
    platform::Text* ttf = nullptr;
    platform::Text* levelText = nullptr;
    platform::Image* spriteImage = nullptr;

    void initFindInfo(int lev);
    void describe(scene::Fields& f);
};
