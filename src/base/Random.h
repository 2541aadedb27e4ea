#pragma once
#include <cstdint>
#include <random>

namespace platform {

// Uniform random floats in [0, 1]. Seedable so that runs and tests can be replayed.
class Random {
public:
    explicit Random(uint32_t seed = std::random_device{}()) : engine_(seed) {}
    void seed(uint32_t s) { engine_.seed(s); }
    float value() { return std::uniform_real_distribution<float>(0.f, 1.f)(engine_); }

private:
    std::mt19937 engine_;
};

}  // namespace platform
