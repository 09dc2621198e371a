#pragma once

#include <array>
#include <concepts>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/enum_names.h"

namespace ironwake {

class BigInteger;
class Decimal;

// A pattern that is malformed or does not match its arguments.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A value for a placeholder: a text, a number, a flag, an enumerator or anything with a ToString().
class FormatArgument {
public:
    FormatArgument(const BigInteger& value);
    FormatArgument(const Decimal& value);

    template <class T>
    FormatArgument(const T& value) {
        if constexpr (std::same_as<T, bool>) {
            _text = value ? "True" : "False";
        } else if constexpr (std::same_as<T, char>) {
            _text.assign(1, value);
        } else if constexpr (std::integral<T>) {
            _kind = Kind::Integer;
            _text = std::to_string(value);
            _integerBits = sizeof(T) * 8;
        } else if constexpr (std::floating_point<T>) {
            SetFloatingPoint(value, std::same_as<T, float> ? 7 : 15);
        } else if constexpr (std::is_enum_v<T>) {
            _text = EnumName(value);
        } else if constexpr (std::convertible_to<const T&, std::string_view>) {
            _text = std::string_view(value);
        } else {
            _text = value.ToString();
        }
    }

    // What follows the colon of a placeholder. It shapes numbers only:
    //   (none)       every digit of an integer or decimal, 7 significant digits of a float, 15 of a double
    //   D2, X8       an integer with at least so many decimal or hexadecimal digits
    //   F2, N2       so many decimals, and with N commas between the thousands
    //   #,##0.0#     a picture: 0 is a digit, # a digit if needed, and other characters stand for themselves
    //   0.00E+0      a picture in scientific form
    // Rounding takes halves away from zero.
    std::string ToString(std::string_view specifier = {}) const;

private:
    enum class Kind { Text, Integer, Fraction };

    void SetFloatingPoint(double value, int significantDigits);
    std::string ToHexadecimal(int minDigits, bool upperCase) const;

    Kind _kind = Kind::Text;
    std::string _text;     // The form without a specifier.
    int _integerBits = 0;  // Zero unless it is a machine integer.
};

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments);

// Fills the numbered placeholders of a pattern, as localized texts have them: "{0}", "{1,-10}" (padded on
// the right), "{0:D2}"; "{{" and "}}" are braces. The result never depends on the process's locale.
template <class... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
    return FormatList(pattern, std::array<FormatArgument, sizeof...(Arguments)>{FormatArgument(arguments)...});
}

// One value, as the placeholder "{0:specifier}" would show it.
inline std::string FormatValue(const FormatArgument& value, std::string_view specifier = {}) {
    return value.ToString(specifier);
}

}  // namespace ironwake
