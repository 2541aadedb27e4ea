#include "platform/Culture.h"

#include <charconv>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <version>

namespace platform {
namespace {

bool isBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

template <typename Integer>
std::optional<Integer> parseInteger(std::string_view text) {
    text = trimBlanks(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    // Parse as unsigned so that the most negative value, whose magnitude has no positive twin, fits.
    using Magnitude = std::make_unsigned_t<Integer>;
    Magnitude magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    const Magnitude limit = Magnitude(std::numeric_limits<Integer>::max()) + (negative ? 1 : 0);
    if (magnitude > limit) return std::nullopt;
    if (!negative) return Integer(magnitude);
    return magnitude == limit ? std::numeric_limits<Integer>::min() : Integer(-Integer(magnitude));
}

template <typename Integer>
std::string formatInteger(Integer value) {
    char buffer[24];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, end);
}

// The general format is printf's %G: the same switch to exponent form, trailing zeros trimmed and at
// least two exponent digits. to_chars gives exactly %g, without printf's cost.
// Standard libraries without floating-point to_chars (the browser build's) get the same text from
// printf and strtof, which they define alike for these formats.
std::string formatGeneral(float value, int significantDigits) {
    char buffer[32];
#if __cpp_lib_to_chars >= 201611L
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, significantDigits);
    std::string text(buffer, end);
#else
    std::string text(buffer, size_t(std::snprintf(buffer, sizeof buffer, "%.*g", significantDigits, double(value))));
#endif
    for (char& c : text)
        if (c == 'e') c = 'E';
    return text;
}

std::optional<float> parseInvariantFloat(std::string_view text) {
    float value = 0;
#if __cpp_lib_to_chars >= 201611L
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
#else
    // from_chars takes no leading blank or plus sign and no hexadecimal; strtof would.
    if (text.empty() || isBlank(text.front()) || text.front() == '+' ||
        text.find_first_of("xX") != std::string_view::npos)
        return std::nullopt;
    const std::string copy(text);
    char* end = nullptr;
    errno = 0;
    value = std::strtof(copy.c_str(), &end);
    // Out of range as from_chars has it: too large, or so small that nothing but zero is left
    // (strtof also flags a result that is merely subnormal).
    if (end != copy.c_str() + copy.size() || (errno == ERANGE && (std::isinf(value) || value == 0)))
        return std::nullopt;
#endif
    return value;
}

}  // namespace

std::string Culture::formatInt(int32_t value) const { return formatInteger(value); }
std::string Culture::formatLong(int64_t value) const { return formatInteger(value); }

std::string Culture::formatFloat(float value) const {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    std::string text = formatGeneral(value, 7);
    if (parseInvariantFloat(text) != value) text = formatGeneral(value, 9);
    for (char& c : text)
        if (c == '.') c = decimalSeparator_;
    return text;
}

std::optional<int32_t> Culture::parseInt(std::string_view text) const { return parseInteger<int32_t>(text); }
std::optional<int64_t> Culture::parseLong(std::string_view text) const { return parseInteger<int64_t>(text); }

std::optional<float> Culture::parseFloat(std::string_view text) const {
    text = trimBlanks(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    const float sign = negative ? -1.0f : 1.0f;
    if (text == "Infinity") return sign * std::numeric_limits<float>::infinity();
    if (text == "NaN") return std::numeric_limits<float>::quiet_NaN();
    // Only digits, one decimal separator and an exponent; from_chars would also take "inf" or "nan".
    // Either common separator reads as the decimal one: a save written before the device switched to
    // a language that writes the other must still load, and no group separator is ever written.
    std::string invariant(text);
    for (char& c : invariant) {
        if (c == decimalSeparator_ || c == '.' || c == ',') c = '.';
        else if (!(c >= '0' && c <= '9') && c != 'e' && c != 'E' && c != '+' && c != '-') return std::nullopt;
    }
    if (invariant.empty() || invariant.front() == '+' || invariant.front() == '-') return std::nullopt;
    const auto value = parseInvariantFloat(invariant);
    if (!value) return std::nullopt;
    return sign * *value;
}

}  // namespace platform
