/*
 * Turns numbers into display text in two steps: a number is laid out with "." and ",", then the
 * separators of DisplayNumberSeparators replace those characters. The grouped forms share
 * FormatTrimmed and differ in the picture they hand to it. Roman numerals use neither pictures nor
 * separators.
 */
#include "foundation/core/format/number_format.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "base/format.h"
#include "foundation/core/format/number_separators.h"

namespace ironwake {
namespace {

// The blanks of a picture stay even where no digit does: at the start, and after a minus sign. The picture's
// "." and "," become the system's separators.
std::string FormatTrimmed(const FormatArgument& number, std::string_view picture) {
    std::string text = number.ToString(picture);
    // Blanks go only between the sign and the first digit, so -1234 keeps the blank of its group
    // and becomes "-1 234".
    const size_t start = text.starts_with('-') ? 1 : 0;
    return DisplayNumberSeparators().Apply(text.erase(start, text.find_first_not_of(' ', start) - start));
}

std::string GroupPicture(std::string_view currencyCode) {
    return currencyCode == "JPY" ? "###,###,###" : "### ### ###";
}

}  // namespace

std::string ToSpacedString(int32_t number, std::string_view currencyCode) {
    // The picture has only "#" places, which show no digit for zero, so zero is answered here.
    return number == 0 ? "0" : FormatTrimmed(number, GroupPicture(currencyCode));
}

std::string ToSpacedString(float number, std::string_view currencyCode) {
    return number == 0 ? "0.00" : FormatTrimmed(number, GroupPicture(currencyCode) + ".##");
}

std::string ToSpacedString(float number, int decimals) {
    // A negative count is taken as 0, since a string can't have a negative length.
    return FormatTrimmed(number, "### ### ##0." + std::string(std::max(decimals, 0), '0'));
}

std::string ToRomanString(int number) {
    if (number < 0 || number > 3999) throw std::out_of_range("insert value betwheen 1 and 3999");

    constexpr std::pair<int, std::string_view> kNumerals[] = {
        {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
        {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"}};
    std::string roman;
    for (const auto& [worth, numeral] : kNumerals) {
        // The largest value that still fits is taken first, and the table holds the subtractive
        // pairs too: 1994 gives M, CM, XC, IV.
        for (; number >= worth; number -= worth) roman += numeral;
    }
    return roman;
}

std::string FloorFormat(float value, int order) {
    const NumberSeparators& separators = DisplayNumberSeparators();
    if (order < 0) return separators.Apply(FormatValue(value));
    const auto scale = static_cast<float>(std::pow(10.0, order));
    // With order 1, 1.21 is scaled to 12.1, raised to 13 and shown as 1.3; -1.29 goes up toward
    // zero, to -1.2.
    return separators.Apply(FormatValue(std::ceil(scale * value) / scale));
}

}  // namespace ironwake
