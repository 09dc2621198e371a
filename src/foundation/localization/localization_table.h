#pragma once

#include <functional>
#include <map>
#include <optional>

#include "base/fields.h"
#include "foundation/localization/localization.h"

namespace ironwake {

// What the game's table and the library's have in common: rows of texts by key, and the remembered locale.
class LocalizationTable : public ILocalization {
public:
    static constexpr std::string_view kDefaultLocale = "en_US";
    static constexpr std::string_view kRussianLocale = "ru_RU";

    const std::string& CurrentLocale() const override { return _currentLocale; }
    void SetCurrentLocale(std::string locale) override;
    const std::vector<std::string>& Languages() const override { return _languages; }

    // In the order of the rows.
    const std::vector<std::string>& Keys() const { return _keys; }
    bool ContainsKey(std::string_view key) const { return !key.empty() && _rows.contains(key); }

protected:
    // Every field of a row but its `Id` is a locale. A later row replaces an earlier one with its key.
    template <class Row>
    void ProcessDefinitions(const std::vector<Row>& rows) {
        for (const Row& row : rows) {
            std::vector<std::string> texts;
            ForEachField(row, [&](std::string_view column, const std::string& text) {
                if (column == "Id") return;
                if (_rows.empty()) _languages.emplace_back(column);
                texts.push_back(text);
            });
            if (_rows.insert_or_assign(row.Id, std::move(texts)).second) _keys.push_back(row.Id);
        }
    }

    // Null when there is no such row or column.
    const std::string* FindText(std::string_view key, std::string_view locale) const;

    // Starts in a language without storing it or telling anybody, for a table that is only read once.
    void StartIn(std::string locale) { _currentLocale = std::move(locale); }

    // The player's choice in an earlier run.
    static std::optional<std::string> StoredLocale();
    static bool IsDeviceRussian();

private:
    std::map<std::string, std::vector<std::string>, std::less<>> _rows;
    std::vector<std::string> _keys;
    std::vector<std::string> _languages;
    std::string _currentLocale;
};

}  // namespace ironwake
