#include "foundation/core/format/number_separators.h"

#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>

#include <cstdlib>

#include "base/globals.h"

namespace ironwake {
namespace {

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string utf8;
    return text.toUTF8String(utf8);
}

std::string_view SystemLocaleName() {
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return value;
    }
    return {};
}

struct SystemNumberSeparators {
    NumberSeparators Separators = NumberSeparators::OfSystem();
};

}  // namespace

NumberSeparators NumberSeparators::OfLocale(std::string_view localeName) {
    // The codeset and modifier of "de_DE.UTF-8@euro" say nothing about numbers.
    const std::string culture(localeName.substr(0, localeName.find_first_of(".@")));
    if (culture.empty() || culture == "C" || culture == "POSIX") return {};

    // Our digits are always 0 to 9, so the separators are those that go with them.
    icu::Locale locale(culture.c_str());
    UErrorCode status = U_ZERO_ERROR;
    locale.setKeywordValue("numbers", "latn", status);
    const icu::DecimalFormatSymbols symbols(locale, status);
    if (U_FAILURE(status)) return {};
    // A language that ICU does not know would borrow ICU's own default, which ICU takes from the environment.
    const icu::Locale found = symbols.getLocale(ULOC_VALID_LOCALE, status);
    if (U_FAILURE(status) || std::string_view(found.getLanguage()) != locale.getLanguage()) return {};

    NumberSeparators separators{ToUtf8(symbols.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol)),
                                ToUtf8(symbols.getSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol))};
    if (separators.Decimal.empty()) separators.Decimal = ".";
    if (separators.Group.empty()) separators.Group = ",";
    return separators;
}

NumberSeparators NumberSeparators::OfSystem() {
    return OfLocale(SystemLocaleName());
}

std::string NumberSeparators::Apply(std::string_view invariant) const {
    std::string text;
    text.reserve(invariant.size());
    for (const char character : invariant) {
        if (character == '.') {
            text += Decimal;
        } else if (character == ',') {
            text += Group;
        } else {
            text += character;
        }
    }
    return text;
}

NumberSeparators& DisplayNumberSeparators() {
    return Global<SystemNumberSeparators>().Separators;
}

}  // namespace ironwake
