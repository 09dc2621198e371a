/*
 * Parses text into numbers, with from_chars doing the final conversion so that the locale plays no
 * part. TryParseInvariant sends integers there by way of NumberText, while TryParseReal reads
 * floats and doubles alike as a double, which is narrowed last. A failed stage ends in an empty
 * optional.
 */
#include "shared_logic/definitions/invariant_numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "base/number_text.h"

namespace ironwake {
namespace {

// Drops commas only between the first digit and the point or exponent: "1,234.5" becomes "1234.5",
// but ",5" and "1.2,3" stay as they are.
std::string WithoutGroupSeparators(std::string_view text) {
    const size_t begin = text.find_first_of("0123456789");
    const size_t end = std::min(text.find_first_of(".eE"), text.size());
    std::string plain(text);
    if (begin < end) plain.erase(std::remove(plain.begin() + begin, plain.begin() + end, ','), plain.begin() + end);
    return plain;
}

template <class Number>
std::optional<Number> FromCharacters(const std::string& text) {
    Number value{};
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc()) return std::nullopt;
    return value;
}

std::optional<double> TryParseReal(std::string_view text) {
    if (text == "NaN") return std::numeric_limits<double>::quiet_NaN();
    if (text == "Infinity") return std::numeric_limits<double>::infinity();
    if (text == "-Infinity") return -std::numeric_limits<double>::infinity();

    const auto number = NumberText::TryParse(WithoutGroupSeparators(text), NumberText::Syntax::Scientific);
    if (!number) return std::nullopt;
    const std::string sign = number->IsNegative ? "-0" : "0";
    // The leading 0 guarantees a digit even if Digits is empty; "125" with exponent -1 becomes
    // "0125e-1", or 12.5.
    return FromCharacters<double>(sign + number->Digits + "e" + std::to_string(number->Exponent));
}

}  // namespace

template <class Number>
std::optional<Number> TryParseInvariant(std::string_view text) {
    if constexpr (std::is_integral_v<Number>) {
        const auto number = NumberText::TryParse(text, NumberText::Syntax::Integer);
        return number ? FromCharacters<Number>(number->ToString()) : std::nullopt;
    } else {
        const std::optional<double> real = TryParseReal(text);
        // As a float, "1e39" turns from finite to infinite and is refused, while "Infinity"
        // passes.
        if (!real || std::isinf(static_cast<Number>(*real)) != std::isinf(*real)) return std::nullopt;
        return static_cast<Number>(*real);
    }
}

// Another number type needs its own line here, or it fails to link.
template std::optional<int32_t> TryParseInvariant(std::string_view);
template std::optional<int64_t> TryParseInvariant(std::string_view);
template std::optional<float> TryParseInvariant(std::string_view);
template std::optional<double> TryParseInvariant(std::string_view);

}  // namespace ironwake
