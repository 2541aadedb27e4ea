#pragma once
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>

namespace platform {

// Numbers from JSON files checked against the type they are read into. A plain get<T>() casts a
// value outside the type (1e30 read as an int or a float) with undefined behaviour; these refuse it
// with a JSON type error naming where it is, as a value of the wrong kind is refused.

// A whole number that fits T; a fraction is no whole number.
template <class T>
T integerOf(const nlohmann::json& j) {
    static_assert(std::is_integral_v<T> && !std::is_same_v<T, bool>);
    if (j.is_number_unsigned()) {
        const uint64_t v = j.get<uint64_t>();
        if (v <= uint64_t(std::numeric_limits<T>::max())) return T(v);
    } else if (j.is_number_integer()) {
        const int64_t v = j.get<int64_t>();
        if ((std::is_signed_v<T> || v >= 0) && v >= int64_t(std::numeric_limits<T>::min()) &&
            (v < 0 || uint64_t(v) <= uint64_t(std::numeric_limits<T>::max())))
            return T(v);
    }
    throw nlohmann::json::type_error::create(302, "type must be a whole number that fits, but is " + j.dump(), &j);
}

// A finite number that fits a float.
inline float floatOf(const nlohmann::json& j) {
    if (j.is_number()) {
        const double v = j.get<double>();
        if (std::isfinite(v) && std::fabs(v) <= double(std::numeric_limits<float>::max())) return float(v);
    }
    throw nlohmann::json::type_error::create(302, "type must be a number that fits a float, but is " + j.dump(), &j);
}

// The member's value read so, or the fallback when the object has no such member.
template <class T>
T integerOr(const nlohmann::json& object, const char* key, T fallback) {
    const auto found = object.find(key);
    return found == object.end() ? fallback : integerOf<T>(*found);
}
inline float floatOr(const nlohmann::json& object, const char* key, float fallback) {
    const auto found = object.find(key);
    return found == object.end() ? fallback : floatOf(*found);
}

}  // namespace platform
