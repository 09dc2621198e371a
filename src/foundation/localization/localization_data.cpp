/*
 * Builds the game's table of texts and answers lookups from it. Rows read from the JSON files
 * reach the normal constructor through the container, while the unstored variant reads them
 * itself. Both hand the rows to the base class and then choose a locale, which later lookups use
 * first.
 */
#include "foundation/localization/localization_data.h"

#include "base/log.h"
#include "engine/assets/field_reader.h"
#include "foundation/core/di/container.h"

namespace ironwake {

using Rows = std::vector<LocalizationDef>;

LocalizationData::LocalizationData() {
    if (_defs) {
        ProcessDefinitions(*_defs);
    } else {
        Log::Error("No defs");
    }
    // Runs even without rows. On a first run this also stores the locale taken from the device, so
    // later runs find it as the remembered one.
    SetCurrentLocale(FirstLocale());
}

LocalizationData::LocalizationData(Unstored) {
    ProcessDefinitions(LoadTexts().LocalizationDef);
    StartIn(FirstLocale());
}

// A stored locale is taken unchecked. If the table has no column for it, Get still falls through
// to English.
std::string LocalizationData::FirstLocale() {
    return StoredLocale().value_or(std::string(IsDeviceRussian() ? kRussianLocale : kDefaultLocale));
}

EngineSystemLanguage LocalizationData::CurrentLanguage() const {
    return CurrentLocale() == kRussianLocale ? EngineSystemLanguage::Russian : EngineSystemLanguage::English;
}

// An empty cell counts as missing: with Russian "" and English "Play" the result is "Play", and
// with both empty it is the key.
std::string LocalizationData::Get(std::string_view key) const {
    for (const std::string_view locale : {std::string_view(CurrentLocale()), kDefaultLocale}) {
        const std::string* text = FindText(key, locale);
        if (text && !text->empty()) return *text;
    }
    return std::string(key);
}

LocalizationDefContainer LoadTexts() {
    LocalizationDefContainer texts;
    for (const std::string& path : Resources::List("Texts", ".json")) {
        ReadDataFile(path, [&](const FieldSource& file) {
            for (const FieldSource& row : file.Items()) ReadField(row, texts.LocalizationDef.emplace_back());
        });
    }
    return texts;
}

void RegisterLocalization(Container& container) {
    container.RegisterCustomSingleton<Rows>([] { return std::make_shared<Rows>(LoadTexts().LocalizationDef); })
        .RegisterSingleton<LocalizationData>()
        .RegisterAlias<ILocalization, LocalizationData>();
}

}  // namespace ironwake
