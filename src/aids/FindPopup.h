#pragma once
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ui.h"

class GAME;
namespace scene {
class Fields;
class Operations;
}  // namespace scene

// The find-what popup that opens every fresh level: what to find, and the price of a locked picture.
// While it is shown, play stays held.
class FindPopup : public platform::Cloneable<FindPopup, platform::Behaviour> {
public:
    GAME* game = nullptr;
    platform::GameObject* payCoins = nullptr;
    platform::GameObject* coinTotal = nullptr;
    platform::Text* costText = nullptr;

    void init();
    void update() override;
    // The main button: pays for a locked picture, or starts play.
    void dismiss();
    // Closes the popup when its picture is open; the main button calls it before dismiss(), so that
    // a locked picture's popup stays until the player presses again after paying.
    void close();

    void describe(scene::Fields& f);
    static void registerOperations(scene::Operations& ops);
};
