/*
 * Checks the texts shown for amounts, times and numerals, along with a few numeric helpers. Most
 * tests run under a fixture that fixes the system's locale variables but sets the process locales
 * to a decimal comma, so formatting that leans on the process locale would show. One test changes
 * the system's choice and builds new globals each time, since the separators are held there. The
 * tables pair a value or a finished text with what is expected, and many rows sit on a rounding or
 * range boundary.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <locale>
#include <sstream>

#include "base/globals.h"
#include "foundation/core/collections/tuple.h"
#include "foundation/core/format/big_value_helper.h"
#include "foundation/core/format/binary_utils.h"
#include "foundation/core/format/clock_format.h"
#include "foundation/core/format/number_format.h"
#include "foundation/core/format/number_separators.h"
#include "foundation/core/math/numbers.h"
#include "support/locale_environment.h"

namespace ironwake {
namespace {

using enum BigValueFormat;
using Case = std::pair<std::string, std::string_view>;

// Every text is checked under a C system whose process locale would write 1.234,5: only the system's number
// format, as the player has chosen it, changes what is shown.
class Texts : public testing::Test {
protected:
    Texts() {
        // The locale takes ownership of the facet. As it has no name, making it global leaves the
        // C locale alone, which is why setlocale is called separately.
        _previous = std::locale::global(std::locale(std::locale::classic(), new DecimalComma));
        std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    }
    ~Texts() override {
        std::locale::global(_previous);
        std::setlocale(LC_NUMERIC, "C");
    }

private:
    struct DecimalComma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };

    // Declared before the globals so that the environment is in force when they are built and
    // until they are destroyed.
    LocaleEnvironment _system{nullptr, nullptr, "C.UTF-8"};
    GlobalScope _globals;
    std::locale _previous;
};

BigInteger TenTo(unsigned exponent) {
    return BigInteger::Pow(10, exponent);
}

TEST_F(Texts, BigAmountsAreCutToThreeDigitsAndASuffix) {
    // Suffixed amounts are cut, not rounded: 1999 gives 1.99k, and 1005 loses its zeros to become
    // 1k. Exponent forms are rounded, which can carry: 99999 becomes 1.00E+5. Negative amounts get
    // no suffix, and tech leaves 10000 whole but not 10001.
    const std::tuple<BigInteger, BigValueFormat, std::string_view> cases[] = {
        {999, full, "999"},
        {1000, small, "1k"},
        {1000, full, "1 thousand"},
        {1005, small, "1k"},
        {1050, small, "1.05k"},
        {1999, small, "1.99k"},
        {100456, small, "100k"},
        {123456, small, "123k"},
        {12345678, small, "12.3M"},
        {12345678, full, "12.3 million"},
        {-5000, small, "-5000"},
        {TenTo(33), small, "1D"},
        {TenTo(36), full, "1 undecillion"},
        {TenTo(36), small, "1UnD"},
        {TenTo(93), small, "1T"},
        {TenTo(302), full, "100 novemnonagintillion"},
        {TenTo(303), small, "1.00E+303"},
        {TenTo(400) * 5 - 1, full, "5.00E+400"},
        {10000, tech, "10000"},
        {10001, tech, "1.00E+4"},
        {12355, tech, "1.24E+4"},
        {99999, tech, "1.00E+5"},
    };
    for (const auto& [value, format, text] : cases) EXPECT_EQ(BigValueHelper::Format(value, format), text);
}

TEST_F(Texts, FractionsRoundBelowAHundredAndAreCutAboveIt) {
    // Below a hundred, halves go to the even digit: 98.5 gives 98 and 0.125 gives 0.12. From a
    // hundred up the fraction is dropped, so 150.9 gives 150. Negative values are rounded at any
    // size, and -0.2 gives 0 without a minus sign.
    const std::tuple<double, int, std::string_view> cases[] = {
        {99.5, 0, "100"},  {98.5, 0, "98"},      {0.125, 2, "0.12"},       {2.5, 2, "2.5"},
        {150.9, 1, "150"}, {1234.5, 0, "1.23k"}, {-1234.56, 1, "-1234.6"}, {-0.2, 0, "0"}};
    for (const auto& [value, digits, text] : cases) EXPECT_EQ(BigValueHelper::Format(value, digits), text);

    EXPECT_EQ(BigValueHelper::Format(Decimal::Parse("1.250"), 2), "1.25");
    EXPECT_THROW(BigValueHelper::Format(NAN, 0), std::overflow_error);
    EXPECT_THROW(BigValueHelper::Format(1.0, 16), std::out_of_range);
}

TEST_F(Texts, AmountsTakeTheSeparatorsOfTheSystemsNumberFormat) {
    // LC_ALL, LC_NUMERIC and LANG, in the order in which they count. ICU has its own data, so none of these needs
    // to be installed as a system locale.
    const std::tuple<const char*, const char*, const char*, std::string_view> systems[] = {
        {nullptr, nullptr, "ru_RU.UTF-8", "1,5k"},
        {nullptr, nullptr, "C.UTF-8", "1.5k"},
        {nullptr, nullptr, nullptr, "1.5k"},
        {nullptr, nullptr, "POSIX", "1.5k"},
        {nullptr, nullptr, "en_US.UTF-8", "1.5k"},
        {"C", nullptr, "ru_RU.UTF-8", "1.5k"},
        {nullptr, "de_DE.UTF-8", "C.UTF-8", "1,5k"},
        {"fr_FR.UTF-8", "C", "C", "1,5k"},
        {nullptr, "de_DE.UTF-8@euro", nullptr, "1,5k"},
        {nullptr, nullptr, "xx_YY.UTF-8", "1.5k"},
    };
    for (const auto& [all, numeric, lang, text] : systems) {
        const LocaleEnvironment system(all, numeric, lang);
        // New globals for each row, built after the environment is set; those of the fixture
        // already hold the separators of its own locale.
        const GlobalScope globals;
        EXPECT_EQ(BigValueHelper::Format(1500), text) << all << " " << numeric << " " << lang;
    }

    const LocaleEnvironment russian(nullptr, nullptr, "ru_RU.UTF-8");
    const GlobalScope globals;
    // Without a currency, groups are parted by a plain space in any locale. With one, the locale's
    // own separator is used, here a no-break space. FloorFormat takes 1.21 up to 1.3.
    const Case cases[] = {
        {BigValueHelper::Format(TenTo(6) * 1060, BigValueFormat::full), "1,06 billion"},
        {BigValueHelper::Format(12355, tech), "1,24E+4"},
        {BigValueHelper::Format(2.5, 2), "2,5"},
        {BigValueHelper::Format(999), "999"},
        {ToSpacedString(1234.5f), "1 234,5"},
        {ToSpacedString(1234567), "1 234 567"},
        {ToSpacedString(1234567, "JPY"), "1\u00a0234\u00a0567"},
        {ToSpacedStringWith2DecimalPoints(0.5f), "0,50"},
        {FloorFormat(1.21f, 1), "1,3"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);

    // Assigning through the returned reference changes later texts at once, with no need for new
    // globals.
    DisplayNumberSeparators() = NumberSeparators::OfLocale("de_DE.UTF-8");
    EXPECT_EQ(ToSpacedString(1234567, "JPY"), "1.234.567");
    EXPECT_EQ(ToSpacedString(-1234.5f, "JPY"), "-1.234,5");
}

TEST(BigValueHelper, MixesBigAmountsWithFractions) {
    // The exact product is -3.5, and the fraction is cut towards zero.
    EXPECT_EQ(BigValueHelper::Multiply(-7, Decimal::Parse("0.5")), -3);
    EXPECT_EQ(BigValueHelper::Multiply(1000, Decimal::Parse("1.5")), 1500);
    EXPECT_EQ(BigValueHelper::Multiply(TenTo(40), Decimal::Parse("1.1")), TenTo(39) * 11);
    // Both operands lie far beyond the range of a double, so they can't simply be converted before
    // dividing.
    EXPECT_NEAR(BigValueHelper::Div(TenTo(400), TenTo(400) * 4), 0.25, 1e-9);
    EXPECT_EQ(BigValueHelper::Div(0, 5), 0);
    // The bounds are crossed here, and the last argument wins.
    EXPECT_EQ(BigValueHelper::Clamp(5, 10, 1), 1);
}

TEST_F(Texts, Numbers) {
    // Halves round away from zero here, unlike in BigValueHelper: 0.125 gives .13, without a
    // leading zero, and 1234.5 gives 1 235. At most two separators are set, so two billion starts
    // with a group of four.
    const Case cases[] = {
        {ToSpacedString(0), "0"},
        {ToSpacedString(1234567), "1 234 567"},
        {ToSpacedString(2000000000), "2000 000 000"},
        {ToSpacedString(-1234), "-1 234"},
        {ToSpacedString(1234, "JPY"), "1,234"},
        {ToSpacedString(0.0f), "0.00"},
        {ToSpacedString(0.125f), ".13"},
        {ToSpacedString(1234.5f), "1 234.5"},
        {ToSpacedString(1234.5f, 0), "1 235"},
        {ToSpacedStringWith2DecimalPoints(0.5f), "0.50"},
        {FloorFormat(1.21f, 1), "1.3"},
        {ToRomanString(0), ""},
        {ToRomanString(1994), "MCMXCIV"},
        {Tuple<float, char>{1.5f, 'x'}.ToString(), "1.5,x"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
    EXPECT_THROW(ToRomanString(4000), std::out_of_range);
}

TEST_F(Texts, Clocks) {
    // This is 1 day, 2 hours, 5 minutes and 3 seconds. GetFormattedTimeHHMMSS drops the day and
    // shows 02, while FormatTime::Format counts on to 26 hours.
    const TimeSpan overADay = TimeSpan::FromSeconds(26 * 3600 + 5 * 60 + 3);
    const TimeSpan underAnHour = TimeSpan::FromSeconds(125);
    const Case cases[] = {
        {GetFormattedTimeMMSS(3700.9f), "61:40"},
        {GetFormattedTimeMMSSmm(65.25f), "01:05:25"},
        {GetFormattedTimeHHMMSS(overADay), "02:05:03"},
        {GetFormattedTimeHHMMorMMSS(overADay), "02:05"},
        {GetFormattedTimeHHMMorMMSS(underAnHour), "02:05"},
        {FormatTime::Format(overADay), "26:05:03"},
        {FormatTime::FormatAuto(overADay, "{0}h {1}m {2}s", "{0}d {1}h"), "1d 2h"},
        {FormatTime::FormatAuto(underAnHour, "{0}h {1}m {2}s", "{0}d {1}h"), "0h 2m 5s"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST(Numbers, HaltonSequenceAndSignificantDigits) {
    // The index is written in base 2 and mirrored behind the point: 2 is 10, giving 0.01 or 0.25,
    // and 3 is 11, giving 0.11 or 0.75.
    EXPECT_EQ(HaltonRandom(2, 2), 0.25f);
    EXPECT_EQ(HaltonRandom(3, 2), 0.75f);
    // Digits are cut towards zero; rounding would give -13000.
    EXPECT_DOUBLE_EQ(TruncateToSignificantDigits(-12945, 2), -12000);
}

TEST(BinaryUtils, ReadsTheLastPartialChunk) {
    // A read that ends short sets the stream's fail bit although bytes have arrived, so the reader
    // must go by the count, not the stream's state.
    std::istringstream stream(std::string(5000, 'x'));
    EXPECT_EQ(BinaryUtils::ReadAllBytes(stream).size(), 5000u);
}

}  // namespace
}  // namespace ironwake
