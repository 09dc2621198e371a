#pragma once

#include "foundation/core/di/injected.h"
#include "foundation/core/localization/localization_def.h"
#include "foundation/localization/localization_table.h"

namespace ironwake {

// The library's table, over the rows that the server shares; the game itself uses `LocalizationData`.
// It never falls back to English, and it replaces a remembered locale that it has no column for.
class SharedLocalizationData : public LocalizationTable {
public:
    SharedLocalizationData();

    // Whether the locale is written in a script that needs fonts of its own. Set with each change of locale,
    // before it is announced; anyone may overrule it.
    bool IsAsian = false;

    void SetCurrentLocale(std::string locale) override;
    EngineSystemLanguage CurrentLanguage() const override;
    std::string Get(std::string_view key) const override;

private:
    std::string ChooseCurrentLocale() const;

    LazyDependency<std::vector<SharedLocalizationDef>> _defs;
};

}  // namespace ironwake
