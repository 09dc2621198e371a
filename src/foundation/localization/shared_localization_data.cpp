/*
 * Runs the shared rows through the base table, with its own choice of first locale and its own
 * lookup. Construction loads the rows first, because the choice is checked against their columns.
 */
#include "foundation/localization/shared_localization_data.h"

#include "foundation/core/collections/list_search.h"
#include "foundation/core/localization/culture_info_helper.h"

namespace ironwake {

SharedLocalizationData::SharedLocalizationData() {
    // Without rows there are no columns, so the choice below ends at the default locale.
    if (_defs) ProcessDefinitions(*_defs);
    SetCurrentLocale(ChooseCurrentLocale());
}

std::string SharedLocalizationData::ChooseCurrentLocale() const {
    const std::optional<std::string> stored = StoredLocale();
    if (stored && IndexOf(Languages(), *stored) >= 0) return *stored;
    return std::string(IsDeviceRussian() && IndexOf(Languages(), kRussianLocale) >= 0 ? kRussianLocale
                                                                                      : kDefaultLocale);
}

void SharedLocalizationData::SetCurrentLocale(std::string locale) {
    constexpr std::string_view kAsianLocales[] = {"ja_JP", "zh_TW", "zh_CN", "ko_KR"};
    // Returning early here leaves an overruled IsAsian alone when the locale stays the same.
    if (locale == CurrentLocale()) return;
    // Must precede the base call, which raises the event: listeners may read the flag.
    IsAsian = IndexOf(kAsianLocales, locale) >= 0;
    LocalizationTable::SetCurrentLocale(std::move(locale));
}

EngineSystemLanguage SharedLocalizationData::CurrentLanguage() const {
    return CultureInfoHelper::LocaleToSystemLanguage(CurrentLocale(), EngineSystemLanguage::English);
}

// An empty cell is returned as an empty text; only a missing row or column gives the key.
std::string SharedLocalizationData::Get(std::string_view key) const {
    const std::string* text = FindText(key, CurrentLocale());
    return text ? *text : std::string(key);
}

}  // namespace ironwake
