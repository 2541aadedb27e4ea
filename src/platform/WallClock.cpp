/*
 * Reads the system clock on every call, so ticks can step back when the clock is set.
 */
#include "platform/WallClock.h"

#include <chrono>
#include <ctime>

namespace platform {

int64_t SystemClock::ticks() const {
    using namespace std::chrono;
    const auto since = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
    return kUnixEpochTicks + since / 100;
}

int64_t SystemClock::localOffsetSeconds() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Positive east of UTC, daylight saving included: UTC+2 gives 7200.
    return local.tm_gmtoff;
}

}  // namespace platform
