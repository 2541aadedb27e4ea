#pragma once
#include "engine/Behaviour.h"
#include "engine/Ui.h"

class GAME;
namespace scene {
class Fields;
class Operations;
}  // namespace scene

// The black overlay between screens: darkens, switches the screen and hands over the music while
// black, then clears.
class FadeControl : public platform::Cloneable<FadeControl, platform::Behaviour> {
public:
    GAME* game = nullptr;
    platform::Image* thisImage = nullptr;
    float fadeValue = 0;
    float fadeDir = 0;
    int screen = 0;
    float fadeSpeed = 4;

    // Target screens.
    static constexpr int kPictureList = 0, kIntoPicture = 1, kMainMenu = 2, kPackTab = 3;

    void fadeDown(int s);
    void fadeUp(int s);
    void update() override;
    void updateScreen();

    void describe(scene::Fields& f);
    static void registerOperations(scene::Operations& ops);
};
