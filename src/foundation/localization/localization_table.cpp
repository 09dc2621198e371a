/*
 * Holds the lookup and locale storage that the concrete tables build on. A change of locale goes
 * from memory to the preferences and then to the listeners, and a later run reads it back.
 */
#include "foundation/localization/localization_table.h"

#include "base/globals.h"
#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "foundation/core/collections/list_search.h"

namespace ironwake {
namespace {

constexpr std::string_view kLocaleKey = "CurrentLocale";
constexpr std::string_view kNotSet = "IsNotSet";

}  // namespace

// Setting the current locale again neither writes nor raises the event.
void LocalizationTable::SetCurrentLocale(std::string locale) {
    if (locale == _currentLocale) return;
    _currentLocale = std::move(locale);

    Prefs().SetString(kLocaleKey, _currentLocale);
    Prefs().Flush();
    OnChangeLocale.Raise();
}

// The cell is touched only after all three checks pass. The pointer leads into the table's own
// rows, so the caller must not keep it beyond them.
const std::string* LocalizationTable::FindText(std::string_view key, std::string_view locale) const {
    const auto row = _rows.find(key);
    const int column = IndexOf(_languages, locale);
    return key.empty() || row == _rows.end() || column < 0 ? nullptr : &row->second[column];
}

std::optional<std::string> LocalizationTable::StoredLocale() {
    const std::string stored = Prefs().GetString(kLocaleKey, kNotSet);
    return stored == kNotSet ? std::nullopt : std::optional(stored);
}

bool LocalizationTable::IsDeviceRussian() {
    return Global<Device>().SystemLanguage == "ru";
}

}  // namespace ironwake
