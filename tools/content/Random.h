#pragma once
#include "../SplitMix64.h"
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tools {

// A small seeded generator with its own number conversions, so the same seed gives the
// same pictures with every compiler and library.
class Random {
public:
    explicit Random(uint64_t seed) : bits_(seed) {}
    uint64_t next() { return bits_.next(); }
    // Uniform in [lo, hi).
    float uniform(float lo, float hi) { return lo + (hi - lo) * float(double(next() >> 11) / 9007199254740992.0); }
    // Uniform in [0, n).
    size_t below(size_t n) { return n ? size_t(next() % n) : 0; }
    bool chance(float p) { return uniform(0, 1) < p; }
    template <typename T>
    const T& pick(const std::vector<T>& list) { return list[below(list.size())]; }

private:
    SplitMix64 bits_;
};

}  // namespace tools
