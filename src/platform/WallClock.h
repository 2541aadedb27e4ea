#pragma once
#include <cstdint>

namespace platform {

// UTC time as 100-nanosecond ticks since 0001-01-01 00:00 UTC.
class WallClock {
public:
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    // Ticks from 0001-01-01 to 1970-01-01.
    static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

    virtual ~WallClock() = default;
    virtual int64_t ticks() const = 0;
    // Offset of the device's local time from UTC, in seconds.
    virtual int64_t localOffsetSeconds() const { return 0; }

    // Whole seconds since 0001-01-01 UTC.
    int64_t seconds() const { return ticks() / kTicksPerSecond; }
};

// The machine's real clock.
class SystemClock : public WallClock {
public:
    int64_t ticks() const override;
    int64_t localOffsetSeconds() const override;
};

// A clock that moves only when told: tests, replays and the script driver.
class ManualClock : public WallClock {
public:
    explicit ManualClock(int64_t ticks = 0) : ticks_(ticks) {}
    int64_t ticks() const override { return ticks_; }
    void setSeconds(int64_t seconds) { ticks_ = seconds * kTicksPerSecond; }
    void advance(double seconds) { ticks_ += static_cast<int64_t>(seconds * double(kTicksPerSecond)); }

private:
    int64_t ticks_;
};

}  // namespace platform
