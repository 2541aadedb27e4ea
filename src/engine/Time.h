#pragma once
#include <cstdint>

namespace platform {

// App time: seconds since the app started, advanced once per frame.
class Time {
public:
    float now() const { return static_cast<float>(now_); }
    float deltaTime() const { return deltaTime_; }
    int64_t frameCount() const { return frameCount_; }

    // Requested frames per second; the backend honours it as it can.
    int targetFrameRate = -1;

    void advance(float deltaTime) {
        deltaTime_ = deltaTime;
        now_ += deltaTime;
        ++frameCount_;
    }

private:
    double now_ = 0;
    float deltaTime_ = 0;
    int64_t frameCount_ = 0;
};

}  // namespace platform
