/*
 * Moves between locale codes, language names and EngineSystemLanguage with the help of ICU's
 * locale data. GetMonthName goes from a language to an ICU locale by searching the list of
 * available ones. FromCulture and LocaleToSystemLanguage go from a code to the enum, by way of the
 * English name of the culture. That second path therefore depends on the spelling of the enum's
 * members. Nothing is cached: a search walks ICU's list from its start.
 */
#include "foundation/core/localization/culture_info_helper.h"

#include <fmt/core.h>
#include <unicode/dtfmtsym.h>
#include <unicode/locid.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "base/enum_names.h"

namespace ironwake::CultureInfoHelper {
namespace {

// System languages whose names are not the English names of their cultures.
constexpr std::pair<std::string_view, std::string_view> kIrregularLanguages[] = {{"ChineseTraditional", "zh-Hant"},
                                                                                 {"ChineseSimplified", "zh-Hans"},
                                                                                 {"SerboCroatian", "sr"},
                                                                                 {"Hugarian", "hu-HU"}};

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string utf8;
    return text.toUTF8String(utf8);
}

// ICU joins the parts of a name with underscores, while the codes compared here use hyphens:
// "ru_RU" becomes "ru-RU".
std::string Tag(const icu::Locale& culture) {
    std::string tag = culture.getName();
    std::ranges::replace(tag, '_', '-');
    return tag;
}

std::string EnglishName(const icu::Locale& culture) {
    icu::UnicodeString name;
    return ToUtf8(culture.getDisplayName(icu::Locale::getEnglish(), name));
}

// The result points into the list that ICU owns, so the caller must not free it. It is null when
// nothing matches.
const icu::Locale* FindCulture(auto matches) {
    int32_t count = 0;
    const icu::Locale* first = icu::Locale::getAvailableLocales(count);
    const icu::Locale* found = std::find_if(first, first + count, matches);
    return found == first + count ? nullptr : found;
}

const icu::Locale* FindByTag(std::string_view tag) {
    return FindCulture([tag](const icu::Locale& culture) { return Tag(culture) == tag; });
}

const icu::Locale* FindByLanguage(std::string_view language) {
    for (const auto& [name, tag] : kIrregularLanguages) {
        // An irregular name is settled by its tag alone; the searches below are not tried for it.
        if (name == language) return FindByTag(tag);
    }
    // Codes are tried before names: "ru" is found here, while "Russian" is no tag and is found by
    // its English name below.
    if (const icu::Locale* culture = FindByTag(language)) return culture;
    return FindCulture([language](const icu::Locale& culture) { return EnglishName(culture) == language; });
}

std::optional<EngineSystemLanguage> LanguageOf(const std::string& tag) {
    const std::string name = EnglishName(icu::Locale::createCanonical(tag.c_str()));
    // The region follows the first blank and is cut off: "English (United States)" becomes
    // "English". A name without a blank is kept whole.
    return ParseEnum<EngineSystemLanguage>(name.substr(0, name.find(' ')));
}

}  // namespace

std::optional<std::string> GetMonthName(int month, std::string_view language, bool abbreviated) {
    const icu::Locale* culture = FindByLanguage(language);
    if (!culture) return std::nullopt;

    using Symbols = icu::DateFormatSymbols;
    UErrorCode status = U_ZERO_ERROR;
    const Symbols symbols(*culture, "gregorian", status);
    int32_t count = 0;
    // Standalone forms name a month without a day beside it; in Russian that is the nominative,
    // not the genitive used in dates.
    const icu::UnicodeString* names =
        symbols.getMonths(count, Symbols::STANDALONE, abbreviated ? Symbols::ABBREVIATED : Symbols::WIDE);
    if (month < 1 || month > count) throw std::out_of_range(fmt::format("There is no month {}", month));
    // Months count from 1 and ICU's array from 0.
    return ToUtf8(names[month - 1]);
}

EngineSystemLanguage FromCulture(std::string_view culture) {
    const std::optional<EngineSystemLanguage> language = LanguageOf(std::string(culture));
    if (!language) throw std::invalid_argument(fmt::format("The culture {} has no system language", culture));
    return *language;
}

EngineSystemLanguage LocaleToSystemLanguage(std::string_view locale, EngineSystemLanguage fallback) {
    std::string tag(locale);
    std::ranges::replace(tag, '_', '-');
    if (const std::optional<EngineSystemLanguage> language = LanguageOf(tag)) return *language;

    // When the whole code gives no language, the first culture in ICU's order whose tag occurs
    // anywhere in the text is used. The fallback is returned when there is none.
    const icu::Locale* mentioned =
        FindCulture([&tag](const icu::Locale& culture) { return tag.find(Tag(culture)) != tag.npos; });
    return mentioned ? FromCulture(Tag(*mentioned)) : fallback;
}

}  // namespace ironwake::CultureInfoHelper
