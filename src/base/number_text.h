#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ironwake {

// A number as its decimal digits: the common ground of parsing, converting and formatting numbers.
// Its value is Digits x 10^Exponent.
struct NumberText {
    bool IsNegative = false;
    // No leading zeros, so zero has no digits at all. Trailing zeros are kept.
    std::string Digits;
    int Exponent = 0;

    enum class Syntax { Integer, Decimal, Scientific };

    // An optional sign and surrounding blanks are allowed in every syntax.
    static std::optional<NumberText> TryParse(std::string_view text, Syntax syntax);
    // A finite value to so many significant digits, halves to even, without trailing zeros.
    static NumberText FromDouble(double value, int significantDigits);

    // How many digits stand before the point; zero or less for a value below one.
    int IntegerLength() const { return Digits.empty() ? 0 : static_cast<int>(Digits.size()) + Exponent; }
    // The digit that counts 10^power.
    char DigitAt(int power) const;

    void DropTrailingZeros();
    // Halves go away from zero, as people expect of a displayed number.
    void RoundToDecimals(int decimals);
    // Every digit, with no exponent: "-0.50".
    std::string ToString() const;
};

}  // namespace ironwake
