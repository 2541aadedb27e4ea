/*
 * Maps each haptic pattern to a fixed lowercase name; a value outside the enum, possible through a
 * cast, gives "selection".
 */
#include "platform/Haptics.h"

namespace platform {

const char* hapticPatternName(HapticPattern pattern) {
    switch (pattern) {
        case HapticPattern::Selection: return "selection";
        case HapticPattern::Success: return "success";
        case HapticPattern::Failure: return "failure";
        case HapticPattern::LightImpact: return "light impact";
        case HapticPattern::MediumImpact: return "medium impact";
    }
    return "selection";
}

}  // namespace platform
