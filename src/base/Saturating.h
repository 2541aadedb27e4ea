#pragma once
#include <algorithm>
#include <concepts>
#include <cstdint>
#include <limits>

namespace platform {

// Sums and differences of whole numbers that stop at the type's limits instead of overflowing. The
// saved game is a file a player can edit, so any number read from it may sit at a limit already.
template <std::integral T>
constexpr T saturatingAdd(T a, T b) {
    T sum{};
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::integral T>
constexpr T saturatingSub(T a, T b) {
    T difference{};
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    return b < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

// now - then in whole seconds, kept within ±2^62 so that a few such differences (or a difference and
// a period) still add up without overflowing, however damaged a saved time is.
constexpr int64_t secondsSince(int64_t then, int64_t now) {
    constexpr int64_t kLimit = int64_t(1) << 62;
    return std::clamp(saturatingSub(now, then), -kLimit, kLimit);
}

}  // namespace platform
