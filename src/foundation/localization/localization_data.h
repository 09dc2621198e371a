#pragma once

#include "foundation/core/di/injected.h"
#include "foundation/core/localization/localization_def.h"
#include "foundation/localization/localization_table.h"

namespace ironwake {

// The game's table of texts. It starts in the language that the player last chose, else in the device's,
// and shows English wherever a translation is missing.
class LocalizationData final : public LocalizationTable {
public:
    LocalizationData();

    // The same texts, in the same language, which this one does not store: for a start that is refused before
    // anything may be written.
    struct Unstored {};
    explicit LocalizationData(Unstored);

    EngineSystemLanguage CurrentLanguage() const override;
    std::string Get(std::string_view key) const override;

private:
    static std::string FirstLocale();

    Injected<std::vector<LocalizationDef>> _defs;
};

// The rows of every file in the folder "Texts".
LocalizationDefContainer LoadTexts();

// Registers those rows, and the table over them both under its own type and as `ILocalization`.
void RegisterLocalization(Container& container);

}  // namespace ironwake
