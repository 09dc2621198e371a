#pragma once

#include <string_view>

namespace ironwake::Declension {

// The form that a Russian noun takes after a number: 1 корабль, 2 корабля, 5 кораблей.
constexpr std::string_view GetDeclension(int number, std::string_view nominativ, std::string_view genetiv,
                                         std::string_view plural) {
    const int lastTwoDigits = number % 100;
    if (lastTwoDigits >= 11 && lastTwoDigits <= 19) return plural;

    const int lastDigit = number % 10;
    if (lastDigit == 1) return nominativ;
    return lastDigit >= 2 && lastDigit <= 4 ? genetiv : plural;
}

}  // namespace ironwake::Declension
