#pragma once
#include <string>

#include "platform/Haptics.h"
#include "engine/Ui.h"
#include "support/PlayFixture.h"

// A launched game with the player's ways into menus: pressing a scene button, flipping a switch.
class MenuFixture : public PlayFixture {
protected:
    void press(const std::string& name) {
        auto* b = object(name).get<platform::Button>();
        ASSERT_NE(b, nullptr) << name << " has no button";
        b->click();
    }
    void flip(const std::string& name, bool on) { object(name).get<platform::Toggle>()->set(on); }

    // The haptic patterns played since the last call.
    std::vector<platform::HapticPattern> hapticsFelt() {
        auto& played = app.haptics().played;
        std::vector<platform::HapticPattern> out(played.begin() + long(hapticsSeen_), played.end());
        hapticsSeen_ = played.size();
        return out;
    }
    static std::vector<platform::HapticPattern> selection() { return {platform::HapticPattern::Selection}; }

    // A player who has accepted the privacy notice and done the first picture, on the main menu.
    void enterMainMenu() {
        app.prefs().SetBool("tutdone", true);
        press("ppAcceptButton");
        app.frame();
        hapticsFelt();
    }
    // From the main menu to the picture list, as the menu's play button does.
    void openPictureList() {
        press("playButton");
        app.frame();
    }

private:
    size_t hapticsSeen_ = 0;
};
