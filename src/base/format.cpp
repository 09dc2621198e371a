/*
 * Expands patterns in stages: FormatList copies the literal text, FillPlaceholder picks the
 * argument and its width, and FormatArgument::ToString applies the specifier. Arguments are turned
 * into text when they are constructed, and numeric text is parsed again if a specifier has to
 * shape it. The D, F and N specifiers are rewritten as digit pictures, so they share the rounding,
 * grouping and sign handling of FillPicture. X goes its own way, through the bits of a machine
 * integer.
 */
#include "base/format.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "base/decimal.h"
#include "base/number_text.h"

namespace ironwake {
namespace {

constexpr size_t kNotFound = std::string_view::npos;

// A placeholder's index or width, or a specifier's precision: four digits at most.
std::optional<int> ParseSmallNumber(std::string_view text) {
    const std::optional<NumberText> number = NumberText::TryParse(text, NumberText::Syntax::Integer);
    if (!number || number->Digits.size() > 4) return std::nullopt;
    return std::stoi(number->ToString());
}

bool IsDigitPlace(char character) {
    return character == '0' || character == '#';
}

int CountDigitPlaces(std::string_view picture) {
    return static_cast<int>(std::ranges::count_if(picture, IsDigitPlace));
}

// Exponent 5 with two digits and a plus gives "+05"; a minus is shown whether or not a plus was
// asked for.
std::string ExponentText(int exponent, int minDigits, bool showsPlus) {
    const std::string_view sign = exponent < 0 ? "-" : showsPlus ? "+" : "";
    return fmt::format("{}{:0{}}", sign, std::abs(exponent), minDigits);
}

// Digits that the picture has no place for join its first place.
std::string FillIntegerPicture(const NumberText& number, std::string_view picture) {
    // A comma groups the digits only if it comes after the first digit place.
    const bool isGrouped = picture.find(',', picture.find_first_of("0#")) != kNotFound;
    // Places from the first 0 onwards must be filled: "#,##0" needs one digit and "0##" three.
    // Without a 0 nothing is required, so zero leaves the integer part empty.
    const int requiredDigits = CountDigitPlaces(picture.substr(std::min(picture.find('0'), picture.size())));
    const int length = std::max(number.IntegerLength(), requiredDigits);

    std::string text;
    int placesLeft = CountDigitPlaces(picture);
    int digitsLeft = length;
    // Powers count from the units, so a comma falls wherever a multiple of three digits is still
    // to come.
    const auto writeDigitsDownTo = [&](int power) {
        while (digitsLeft > power) {
            text += number.DigitAt(--digitsLeft);
            if (isGrouped && digitsLeft > 0 && digitsLeft % 3 == 0) text += ',';
        }
    };
    for (char character : picture) {
        if (IsDigitPlace(character)) {
            // With 1234567 in "#,##0", the first of four places writes down to power 3, giving
            // "1,234,", and the others add 5, 6 and 7. With 5, the first three places write
            // nothing.
            writeDigitsDownTo(--placesLeft);
        } else if (character != ',') {
            text += character;
        }
    }
    // Does something only when the picture has no integer place: ".00" still shows the 12 of 12.5.
    writeDigitsDownTo(0);
    return text;
}

// With the point in front, unless there is no digit to show.
std::string FillFractionPicture(const NumberText& number, std::string_view picture) {
    // Places up to the last 0 must be filled, so "0#" needs one decimal and "#0" two.
    const int requiredDigits = CountDigitPlaces(picture.substr(0, picture.rfind('0') + 1));
    // The number is already rounded, so its negated exponent is the count of decimals it still
    // has.
    const int length = std::max(-number.Exponent, requiredDigits);

    std::string text = length > 0 ? "." : "";
    int place = 0;
    for (char character : picture) {
        if (!IsDigitPlace(character)) {
            text += character;
        } else if (++place <= length) {
            text += number.DigitAt(-place);
        }
    }
    return text;
}

std::string FillPicture(NumberText number, std::string_view picture) {
    // npos is the largest size_t, so the minimum is the earliest marker found, or npos when there
    // is none.
    const size_t exponentAt = std::min({picture.find("E+0"), picture.find("E-0"), picture.find("E0")});
    const std::string_view mantissa = picture.substr(0, exponentAt);
    const size_t pointAt = mantissa.find('.');
    const std::string_view integerPart = mantissa.substr(0, pointAt);
    const std::string_view fractionPart = pointAt == kNotFound ? "" : mantissa.substr(pointAt + 1);
    const int decimals = CountDigitPlaces(fractionPart);

    std::string exponentPart;
    if (exponentAt != kNotFound) {
        const int integerPlaces = CountDigitPlaces(integerPart);
        // Rounding comes before the exponent is worked out because it can add an integer digit. In
        // "0.00E+0", 9996 rounds to 10000 first and gives "1.00E+4"; otherwise it would give
        // "10.00E+3".
        number.RoundToDecimals(integerPlaces + decimals - number.IntegerLength());
        // Zero has no digits to measure, so its exponent is set to 0.
        const int exponent = number.Digits.empty() ? 0 : number.IntegerLength() - integerPlaces;
        number.Exponent -= exponent;
        const int minDigits = CountDigitPlaces(picture.substr(exponentAt));
        exponentPart = 'E' + ExponentText(exponent, minDigits, picture[exponentAt + 1] == '+');
    }
    // Shifted before the rounding, so that 0.256 in "0%" becomes 25.6 and then "26%". The sign
    // itself is copied as a literal.
    if (picture.find('%') != kNotFound) number.Exponent += 2;
    number.RoundToDecimals(decimals);

    const std::string sign = number.IsNegative ? "-" : "";
    return sign + FillIntegerPicture(number, integerPart) + FillFractionPicture(number, fractionPart) + exponentPart;
}

[[noreturn]] void ThrowBadSpecifier(std::string_view specifier) {
    throw FormatError(fmt::format("the format specifier \"{}\" does not suit the value", specifier));
}

// Counts UTF-8 characters by skipping continuation bytes: a two-byte "é" at width 3 gets two
// spaces. A positive width pads on the left, a negative one on the right, and longer text is not
// cut.
void Pad(std::string& text, int width) {
    const auto isCharacterStart = [](char byte) { return (byte & 0xc0) != 0x80; };
    const auto missing = std::abs(width) - std::ranges::count_if(text, isCharacterStart);
    if (missing > 0) text.insert(width > 0 ? 0 : text.size(), missing, ' ');
}

// What stands between the braces: "index[,width][:specifier]".
std::string FillPlaceholder(std::string_view placeholder, std::span<const FormatArgument> arguments) {
    const size_t colonAt = placeholder.find(':');
    const std::string_view position = placeholder.substr(0, colonAt);
    const size_t commaAt = position.find(',');
    const int index = ParseSmallNumber(position.substr(0, commaAt)).value_or(-1);
    // No comma means width 0, which pads nothing, while an unreadable width stays empty and is
    // rejected below.
    const std::optional<int> width = commaAt == kNotFound ? 0 : ParseSmallNumber(position.substr(commaAt + 1));
    if (index < 0 || index >= std::ssize(arguments) || !width) {
        throw FormatError(
            fmt::format("the placeholder {{{}}} matches none of {} arguments", placeholder, arguments.size()));
    }

    std::string text = arguments[index].ToString(colonAt == kNotFound ? "" : placeholder.substr(colonAt + 1));
    Pad(text, *width);
    return text;
}

}  // namespace

FormatArgument::FormatArgument(const BigInteger& value) : _kind(Kind::Integer), _text(value.ToString()) {}

FormatArgument::FormatArgument(const Decimal& value) : _kind(Kind::Fraction), _text(value.ToString()) {}

void FormatArgument::SetFloatingPoint(double value, int significantDigits) {
    // These keep the kind Text, so a specifier is ignored instead of being applied to something
    // that is not a number.
    if (!std::isfinite(value)) {
        _text = std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity";
        return;
    }
    _kind = Kind::Fraction;
    // Negative zero also equals 0 and so loses its sign. Large or tiny values may come out in
    // scientific form, which ToString has to parse.
    _text = value == 0 ? "0" : fmt::format("{:.{}G}", value, significantDigits);
}

std::string FormatArgument::ToHexadecimal(int minDigits, bool upperCase) const {
    // stoull wraps a negative text to 64 bits, and the mask cuts it to the type's own width: an
    // int16_t of -1 gives "FFFF". _integerBits must not be zero here, as a shift by 64 is
    // undefined.
    const uint64_t bits = std::stoull(_text) & ~uint64_t{0} >> (64 - _integerBits);
    return upperCase ? fmt::format("{:0{}X}", bits, minDigits) : fmt::format("{:0{}x}", bits, minDigits);
}

std::string FormatArgument::ToString(std::string_view specifier) const {
    if (_kind == Kind::Text || specifier.empty() || specifier == "G") return _text;

    const NumberText number = NumberText::TryParse(_text, NumberText::Syntax::Scientific).value();
    // Clearing this bit makes an ASCII letter upper-case, so "f2" works like "F2".
    const char letter = static_cast<char>(specifier[0] & ~0x20);
    // A letter with at most two digits after it is a standard specifier; anything else is taken as
    // a picture.
    const bool isStandard = letter >= 'A' && letter <= 'Z' && specifier.size() <= 3 &&
                            specifier.find_first_not_of("0123456789", 1) == kNotFound;
    if (!isStandard) return FillPicture(number, specifier);

    const std::optional<int> precision = ParseSmallNumber(specifier.substr(1));
    // At least one place, so that "D0" still shows zero as "0".
    const int minDigits = std::max(precision.value_or(1), 1);
    const std::string decimals(precision.value_or(2), '0');
    if (letter == 'D' && _kind == Kind::Integer) return FillPicture(number, std::string(minDigits, '0'));
    if (letter == 'X' && _integerBits > 0) return ToHexadecimal(minDigits, specifier[0] == 'X');
    // "F0" becomes the picture "0.", whose point disappears because no decimals are left to show.
    if (letter == 'F') return FillPicture(number, "0." + decimals);
    if (letter == 'N') return FillPicture(number, "#,0." + decimals);
    // Reached by other letters, by D on a fraction, and by X on anything but a machine integer.
    ThrowBadSpecifier(specifier);
}

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string text;
    for (size_t at = 0; at < pattern.size(); ++at) {
        const char character = pattern[at];
        if (character != '{' && character != '}') {
            text += character;
        } else if (at + 1 < pattern.size() && pattern[at + 1] == character) {
            text += pattern[++at];
        } else {
            // A lone closing brace has nothing to match, so it takes the same error as an opening
            // one that is never closed.
            const size_t closeAt = character == '{' ? pattern.find('}', at) : kNotFound;
            if (closeAt == kNotFound) throw FormatError(fmt::format("unmatched brace in \"{}\"", pattern));
            text += FillPlaceholder(pattern.substr(at + 1, closeAt - at - 1), arguments);
            // The loop's own increment then steps past the closing brace.
            at = closeAt;
        }
    }
    return text;
}

}  // namespace ironwake
