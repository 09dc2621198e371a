/*
 * Shortens amounts for display by counting the digits of their decimal text, and does arithmetic
 * on them. Format leaves amounts below 1000 plain, gives larger ones a suffix for their power of a
 * thousand, and falls back on FormatTech when the suffixes run out. Doubles below 100 are rounded
 * to decimals instead, and the others join the path of the whole amounts.
 */
#include "foundation/core/format/big_value_helper.h"

#include <cmath>
#include <initializer_list>
#include <stdexcept>
#include <vector>

#include "base/format.h"
#include "foundation/core/format/number_separators.h"

namespace ironwake::BigValueHelper {
namespace {

using Words = std::initializer_list<std::string_view>;

// A name for each power of a thousand: the first eleven have their own, the other ninety are compounds.
std::vector<std::string> NameThousands(Words simple, Words prefixes, Words suffixes) {
    std::vector<std::string> names(simple.begin(), simple.end());
    for (const std::string_view suffix : suffixes) {
        // The position in the list is the power of a thousand, so the prefixes must run inside the
        // suffixes: 11 is decillion, 12 undecillion and 21 vigintillion.
        for (const std::string_view prefix : prefixes) names.push_back(std::string(prefix).append(suffix));
    }
    return names;
}

const std::vector<std::string>& Suffixes(BigValueFormat format) {
    static const std::vector<std::string> formatLong =
        NameThousands({"", "thousand", "million", "billion", "trillion", "quadrillion", "quintillion", "sextillion",
                       "septillion", "octillion", "nonillion"},
                      {"", "un", "duo", "tre", "quattuor", "quin", "sex", "septen", "octo", "novem"},
                      {"decillion", "vigintillion", "trigintillion", "quadragintillion", "quinquagintillion",
                       "sexagintillion", "septuagintillion", "octogintillion", "nonagintillion"});
    static const std::vector<std::string> formatShort = NameThousands(
        {"", "k", "M", "B", "T", "Qa", "Qi", "Sx", "Sp", "Oc", "No"},
        {"", "Un", "Do", "Tr", "Qa", "Qi", "Sx", "Sp", "Oc", "No"}, {"D", "V", "T", "Qa", "Qi", "Sx", "Sp", "O", "N"});
    return format == BigValueFormat::full ? formatLong : formatShort;
}

// The first three digits, with the decimal separator after the leading group and no trailing zeros.
std::string LeadingDigits(const std::string& digits) {
    // Eight digits give (8 - 1) % 3 + 1 = 2, so 12345678 splits into 12 and 3.
    const size_t lead = (digits.size() - 1) % 3 + 1;
    std::string decimals = digits.substr(lead, 3 - lead);
    // For all zeros the search returns npos, and adding 1 wraps to 0, which erases everything:
    // 1000 keeps no decimals, while 1050 keeps 05.
    decimals.erase(decimals.find_last_not_of('0') + 1);
    return digits.substr(0, lead) + (decimals.empty() ? "" : DisplayNumberSeparators().Decimal + decimals);
}

double RoundHalfToEven(double value, int digits) {
    if (digits < 0 || digits > 15) throw std::out_of_range("A value is rounded to between 0 and 15 decimals");
    const double scale = std::pow(10.0, digits);
    // Ties go to the even neighbour in the default rounding mode: 0.125 at two digits scales to
    // 12.5 and becomes 0.12. Doubles from 1e16 up have no fraction left to round.
    return std::abs(value) < 1e16 ? std::nearbyint(value * scale) / scale : value;
}

}  // namespace

std::string Format(const BigInteger& value, BigValueFormat format) {
    // This also catches negative amounts, so the digit counting below never meets a minus sign.
    if (value < 1000) return value.ToString();
    if (format == BigValueFormat::tech) return FormatTech(value);

    const std::string digits = value.ToString();
    const std::vector<std::string>& suffixes = Suffixes(format);
    const size_t group = (digits.size() - 1) / 3;
    // Both lists hold 101 names, so amounts from 10^303 on have no suffix.
    if (group >= suffixes.size()) return FormatTech(value);
    return LeadingDigits(digits) + (format == BigValueFormat::full ? " " : "") + suffixes[group];
}

std::string Format(double value, int digits, BigValueFormat format) {
    if (value < 100) return DisplayNumberSeparators().Apply(FormatValue(RoundHalfToEven(value, digits)));
    return Format(BigInteger(value), format);
}

std::string Format(const Decimal& value, int digits, BigValueFormat format) {
    return Format(value.ToDouble(), digits, format);
}

std::string FormatTech(const BigInteger& value) {
    return value > 10000 ? DisplayNumberSeparators().Apply(FormatValue(value, "0.00E+0")) : value.ToString();
}

int ValueLength(const BigInteger& value) {
    return static_cast<int>(value.Abs().ToString().size());
}

std::pair<BigInteger, BigInteger> Fraction(const Decimal& value) {
    return {value.Coefficient(), BigInteger::Pow(10, value.Scale())};
}

BigInteger Multiply(const BigInteger& value, const Decimal& multiplier) {
    const auto [numerator, denominator] = Fraction(multiplier);
    // Multiplying first leaves a single truncation: 7 times 15/10 is 105 / 10 = 10, whereas
    // dividing first would give 0.
    return value * numerator / denominator;
}

double Div(const BigInteger& first, const BigInteger& second) {
    // Subtracting logarithms avoids converting the amounts themselves to double, where huge ones
    // would overflow. The result is approximate, so do not compare it for equality.
    return std::exp(first.Log() - second.Log());
}

BigInteger Clamp(const BigInteger& value, const BigInteger& min, const BigInteger& max) {
    // With crossed limits the order decides: for min 10 and max 5, 7 gives 5 but 3 gives 10.
    if (value > max) return max;
    return value < min ? min : value;
}

}  // namespace ironwake::BigValueHelper
