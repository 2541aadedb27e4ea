/*
 * Maps the scene's numbers 0 to 3 to haptic patterns and plays the match; with vibration off, or
 * for another number, nothing plays.
 */
#include "core/GAME.h"
#include "engine/Engine.h"
#include "platform/Haptics.h"

void GAME::setHaptics(int v) {
    if (!vibrationOn) return;
    using platform::HapticPattern;
    HapticPattern pattern;
    switch (v) {
        case 0: pattern = HapticPattern::Selection; break;
        case 1: pattern = HapticPattern::Failure; break;
        case 2: pattern = HapticPattern::MediumImpact; break;
        case 3: pattern = HapticPattern::Success; break;
        default: return;
    }
    engine().services.haptics.play(pattern, false);
}
