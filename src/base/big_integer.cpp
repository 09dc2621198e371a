/*
 * Wraps GMP's integers in a value type with no fixed size limit. Compound operators work in place,
 * conversions to fixed-width integers throw rather than cut off digits, and the byte form is two's
 * complement with the least significant byte first.
 */
#include "base/big_integer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <ostream>
#include <stdexcept>

#include "base/number_text.h"

namespace ironwake {
namespace {

constexpr int kLeastSignificantFirst = -1;

// GMP would stop the whole program on a zero divisor. Checking first gives the caller an exception
// and leaves the dividend as it was.
void CheckDivisor(const BigInteger& divisor) {
    if (divisor.IsZero()) throw std::domain_error("division by zero");
}

}  // namespace

// The fraction is dropped towards zero: 2.9 becomes 2 and -2.9 becomes -2. The check precedes the
// GMP call, which has no result for infinity or NaN.
BigInteger::BigInteger(double value) {
    if (!std::isfinite(value)) throw std::overflow_error("a value that is not finite cannot become an integer");
    mpz_init_set_d(_value, value);
}

std::optional<BigInteger> BigInteger::TryParse(std::string_view text) {
    const std::optional<NumberText> number = NumberText::TryParse(text, NumberText::Syntax::Integer);
    if (!number) return std::nullopt;

    BigInteger result;
    // GMP reads the text that NumberText writes, not the caller's, so NumberText alone decides
    // what counts as an integer.
    mpz_set_str(result._value, number->ToString().c_str(), 10);
    return result;
}

BigInteger BigInteger::Parse(std::string_view text) {
    if (std::optional<BigInteger> value = TryParse(text)) return std::move(*value);
    throw std::invalid_argument("not an integer: " + std::string(text));
}

std::string BigInteger::ToString() const {
    std::string text(mpz_sizeinbase(_value, 10) + 2, '\0');  // With room for the sign and the terminator.
    mpz_get_str(text.data(), 10, _value);
    // The size in base 10 may be one too large, so the terminator marks the real end.
    text.resize(text.find('\0'));
    return text;
}

BigInteger BigInteger::FromBytes(ByteSpan bytes) {
    BigInteger result;
    if (bytes.empty()) return result;

    mpz_import(result._value, bytes.size(), kLeastSignificantFirst, 1, 0, 0, bytes.data());
    // A set top bit means a negative value, so 2 to the number of bits is taken off: the byte ff
    // reads as 255 - 256 = -1, while ff 00 stays 255. No bytes at all mean zero.
    if (bytes.back() & 0x80) {
        BigInteger modulus;
        mpz_setbit(modulus._value, bytes.size() * 8);
        result -= modulus;
    }
    return result;
}

Bytes BigInteger::ToBytes() const {
    // The bytes of a negative value are those of -value - 1, inverted.
    const bool isNegative = Sign() < 0;
    const BigInteger magnitude = isNegative ? -*this - 1 : *this;

    // The extra room keeps a bit for the sign: 127 has 7 bits and takes one byte, 128 has 8 and
    // takes two. For -128 the magnitude is 127, so 7f is inverted to 80. GMP exports nothing for
    // zero, which leaves the single byte at 0.
    Bytes bytes(mpz_sizeinbase(magnitude._value, 2) / 8 + 1);
    mpz_export(bytes.data(), nullptr, kLeastSignificantFirst, 1, 0, 0, magnitude._value);
    if (isNegative) {
        for (uint8_t& byte : bytes) byte ^= 0xff;
    }
    return bytes;
}

// Splits the value into a mantissa and a power of two, as 5 = 0.625 * 2^3, so that one too large
// for a double becomes infinity. Log relies on that.
double BigInteger::ToDouble() const {
    long exponent = 0;
    const double mantissa = mpz_get_d_2exp(&exponent, _value);
    return std::scalbln(mantissa, exponent);
}

int32_t BigInteger::ToInt32() const {
    if (!mpz_fits_sint_p(_value)) throw std::overflow_error("the value does not fit 32 bits");
    return static_cast<int32_t>(mpz_get_si(_value));
}

int64_t BigInteger::ToInt64() const {
    if (!FitsInt64()) throw std::overflow_error("the value does not fit 64 bits");
    return mpz_get_si(_value);
}

bool BigInteger::FitsInt64() const {
    return mpz_fits_slong_p(_value);
}

int BigInteger::Sign() const {
    return mpz_sgn(_value);
}

BigInteger BigInteger::Abs() const {
    return Sign() < 0 ? -*this : *this;
}

double BigInteger::Log() const {
    if (const double value = ToDouble(); std::isfinite(value)) return std::log(value);

    // Too large for a double, so the logarithm is summed from its parts: 2^2000 is 0.5 * 2^2001,
    // giving ln 0.5 + 2001 ln 2, about 1386.3.
    long exponent = 0;
    const double mantissa = mpz_get_d_2exp(&exponent, _value);
    return std::log(mantissa) + static_cast<double>(exponent) * std::numbers::ln2;
}

BigInteger BigInteger::Pow(const BigInteger& base, unsigned exponent) {
    BigInteger result;
    mpz_pow_ui(result._value, base._value, exponent);
    return result;
}

BigInteger BigInteger::operator-() const {
    BigInteger result;
    mpz_neg(result._value, _value);
    return result;
}

BigInteger& BigInteger::operator+=(const BigInteger& other) {
    mpz_add(_value, _value, other._value);
    return *this;
}

BigInteger& BigInteger::operator-=(const BigInteger& other) {
    mpz_sub(_value, _value, other._value);
    return *this;
}

BigInteger& BigInteger::operator*=(const BigInteger& other) {
    mpz_mul(_value, _value, other._value);
    return *this;
}

// Rounds towards zero, and the remainder takes the dividend's sign: -7 / 2 is -3 and -7 % 2 is -1.
BigInteger& BigInteger::operator/=(const BigInteger& divisor) {
    CheckDivisor(divisor);
    mpz_tdiv_q(_value, _value, divisor._value);
    return *this;
}

BigInteger& BigInteger::operator%=(const BigInteger& divisor) {
    CheckDivisor(divisor);
    mpz_tdiv_r(_value, _value, divisor._value);
    return *this;
}

// Only the sign of the result has a meaning; it need not be -1 or 1.
int BigInteger::Compare(const BigInteger& other) const {
    return mpz_cmp(_value, other._value);
}

std::ostream& operator<<(std::ostream& stream, const BigInteger& value) {
    return stream << value.ToString();
}

}  // namespace ironwake
