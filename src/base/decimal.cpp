/*
 * Implements decimal arithmetic on a big integer coefficient and a scale. Operations compute
 * exactly in BigInteger first and then pass the result through the constructor or Nearest, which
 * round it back into 96 bits and at most 28 decimals. Text and binary floating point both arrive
 * as a NumberText and take the same rounding path. Sums, comparisons and quotients first bring
 * both operands to a common scale.
 */
#include "base/decimal.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <ostream>
#include <stdexcept>

#include "base/number_text.h"

namespace ironwake {
namespace {

constexpr int kMaxDigits = 29;
constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,
                                   1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19,
                                   1e20, 1e21, 1e22, 1e23, 1e24, 1e25, 1e26, 1e27, 1e28};

BigInteger PowerOfTen(int exponent) {
    return BigInteger::Pow(10, static_cast<unsigned>(exponent));
}

// The coefficient must stay below 2^96 in magnitude. The int64_t test comes first to spare small
// values the copy and the big comparison.
bool FitsCoefficient(const BigInteger& value) {
    static const BigInteger kLimit = BigInteger::Pow(2, 96);
    return value.FitsInt64() || value.Abs() < kLimit;
}

BigInteger DivideHalfToEven(const BigInteger& numerator, const BigInteger& denominator) {
    BigInteger quotient = numerator / denominator;
    const auto remainderToHalf = (numerator % denominator).Abs() * 2 <=> denominator.Abs();
    if (remainderToHalf > 0 || (remainderToHalf == 0 && quotient % 2 != 0)) {
        // The step takes its sign from the operands because a quotient truncated to 0 has lost it:
        // -7 / 10 gives 0 and must become -1. For exact halves, 25 / 10 stays 2 and 35 / 10
        // becomes 4.
        quotient += numerator.Sign() * denominator.Sign();
    }
    return quotient;
}

Decimal OrOverflow(std::optional<Decimal> value) {
    if (!value) throw std::overflow_error("the value is too large for a decimal");
    return std::move(*value);
}

}  // namespace

Decimal::Decimal(float value) : Decimal(FromBinary(value, 7)) {}

Decimal::Decimal(double value) : Decimal(FromBinary(value, 15)) {}

// Nearest builds its result through this constructor too, but with a scale and coefficient that
// already fit, so the recursion stops there.
Decimal::Decimal(const BigInteger& coefficient, int scale) : _coefficient(coefficient), _scale(scale) {
    if (scale < 0) throw std::invalid_argument("the scale of a decimal cannot be negative");
    if (scale > kMaxScale || !FitsCoefficient(coefficient)) {
        *this = OrOverflow(Nearest(coefficient, PowerOfTen(scale), scale));
    }
}

// The fraction at the given scale, or at the largest smaller one that the coefficient can hold.
std::optional<Decimal> Decimal::Nearest(const BigInteger& numerator, const BigInteger& denominator, int scale) {
    // Each attempt divides the original fraction again instead of shortening the last result, so
    // the value is rounded once. When even scale 0 is too large, the result is empty.
    for (scale = std::min(scale, kMaxScale); scale >= 0; --scale) {
        const BigInteger coefficient = DivideHalfToEven(numerator * PowerOfTen(scale), denominator);
        if (FitsCoefficient(coefficient)) return Decimal(coefficient, scale);
    }
    return std::nullopt;
}

std::optional<Decimal> Decimal::Nearest(const NumberText& number) {
    // 2^96 has 29 digits, so a longer integer part cannot fit. Leaving here also avoids raising
    // ten to a huge exponent below.
    if (number.IntegerLength() > kMaxDigits) return std::nullopt;

    const BigInteger digits = BigInteger::Parse((number.IsNegative ? "-0" : "0") + number.Digits);
    const int scale = std::max(-number.Exponent, 0);
    // Digits 15 with exponent -1 become 15 / 10 at scale 1; with exponent 2 they become 1500 / 1
    // at scale 0.
    return Nearest(digits * PowerOfTen(number.Exponent + scale), PowerOfTen(scale), scale);
}

Decimal Decimal::FromBinary(double value, int significantDigits) {
    if (!std::isfinite(value)) throw std::overflow_error("a value that is not finite cannot become a decimal");
    const Decimal result = OrOverflow(Nearest(NumberText::FromDouble(value, significantDigits)));
    // A tiny value can round to zero at scale 28; this resets the scale to 0.
    return result == 0 ? Decimal() : result;
}

std::optional<Decimal> Decimal::TryParse(std::string_view text) {
    const std::optional<NumberText> number = NumberText::TryParse(text, NumberText::Syntax::Decimal);
    return number ? Nearest(*number) : std::nullopt;
}

Decimal Decimal::Parse(std::string_view text) {
    if (std::optional<Decimal> value = TryParse(text)) return std::move(*value);
    throw std::invalid_argument("not a decimal number: " + std::string(text));
}

std::string Decimal::ToString() const {
    NumberText number = NumberText::TryParse(_coefficient.ToString(), NumberText::Syntax::Integer).value();
    number.Exponent = -_scale;
    return number.ToString();
}

// The server rounds at each of these steps, and battle numbers follow from the result.
double Decimal::ToDouble() const {
    // The magnitude is taken first, since a negative number's two's complement bytes could not be
    // padded with zeros. It needs at most 13 bytes, so the resize never cuts any off.
    Bytes bytes = _coefficient.Abs().ToBytes();
    bytes.resize(16);
    uint64_t low = 0;
    uint64_t high = 0;
    for (int i = 0; i < 8; ++i) {
        low |= uint64_t{bytes[i]} << (8 * i);
        high |= uint64_t{bytes[i + 8]} << (8 * i);
    }
    // The high half is below 2^32 and converts exactly; the low half, the sum and the quotient may
    // each round. Changing the order can change the last bit.
    const double magnitude = (static_cast<double>(low) + static_cast<double>(high) * 0x1p64) / kPowersOfTen[_scale];
    return _coefficient.Sign() < 0 ? -magnitude : magnitude;
}

Decimal Decimal::Round(int decimals) const {
    if (decimals < 0) throw std::invalid_argument("cannot round to a negative number of decimals");
    if (decimals >= _scale) return *this;
    return Decimal(DivideHalfToEven(_coefficient, PowerOfTen(_scale - decimals)), decimals);
}

Decimal Decimal::Truncate() const {
    return Decimal(_coefficient / PowerOfTen(_scale), 0);
}

Decimal Decimal::Floor() const {
    const Decimal whole = Truncate();
    // Truncation moves negative fractions up: -1.5 becomes -1, which is greater, so one is
    // subtracted.
    return whole > *this ? whole - 1 : whole;
}

Decimal Decimal::Ceiling() const {
    return -(-*this).Floor();
}

Decimal& Decimal::operator+=(const Decimal& other) {
    const int scale = std::max(_scale, other._scale);
    return *this = Decimal(CoefficientAt(scale) + other.CoefficientAt(scale), scale);
}

Decimal& Decimal::operator*=(const Decimal& other) {
    // The scales can add up to 56; the constructor rounds the product back to 28 or fewer.
    return *this = Decimal(_coefficient * other._coefficient, _scale + other._scale);
}

Decimal& Decimal::operator/=(const Decimal& divisor) {
    const int commonScale = std::max(_scale, divisor._scale);
    const int leastScale = commonScale - divisor._scale;
    Decimal quotient = OrOverflow(Nearest(CoefficientAt(commonScale), divisor.CoefficientAt(commonScale), kMaxScale));
    // 1 / 4 comes back with 28 decimals and is cut to 0.25, while 1.50 / 1 stops at 1.50. The
    // scale bound also ends the loop for a zero quotient.
    while (quotient._scale > leastScale && (quotient._coefficient % 10).IsZero()) {
        quotient._coefficient /= 10;
        --quotient._scale;
    }
    return *this = std::move(quotient);
}

// The scale must not be below the current one, as the power of ten would get a negative exponent;
// callers pass the larger of two scales.
BigInteger Decimal::CoefficientAt(int scale) const {
    return scale == _scale ? _coefficient : _coefficient * PowerOfTen(scale - _scale);
}

std::weak_ordering Decimal::Compare(const Decimal& other) const {
    const int scale = std::max(_scale, other._scale);
    return CoefficientAt(scale) <=> other.CoefficientAt(scale);
}

std::ostream& operator<<(std::ostream& stream, const Decimal& value) {
    return stream << value.ToString();
}

}  // namespace ironwake
