#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "base/big_integer.h"

namespace ironwake {

struct NumberText;

// A base-ten number: a signed 96-bit coefficient over a power of ten from 0 to 28. Item and mutation
// bonuses are these. 1.50 equals 1.5, but keeps its scale, and its text is part of the state hash.
//
// Results are exact where they fit and otherwise round to the nearest, halves to even. One too large
// for the coefficient throws std::overflow_error.
class Decimal {
public:
    static constexpr int kMaxScale = 28;

    Decimal() = default;
    template <std::integral Integer>
    Decimal(Integer value) : _coefficient(value) {}
    // A float keeps 7 significant digits and a double 15; trailing zeros are dropped.
    explicit Decimal(float value);
    explicit Decimal(double value);
    // coefficient / 10^scale.
    Decimal(const BigInteger& coefficient, int scale);

    // Digits with an optional sign and point. Parse throws std::invalid_argument.
    static std::optional<Decimal> TryParse(std::string_view text);
    static Decimal Parse(std::string_view text);
    // Every digit of the scale: "0.50".
    std::string ToString() const;

    const BigInteger& Coefficient() const { return _coefficient; }
    int Scale() const { return _scale; }

    double ToDouble() const;
    float ToFloat() const { return static_cast<float>(ToDouble()); }
    // These truncate toward zero, and throw std::overflow_error when the value does not fit.
    int32_t ToInt32() const { return Truncate()._coefficient.ToInt32(); }
    int64_t ToInt64() const { return Truncate()._coefficient.ToInt64(); }

    Decimal Round(int decimals = 0) const;
    Decimal Truncate() const;
    Decimal Floor() const;
    Decimal Ceiling() const;

    Decimal operator-() const { return Decimal(-_coefficient, _scale); }
    // A sum has the larger scale of the two and a product their sum. A quotient has the fewest digits
    // that hold it, but no fewer than the difference of the scales.
    Decimal& operator+=(const Decimal& other);
    Decimal& operator-=(const Decimal& other) { return *this += -other; }
    Decimal& operator*=(const Decimal& other);
    // A zero divisor throws std::domain_error.
    Decimal& operator/=(const Decimal& divisor);

    friend Decimal operator+(Decimal a, const Decimal& b) { return a += b; }
    friend Decimal operator-(Decimal a, const Decimal& b) { return a -= b; }
    friend Decimal operator*(Decimal a, const Decimal& b) { return a *= b; }
    friend Decimal operator/(Decimal a, const Decimal& b) { return a /= b; }

    friend bool operator==(const Decimal& a, const Decimal& b) { return a.Compare(b) == 0; }
    friend std::weak_ordering operator<=>(const Decimal& a, const Decimal& b) { return a.Compare(b); }
    friend std::ostream& operator<<(std::ostream& stream, const Decimal& value);

private:
    static std::optional<Decimal> Nearest(const BigInteger& numerator, const BigInteger& denominator, int scale);
    static std::optional<Decimal> Nearest(const NumberText& number);
    static Decimal FromBinary(double value, int significantDigits);

    BigInteger CoefficientAt(int scale) const;
    std::weak_ordering Compare(const Decimal& other) const;

    BigInteger _coefficient;
    int _scale = 0;
};

}  // namespace ironwake
