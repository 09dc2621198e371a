/*
 * Checks the unbounded integer and the decimal number: their text and bytes, how they round, and
 * the errors they raise instead of giving a wrong value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/big_integer.h"
#include "base/decimal.h"

namespace ironwake {
namespace {

constexpr std::string_view kLargestDecimal = "79228162514264337593543950335";

TEST(BigInteger, BytesAreTheShortestTwosComplement) {
    // The lowest byte comes first and the top bit of the last byte is the sign. So 128 needs a
    // second byte, as 80 alone means -128, while -129 is 7fff.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"0", "00"},  {"127", "7f"},  {"128", "8000"},  {"255", "ff00"},
        {"-1", "ff"}, {"-128", "80"}, {"-129", "7fff"}, {"18446744073709551616", "000000000000000001"}};
    for (auto [text, hex] : cases) {
        EXPECT_EQ(ToHex(BigInteger::Parse(text).ToBytes()), hex);
        EXPECT_EQ(BigInteger::FromBytes(FromHex(hex)).ToString(), text);
    }
}

TEST(BigInteger, ParsesOnlyWholeNumbers) {
    EXPECT_EQ(BigInteger::Parse(" +012 "), 12);
    for (std::string_view text : {"", "-", "1 2", "1.0", "1e3", "0x10", "+-1"}) {
        EXPECT_FALSE(BigInteger::TryParse(text)) << text;
    }
}

TEST(BigInteger, TruncatesTowardZero) {
    EXPECT_EQ(BigInteger(-7) / 2, -3);
    EXPECT_EQ(BigInteger(-7) % 2, -1);
    EXPECT_EQ(BigInteger(-2.9), -2);
    // This is the exact value of the double nearest to 1e23, not the decimal number that was
    // typed.
    EXPECT_EQ(BigInteger(1e23).ToString(), "99999999999999991611392");
}

TEST(BigInteger, ReachesBeyondTheRangeOfADouble) {
    const BigInteger huge = BigInteger::Pow(10, 400);
    // A double ends near 1.8e308, so the logarithm cannot be had by converting the number first.
    EXPECT_NEAR(huge.Log(), 400 * std::log(10.0), 1e-9);
    EXPECT_TRUE(std::isinf(huge.ToDouble()));
}

TEST(BigInteger, RefusesWhatHasNoValue) {
    EXPECT_THROW(BigInteger(1) / 0, std::domain_error);
    EXPECT_THROW(BigInteger{std::numeric_limits<double>::infinity()}, std::overflow_error);
    EXPECT_THROW(BigInteger(2147483648).ToInt32(), std::overflow_error);
}

TEST(Decimal, ArithmeticKeepsTheScale) {
    const struct {
        std::string_view A;
        char Operation;
        std::string_view B;
        std::string_view Result;
    } cases[] = {
        {"1.50", '+', "1", "2.50"},
        {"0.5", '-', "0.50", "0.00"},
        {"1.10", '*', "-2.0", "-2.200"},
        {"5.5", '/', "100", "0.055"},
        {"200.0", '/', "100", "2.0"},
        {"0", '/', "100", "0"},
        {"1", '/', "0.01", "100"},
        {"-2", '/', "3", "-0.6666666666666666666666666667"},
        {"100", '/', "3", "33.333333333333333333333333333"},
        {"7922816251426433759354395033.5", '+', "1", "7922816251426433759354395034"},
    };
    // Sums take the larger scale, and products add theirs: two places and one make -2.200. In the
    // last case the exact sum ends in 034.5, which has too many digits to hold, so the half is
    // rounded to the even 034.
    for (const auto& [aText, operation, bText, expected] : cases) {
        Decimal value = Decimal::Parse(aText);
        const Decimal b = Decimal::Parse(bText);
        if (operation == '+') value += b;
        if (operation == '-') value -= b;
        if (operation == '*') value *= b;
        if (operation == '/') value /= b;
        EXPECT_EQ(value.ToString(), expected) << aText << operation << bText;
    }
    // Trailing zeros show in the text but do not count in comparisons.
    EXPECT_EQ(Decimal::Parse("1.50"), Decimal::Parse("1.5"));
    EXPECT_LT(Decimal::Parse("1.49"), Decimal::Parse("1.5"));
}

TEST(Decimal, BinaryNumbersKeepOnlyTheirSignificantDigits) {
    // A float keeps seven significant digits, so 16777216 becomes 16777220; a double keeps
    // fifteen, which turns 2.9999999999999996 into 3 before Floor sees it.
    EXPECT_EQ(Decimal(3 * 0.05f).ToString(), "0.15");
    EXPECT_EQ(Decimal(1234566.5f).ToString(), "1234566");
    EXPECT_EQ(Decimal(16777216.0f).ToString(), "16777220");
    EXPECT_EQ(Decimal(-0.0f).ToString(), "0");
    EXPECT_EQ(Decimal(1e-40).ToString(), "0");
    EXPECT_EQ(Decimal(2.9999999999999996).Floor().ToInt32(), 3);
    EXPECT_EQ(Decimal::Parse("-0.15").ToDouble(), -0.15);
    // The number is one less than 2 to the 96th, and a double's 53 bits can only round it up.
    EXPECT_EQ(Decimal::Parse(kLargestDecimal).ToDouble(), 0x1p96);
}

TEST(Decimal, RoundsInEachDirection) {
    const struct {
        std::string_view Text;
        int Round, Floor, Ceiling, Truncate;
    } cases[] = {{"2.5", 2, 2, 3, 2}, {"3.5", 4, 3, 4, 3}, {"-2.51", -3, -3, -2, -2}, {"4.00", 4, 4, 4, 4}};
    // Round sends halves to the even neighbour, 2.5 to 2 and 3.5 to 4, and ToInt32 cuts toward
    // zero, so -2.51 gives -2 where Floor gives -3.
    for (const auto& expected : cases) {
        const Decimal value = Decimal::Parse(expected.Text);
        EXPECT_EQ(value.Round(), expected.Round);
        EXPECT_EQ(value.Floor(), expected.Floor);
        EXPECT_EQ(value.Ceiling(), expected.Ceiling);
        EXPECT_EQ(value.ToInt32(), expected.Truncate);
    }
}

TEST(Decimal, RefusesWhatItCannotHold) {
    EXPECT_THROW(Decimal::Parse(kLargestDecimal) + 1, std::overflow_error);
    EXPECT_THROW(Decimal{1e29}, std::overflow_error);
    EXPECT_THROW(Decimal(1) / 0, std::domain_error);
    // The last text is the largest value plus one.
    for (std::string_view text : {"", ".", "1.2.3", "1e5", "79228162514264337593543950336"}) {
        EXPECT_FALSE(Decimal::TryParse(text)) << text;
    }
}

}  // namespace
}  // namespace ironwake
