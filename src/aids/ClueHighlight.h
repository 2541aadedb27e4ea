#pragma once
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Renderers.h"
#include "base/Vec3.h"

class GAME;
namespace scene {
class Fields;
class Operations;
}  // namespace scene

// The hint lens: a magnifying glass that fades in at the picture's centre, glides onto a randomly
// chosen unfound object while the camera follows, and fades out on it. Its own object's position is
// the target.
class ClueHighlight : public platform::Cloneable<ClueHighlight, platform::Behaviour> {
public:
    GAME* game = nullptr;
    platform::GameObject* magnifyingGlassParent = nullptr;
    platform::GameObject* magnifyingGlass = nullptr;
    platform::SpriteRenderer* background = nullptr;  // the picture at twice its scale, inside the lens
    platform::SpriteRenderer *shadow = nullptr, *glass = nullptr, *glass2 = nullptr, *glass3 = nullptr;
    std::vector<platform::Vec3> backgroundScales;  // per picture index
    int cluePhase = -1;
    float fade = 0;
    float timer = 0;
    platform::Vec3 movePhaset;
    std::vector<platform::GameObject*> solutions;

    static constexpr int kIdle = -1, kChoose = 0, kShow = 1, kGlide = 2, kFadeOut = 3;

    // Starts a hint, or opens the out-of-hints popup when the stock is empty.
    void init();
    void update() override;

    void describe(scene::Fields& f);

private:
    bool paused() const;
    void chooseTarget();
    void setAlpha(float alpha);
};
