#pragma once

#include <gmp.h>

#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "base/bytes.h"

namespace ironwake {

// A signed integer of any size. Currencies, prices and rewards grow without bound, so they are these.
class BigInteger {
public:
    BigInteger() { mpz_init(_value); }
    template <std::signed_integral Integer>
    BigInteger(Integer value) {
        mpz_init_set_si(_value, value);
    }
    template <std::unsigned_integral Integer>
    BigInteger(Integer value) {
        mpz_init_set_ui(_value, value);
    }
    // Truncates toward zero; throws std::overflow_error when the value is not finite.
    explicit BigInteger(double value);

    BigInteger(const BigInteger& other) { mpz_init_set(_value, other._value); }
    BigInteger(BigInteger&& other) noexcept : BigInteger() { mpz_swap(_value, other._value); }
    BigInteger& operator=(BigInteger other) noexcept {
        mpz_swap(_value, other._value);
        return *this;
    }
    ~BigInteger() { mpz_clear(_value); }

    // Decimal digits with an optional sign and surrounding blanks. Parse throws std::invalid_argument.
    static std::optional<BigInteger> TryParse(std::string_view text);
    static BigInteger Parse(std::string_view text);
    std::string ToString() const;

    // Two's complement, least significant byte first, as short as the sign allows.
    static BigInteger FromBytes(ByteSpan bytes);
    Bytes ToBytes() const;

    // Drops the bits that a double cannot hold; infinite beyond its range.
    double ToDouble() const;
    // These throw std::overflow_error when the value does not fit.
    int32_t ToInt32() const;
    int64_t ToInt64() const;
    bool FitsInt64() const;

    int Sign() const;
    bool IsZero() const { return Sign() == 0; }
    BigInteger Abs() const;
    // The natural logarithm: minus infinity for zero, not a number below it.
    double Log() const;
    static BigInteger Pow(const BigInteger& base, unsigned exponent);

    BigInteger operator-() const;
    BigInteger& operator+=(const BigInteger& other);
    BigInteger& operator-=(const BigInteger& other);
    BigInteger& operator*=(const BigInteger& other);
    // Division truncates toward zero; a zero divisor throws std::domain_error.
    BigInteger& operator/=(const BigInteger& divisor);
    BigInteger& operator%=(const BigInteger& divisor);

    friend BigInteger operator+(BigInteger a, const BigInteger& b) { return std::move(a += b); }
    friend BigInteger operator-(BigInteger a, const BigInteger& b) { return std::move(a -= b); }
    friend BigInteger operator*(BigInteger a, const BigInteger& b) { return std::move(a *= b); }
    friend BigInteger operator/(BigInteger a, const BigInteger& b) { return std::move(a /= b); }
    friend BigInteger operator%(BigInteger a, const BigInteger& b) { return std::move(a %= b); }

    friend bool operator==(const BigInteger& a, const BigInteger& b) { return a.Compare(b) == 0; }
    friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) { return a.Compare(b) <=> 0; }
    friend std::ostream& operator<<(std::ostream& stream, const BigInteger& value);

private:
    int Compare(const BigInteger& other) const;

    mpz_t _value;
};

}  // namespace ironwake
