/*
 * Declares the haptic patterns, their names and the interface a backend implements to play them.
 */
#pragma once

namespace platform {

enum class HapticPattern { Selection, Success, Failure, LightImpact, MediumImpact };

const char* hapticPatternName(HapticPattern pattern);

// The haptics package.
class Haptics {
public:
    virtual ~Haptics() = default;
    virtual void play(HapticPattern pattern, bool fallBackToVibration) = 0;
};

}  // namespace platform
