#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/core/localization/system_language.h"

// Between locale codes, the names of languages and the names of months.
namespace ironwake::CultureInfoHelper {

// The name of a month (1 to 12) in a language given by its name, such as "Russian" or "ChineseSimplified",
// or by its code. Nothing when there is no such language.
std::optional<std::string> GetMonthName(int month, std::string_view language, bool abbreviated);

// The language of a culture such as "ru-RU". Throws when it is not one of the system languages.
EngineSystemLanguage FromCulture(std::string_view culture);

// The language of a locale code such as "ru_RU".
EngineSystemLanguage LocaleToSystemLanguage(std::string_view locale, EngineSystemLanguage fallback);

}  // namespace ironwake::CultureInfoHelper
