#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Numbers as the player reads them, with the decimal separator of the system's number format (a point under the C
// locale) and, for "JPY", its group separator. Never for texts that are saved, hashed, sent or logged.

namespace ironwake {

// Digits in groups of three: "1 234 567", or "1,234,567" for the currency "JPY" under the C locale.
std::string ToSpacedString(int32_t number, std::string_view currencyCode = {});

// The same with up to two decimals: "1 234.5", ".25"; zero is "0.00".
std::string ToSpacedString(float number, std::string_view currencyCode = {});

// Grouped, with exactly so many decimals.
std::string ToSpacedString(float number, int decimals);
inline std::string ToSpacedStringWith2DecimalPoints(float number) {
    return ToSpacedString(number, 2);
}

// Throws outside 0 to 3999; 0 has no numeral and gives the empty text.
std::string ToRomanString(int number);

// Despite its name it rounds up, to `order` decimals; a negative order leaves the value as it is.
std::string FloorFormat(float value, int order);

}  // namespace ironwake
