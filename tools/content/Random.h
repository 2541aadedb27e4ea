#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tools {

// A small seeded generator (SplitMix64) with its own number conversions, so the same seed gives the
// same pictures with every compiler and library.
class Random {
public:
    explicit Random(uint64_t seed) : state_(seed) {}
    uint64_t next() {
        uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    // Uniform in [lo, hi).
    float uniform(float lo, float hi) { return lo + (hi - lo) * float(double(next() >> 11) / 9007199254740992.0); }
    // Uniform in [0, n).
    size_t below(size_t n) { return n ? size_t(next() % n) : 0; }
    bool chance(float p) { return uniform(0, 1) < p; }
    template <typename T>
    const T& pick(const std::vector<T>& list) { return list[below(list.size())]; }

private:
    uint64_t state_;
};

}  // namespace tools
