#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Number texts in the device's current culture. Digits are always ASCII and the minus sign "-";
// cultures differ in the decimal separator. Parsing allows surrounding blanks and a leading sign,
// and never group separators, which the formatting never writes; so a float reads "." or "," as its
// decimal separator, whichever culture wrote it.
class Culture {
public:
    explicit Culture(char decimalSeparator = '.') : decimalSeparator_(decimalSeparator) {}

    static Culture invariant() { return Culture('.'); }
    static Culture decimalComma() { return Culture(','); }

    char decimalSeparator() const { return decimalSeparator_; }

    std::string formatInt(int32_t value) const;
    std::string formatLong(int64_t value) const;
    // The general format: at most 7 significant digits, exponent form ("1E+07", "1.5E-05") outside
    // 1E-05 to 1E+07, "Infinity", "-Infinity" and "NaN". When 7 digits would not read back as the same
    // float, 9 are written, which always do, so no value is lost.
    std::string formatFloat(float value) const;

    // Nothing when the text is not a number of that kind or is out of its range.
    std::optional<int32_t> parseInt(std::string_view text) const;
    std::optional<int64_t> parseLong(std::string_view text) const;
    std::optional<float> parseFloat(std::string_view text) const;

private:
    char decimalSeparator_;
};

}  // namespace platform
