#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "base/big_integer.h"
#include "base/decimal.h"

// Amounts in the game grow without bound. These turn them into texts that fit a label, and do the exact
// arithmetic between a big amount and a decimal multiplier. The texts are for the player's eyes only: they take the
// decimal separator of the system's number format (see number_separators.h).
namespace ironwake::BigValueHelper {

// 12345678 reads "12.3M", "12.3 million" or "1.23E+7".
enum class BigValueFormat { small, full, tech };

// At most three digits, cut rather than rounded, so that a purse never seems to hold more than it does.
// Negative amounts are written in full.
std::string Format(const BigInteger& value, BigValueFormat format = BigValueFormat::small);

// Below 100 the value keeps up to `digits` decimals (0 to 15); from there on it is a whole amount.
std::string Format(double value, int digits, BigValueFormat format = BigValueFormat::small);
std::string Format(const Decimal& value, int digits, BigValueFormat format = BigValueFormat::small);

// The scientific form above 10000, else the plain digits.
std::string FormatTech(const BigInteger& value);

// The number of decimal digits.
int ValueLength(const BigInteger& value);

// The exact numerator and denominator.
std::pair<BigInteger, BigInteger> Fraction(const Decimal& value);

// The exact product, truncated toward zero.
BigInteger Multiply(const BigInteger& value, const Decimal& multiplier);

// The ratio of amounts of any size: 0 for a zero `first`, infinite for a zero `second`, and not a number
// when either is negative.
double Div(const BigInteger& first, const BigInteger& second);

inline BigInteger MultiplyTo(const BigInteger& value, const Decimal& multiplier) {
    return Multiply(value, multiplier);
}
inline double DivTo(const BigInteger& first, const BigInteger& second) {
    return Div(first, second);
}

// The upper limit is tested first.
BigInteger Clamp(const BigInteger& value, const BigInteger& min, const BigInteger& max);

}  // namespace ironwake::BigValueHelper

namespace ironwake {

using BigValueHelper::BigValueFormat;

}  // namespace ironwake
