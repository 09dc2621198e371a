/*
 * Checks how placeholders are filled, how numbers follow their specifiers, and which patterns are
 * refused.
 */
#include "base/format.h"

#include <gtest/gtest.h>

#include "base/date_time.h"
#include "base/decimal.h"

namespace ironwake {
namespace {

enum class Rig { Sloop, Ketch };

TEST(Format, FillsPlaceholders) {
    EXPECT_EQ(Format("{1} {0} {{{1}}}", "a", std::string("b")), "b a {b}");
    // "é" is two bytes but is padded as one character, so a width of 4 adds three spaces.
    EXPECT_EQ(Format("[{0, -4}][{0,4}][{1,3:D2}]", "é", 7), "[é   ][   é][ 07]");
    EXPECT_EQ(Format("{0} {1} {2} {3}", true, Rig::Ketch, static_cast<Rig>(9), TimeSpan()), "True Ketch 9 00:00:00");
    EXPECT_EQ(Format("plain"), "plain");
}

TEST(Format, ShapesNumbers) {
    const struct {
        FormatArgument Value;
        std::string_view Specifier;
        std::string_view Expected;
    } cases[] = {
        {0.1f, "", "0.1"},
        {100.0f, "", "100"},
        {0.1 + 0.2, "", "0.3"},
        {12345678.0f, "", "1.234568E+07"},
        {0.00001, "", "1E-05"},
        {Decimal::Parse("1.50"), "", "1.50"},
        {-5, "D2", "-05"},
        {123, "D2", "123"},
        {-1, "X", "FFFFFFFF"},
        {10, "x2", "0a"},
        {1234567.895, "N2", "1,234,567.90"},
        {999.5, "N0", "1,000"},
        {-0.004, "F2", "0.00"},
        {0.005, "F2", "0.01"},
        {1234567890, "### ### ###", "1234 567 890"},
        {1234, "### ### ###", " 1 234"},
        {1234567, "###,###,###", "1,234,567"},
        {0.5f, "###.##", ".5"},
        {2.001f, "###.##", "2"},
        {0.5f, "##0.00", "0.50"},
        {2.5f, "##0.", "3"},
        {0.256, "0.#%", "25.6%"},
        {BigInteger(99999), "0.00E+0", "1.00E+5"},
        {BigInteger(12345678), "0.00E+0", "1.23E+7"},
    };
    // Rounding can move the exponent: 99999 is 9.9999E+4, which becomes 1.00E+5. Spaces in a
    // pattern remain even where digits run out, so 1234 begins with one, and surplus digits join
    // the first group.
    for (const auto& [value, specifier, expected] : cases) EXPECT_EQ(FormatValue(value, specifier), expected);
}

TEST(Format, RefusesPatternsThatDoNotMatch) {
    // With the single argument 1.5, "{1}" has nothing to refer to, and "{0:D2}" fails because D
    // takes only whole numbers.
    for (std::string_view pattern : {"{1}", "{", "}", "{0", "{}", "{a}", "{0,x}", "{-1}", "{0:D2}", "{0:Q}"}) {
        EXPECT_THROW(Format(pattern, 1.5), FormatError) << pattern;
    }
}

}  // namespace
}  // namespace ironwake
