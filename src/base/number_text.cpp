/*
 * Reads a number from text into a sign, a run of decimal digits and a power of ten, then rounds
 * and prints it in that form without going back to binary floating point. The Take helpers cut
 * what they recognise off the front of a shared view, so parsing succeeds only when nothing is
 * left over. FromDouble goes through the same parser, while rounding and printing look digits up
 * by their power of ten.
 */
#include "base/number_text.h"

#include <algorithm>
#include <charconv>

namespace ironwake {
namespace {

constexpr size_t kMaxExponentDigits = 4;

std::string_view TrimBlanks(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\n\v\f\r";
    // For text that is all blanks the search gives npos, which is clamped to the size; below, npos
    // + 1 wraps to 0, so the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

bool Take(std::string_view& text, char expected) {
    if (!text.starts_with(expected)) return false;
    text.remove_prefix(1);
    return true;
}

// True for a minus.
bool TakeSign(std::string_view& text) {
    return !Take(text, '+') && Take(text, '-');
}

std::string_view TakeDigits(std::string_view& text) {
    const std::string_view digits = text.substr(0, text.find_first_not_of("0123456789"));
    text.remove_prefix(digits.size());
    return digits;
}

std::optional<int> TakeExponent(std::string_view& text) {
    // No exponent mark means an exponent of 0, not a failure.
    if (!Take(text, 'e') && !Take(text, 'E')) return 0;
    const bool isNegative = TakeSign(text);
    const std::string digits(TakeDigits(text));
    // The limit on digits also keeps std::stoi from overflowing.
    if (digits.empty() || digits.size() > kMaxExponentDigits) return std::nullopt;
    return isNegative ? -std::stoi(digits) : std::stoi(digits);
}

void AddOne(std::string& digits) {
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return;
        }
        *digit = '0';
    }
    // Reached when all digits were nines, so 999 becomes 1000, or when there were none, so an
    // empty string becomes "1".
    digits.insert(digits.begin(), '1');
}

}  // namespace

std::optional<NumberText> NumberText::TryParse(std::string_view text, Syntax syntax) {
    text = TrimBlanks(text);
    NumberText number;
    number.IsNegative = TakeSign(text);
    number.Digits = TakeDigits(text);
    if (syntax != Syntax::Integer && Take(text, '.')) {
        const std::string_view fraction = TakeDigits(text);
        // The point is dropped and the exponent makes up for it: "12.50" becomes 1250 with
        // exponent -2.
        number.Digits += fraction;
        number.Exponent = -static_cast<int>(fraction.size());
    }
    const std::optional<int> exponent = syntax == Syntax::Scientific ? TakeExponent(text) : 0;
    if (number.Digits.empty() || !exponent || !text.empty()) return std::nullopt;

    number.Exponent += *exponent;
    // If all digits are zeros the search gives npos and the whole string goes; a zero then loses
    // its minus as well.
    number.Digits.erase(0, number.Digits.find_first_not_of('0'));
    if (number.Digits.empty()) number.IsNegative = false;
    return number;
}

NumberText NumberText::FromDouble(double value, int significantDigits) {
    char text[64];
    // In scientific format the precision counts only the digits after the point, hence one less.
    char* end = std::to_chars(text, std::end(text), value, std::chars_format::scientific, significantDigits - 1).ptr;
    NumberText number = TryParse(std::string_view(text, end), Syntax::Scientific).value();
    number.DropTrailingZeros();
    return number;
}

char NumberText::DigitAt(int power) const {
    // For 12.34 the integer length is 2, so power -1 gives index 2, the digit 3. Powers outside
    // the stored digits read as zero.
    const int index = IntegerLength() - 1 - power;
    return index >= 0 && index < std::ssize(Digits) ? Digits[index] : '0';
}

void NumberText::DropTrailingZeros() {
    for (; Digits.ends_with('0'); ++Exponent) Digits.pop_back();
    if (Digits.empty()) *this = {};
}

void NumberText::RoundToDecimals(int decimals) {
    if (-Exponent > decimals) {
        // The first digit to be cut must be read before the resize. For 1.25 to one decimal it is
        // 5, so 12 becomes 13 and the result is 1.3.
        const bool roundsUp = DigitAt(-decimals - 1) >= '5';
        Digits.resize(std::max(IntegerLength() + decimals, 0));
        Exponent = -decimals;
        if (roundsUp) AddOne(Digits);
    }
    DropTrailingZeros();
}

std::string NumberText::ToString() const {
    std::string text = IsNegative ? "-" : "";
    // The range always takes in the units: 0.05 gets its leading zeros, and a positive exponent is
    // filled up with zeros.
    for (int power = std::max(IntegerLength() - 1, 0); power >= std::min(Exponent, 0); --power) {
        if (power == -1) text += '.';
        text += DigitAt(power);
    }
    return text;
}

}  // namespace ironwake
