#pragma once

#include <string>
#include <string_view>

namespace ironwake {

// The decimal and group separators of the system's number format, with which amounts are shown to the player:
// "1,5k" on a Russian or German system, "1.5k" under the C locale. They are independent of the game's own
// language. Texts that are saved, hashed, sent or logged never use them.
struct NumberSeparators {
    std::string Decimal = ".";
    std::string Group = ",";

    // Those of a system locale name such as "ru_RU.UTF-8". "C", "POSIX" and an empty name keep "." and ",".
    static NumberSeparators OfLocale(std::string_view localeName);

    // Those of the first of LC_ALL, LC_NUMERIC and LANG that is set.
    static NumberSeparators OfSystem();

    // Writes a number laid out with "." and "," in these separators instead.
    std::string Apply(std::string_view invariant) const;
};

// The system's separators, read once a run. Tests put others in their place.
NumberSeparators& DisplayNumberSeparators();

}  // namespace ironwake
