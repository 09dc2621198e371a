/*
 * Converts the UTF-8 input to an ICU string, maps its case under the root locale, and appends the
 * result as UTF-8 to an empty string.
 */
#include "foundation/core/text/letter_case.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace ironwake {

std::string ToUpper(std::string_view text) {
    std::string upper;
    return icu::UnicodeString::fromUTF8(text).toUpper(icu::Locale::getRoot()).toUTF8String(upper);
}

std::string ToLower(std::string_view text) {
    std::string lower;
    return icu::UnicodeString::fromUTF8(text).toLower(icu::Locale::getRoot()).toUTF8String(lower);
}

}  // namespace ironwake
