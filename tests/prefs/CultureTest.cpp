/*
 * Checks how Culture turns numbers into text and back, with a decimal point or a decimal comma.
 * Exact texts pin the written form, and a round trip over many floats shows that no bits are lost.
 * The parsers answer with an empty optional for a text they refuse, which the tests compare with
 * nullopt.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "platform/Culture.h"

namespace {

using platform::Culture;

struct FloatText {
    float value;
    const char* invariant;
};

// The general format with 7 significant digits, as older saves hold it.
TEST(Culture, FormatsFloatsInTheGeneralFormat) {
    // An exponent is written once the number needs more digits before the point than are kept:
    // 1234567 fits in 7 and 1.0e7 does not. Small numbers switch between 0.0001 and 1.5e-5. With 7
    // digits 16777216 would read back as 16777220, so it gets 9, and then needs no exponent.
    const FloatText cases[] = {
        {0.5f, "0.5"},          {-0.5f, "-0.5"},        {1.0f, "1"},
        {0.0f, "0"},            {1234567.0f, "1234567"}, {1.0e7f, "1E+07"},
        {1.5e-5f, "1.5E-05"},   {0.0001f, "0.0001"},    {1.5e30f, "1.5E+30"},
        {0.1f, "0.1"},          {std::numeric_limits<float>::infinity(), "Infinity"},
        {-std::numeric_limits<float>::infinity(), "-Infinity"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
        // Where 7 digits would read back as another float, 9 are written.
        {16777216.0f, "16777216"},  {1.00000012f, "1.00000012"}, {3.4028235e38f, "3.40282347E+38"},
    };
    for (const auto& c : cases) EXPECT_EQ(Culture::invariant().formatFloat(c.value), c.invariant) << c.invariant;
}

TEST(Culture, DecimalCommaCultureWritesAndReadsAComma) {
    const Culture comma = Culture::decimalComma();
    EXPECT_EQ(comma.formatFloat(0.5f), "0,5");
    EXPECT_EQ(comma.formatFloat(-1.5e-5f), "-1,5E-05");
    EXPECT_EQ(comma.parseFloat("0,5"), 0.5f);
    // The other culture's separator is the decimal one too, never a group separator: the device's
    // language may have changed since the number was written.
    EXPECT_EQ(comma.parseFloat("0.5"), 0.5f);
    EXPECT_EQ(comma.parseFloat("1.5E-05"), 1.5e-5f);
    EXPECT_EQ(Culture::invariant().parseFloat("-0,25"), -0.25f);
    // With both separators in one text, one would have to be a group separator, so neither culture
    // accepts it.
    EXPECT_EQ(comma.parseFloat("1.000,5"), std::nullopt);
    EXPECT_EQ(Culture::invariant().parseFloat("1,000.5"), std::nullopt);
}

// Seven digits lose some floats; those must still read back exactly.
TEST(Culture, EveryFloatReadsBackExactlyInEitherCulture) {
    // The fixed seed gives the same values in each run, so a failure can be repeated.
    std::mt19937 random(20240611);
    std::vector<float> values = { 0.3f, std::numeric_limits<float>::denorm_min(),
                                 std::numeric_limits<float>::min(), std::numeric_limits<float>::max(),
                                 -std::numeric_limits<float>::max(), -0.0f};
    for (int i = 0; i < 20000; ++i) {
        // Random bit patterns spread over the exponents, tiny and huge values alike. Infinities
        // and NaNs are left out, as they are checked by name below.
        const float value = std::bit_cast<float>(uint32_t(random()));
        if (std::isfinite(value)) values.push_back(value);
    }
    for (const Culture& culture : {Culture::invariant(), Culture::decimalComma()})
        for (float value : values) {
            const auto back = culture.parseFloat(culture.formatFloat(value));
            ASSERT_TRUE(back.has_value()) << culture.formatFloat(value);
            // Compares bits, because -0.0 == 0.0 would hide a lost sign.
            ASSERT_EQ(std::bit_cast<uint32_t>(*back), std::bit_cast<uint32_t>(value)) << culture.formatFloat(value);
        }
    EXPECT_TRUE(std::isnan(Culture::invariant().parseFloat("NaN").value()));
    EXPECT_EQ(Culture::invariant().parseFloat("-Infinity"), -std::numeric_limits<float>::infinity());
}

TEST(Culture, ParsesIntegersWithBlanksAndASignOnly) {
    const Culture culture;
    struct Case {
        const char* text;
        std::optional<int32_t> value;
    };
    // An empty value means the text is refused. Numbers one past either limit must not wrap round,
    // and a digit of another script does not count as a digit.
    const Case cases[] = {
        {"42", 42},           {" \t42\r\n", 42},   {"+7", 7},           {"-2147483648", INT32_MIN},
        {"2147483647", INT32_MAX}, {"2147483648", {}}, {"-2147483649", {}}, {"", {}},
        {"-", {}},            {"1 2", {}},         {"0x10", {}},        {"1.0", {}},
        {"--1", {}},          {"+-1", {}},         {"12a", {}},         {"٣", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(culture.parseInt(c.text), c.value) << '"' << c.text << '"';
    EXPECT_EQ(culture.parseLong("-9223372036854775808"), INT64_MIN);
    EXPECT_EQ(culture.parseLong("9223372036854775807"), INT64_MAX);
    EXPECT_EQ(culture.parseLong("9223372036854775808"), std::nullopt);
    // The smallest value has no positive counterpart in 64 bits, so a formatter that simply
    // negated it would overflow.
    EXPECT_EQ(culture.formatLong(INT64_MIN), "-9223372036854775808");
    EXPECT_EQ(culture.formatInt(-5), "-5");
}

TEST(Culture, RejectsFloatTextsThatAreNoNumbers) {
    // Among these are spellings that the C library's strtof accepts, such as "inf", "nan" and
    // hexadecimal. 1e39 is above the largest float and is refused, not turned into infinity.
    for (const char* text : {"", "inf", "nan", "1e", "e5", "1.2.3", "--1", "+-1", "0x1p3", "1e39", " "})
        EXPECT_EQ(Culture::invariant().parseFloat(text), std::nullopt) << '"' << text << '"';
    EXPECT_EQ(Culture::invariant().parseFloat(" -1.5E+02 "), -150.0f);
}

}  // namespace
