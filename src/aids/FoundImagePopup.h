#pragma once
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ui.h"
#include "base/Vec3.h"

class GAME;
namespace scene {
class Fields;
}

// After a find: the object's image flies from the tap to the middle of the screen, grows, then flies
// into its slot of the find list while shrinking; on arrival the find is counted, and it fades out.
// Positions are in interface units with the origin at the top centre of the screen.
class FoundImagePopup : public platform::Cloneable<FoundImagePopup, platform::Behaviour> {
public:
    GAME* game = nullptr;
    platform::Image* im = nullptr;
    platform::RectTransform* r = nullptr;
    platform::RectTransform* rs = nullptr;
    float widthAdjust = 1;
    float heightAdjust = 1;
    int movePhase = -1;
    platform::Vec3 movePos;
    platform::Vec3 movePost;
    float size = 1;
    float sizet = 0;
    float timer = 0;
    float fade = 1;

    static constexpr int kToCentre = 0, kToList = 1, kFadeOut = 2;

    void init(const std::string& sprite, platform::Vec3 pos);
    void update() override;
    void describe(scene::Fields& f);

private:
    platform::Vec3 listSlot() const;
};
