#include <algorithm>
#include <cmath>

#include "core/GAME.h"
#include "engine/Engine.h"

// After ten seconds without progress the hint button tilts and swells for 1.8 s, then rests 5 s.
void GAME::updateHintWiggle() {
    const float nowTime = now();
    platform::GameObject& button = *hintButton;
    if (hintWiggleTime > nowTime) {
        // Back to rest, also when a wiggle is cut off half-way.
        button.localAngle = 0;
        button.localScale = {1, 1, 1};
        hintRot2 = 0;
        return;
    }
    if (nextWiggleTime > nowTime) return;
    button.localAngle = 10 * std::sin(hintRot * piOver180);
    const float swell = std::max(1.f, 1 + 0.2f * std::sin(hintRot2 * piOver180));
    button.localScale = {swell, swell, button.localScale.z};
    const float dt = engine().time.deltaTime();
    hintRot += 500 * dt;
    hintRot2 += 200 * dt;
    if (hintRot2 >= 360) {
        nextWiggleTime = nowTime + 5;
        hintRot = 0;
        hintRot2 = 0;
    }
}
