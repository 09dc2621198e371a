/*
 * Fills the tables from JSON pages, lays newer pages over them and hashes the rows to notice later
 * changes. Loading, replacing and hashing all walk Definitions::Tables, so a table left out there
 * would take part in none of them. LoadBuiltIn reads a file for every page, hands the pages to
 * ReplaceTables and then has OnAfterDeserialize record the hashes.
 */
#include "shared_logic/definitions/definitions.h"

#include <fmt/core.h>

#include <stdexcept>

#include "base/files.h"
#include "base/log.h"
#include "serialization/json_walker.h"
#include "shared_logic/definitions/defs_parser.h"
#include "shared_logic/signing/md5.h"
#include "shared_logic/signing/string_utils.h"

namespace ironwake {
namespace {

// The two tables that no rule reads have no hash.
template <class Row>
constexpr bool kIsHashed = !std::is_same_v<Row, ShipPartsDef> && !std::is_same_v<Row, LanguagesDefs>;

// Every UTF-16 unit outside ASCII becomes the stand-in.
std::string ToAscii(std::string_view text, char standIn) {
    std::string ascii;
    while (!text.empty()) {
        const char32_t code = StringUtils::TakeCodePoint(text);
        ascii.append(code < 0x10000 ? 1 : 2, code < 0x80 ? static_cast<char>(code) : standIn);
    }
    return ascii;
}

template <class Row>
std::string GetHash(const DefList<Row>& list) {
    // The rows are hashed in page order, so swapping two different rows changes the hash just as
    // editing one does.
    return Md5::MD5string(ToBytes(ToAscii(ToJson(list.Rows()).Dump(), '?')));
}

std::string ReadBuiltInPage(std::string_view page) {
    // The one Cyrillic letter among the page names is a plain c in the name of its file.
    const std::string path = fmt::format("{}/Definitions/{}.json", AssetsFolder(), ToAscii(page, 'c'));
    std::optional<std::string> text = ReadFile(path);
    if (!text) throw std::runtime_error("There is no definitions page " + path);
    return std::move(*text);
}

}  // namespace

Definitions Definitions::LoadBuiltIn() {
    Definitions definitions;
    DefinitionPages pages;
    Tables(definitions,
           [&](std::string_view page, std::string_view, auto&) { pages.emplace(page, ReadBuiltInPage(page)); });
    definitions.ReplaceTables(pages);
    definitions.OnAfterDeserialize();
    return definitions;
}

void Definitions::ReplaceTables(const DefinitionPages& pages) {
    // Pages are parsed into a copy, so when a later page throws, the tables already filled are
    // dropped with it and this object keeps its old rows.
    Definitions updated = *this;
    Tables(updated, [&](std::string_view page, std::string_view, auto& table) {
        const auto found = pages.find(page);
        // A table whose page is absent keeps its present rows, so a bundle may carry just the
        // pages that changed.
        if (found == pages.end()) return Log::Info("Can't find page: attr.PageName {}", page);
        try {
            DefsParser::PopulateObject(found->second, table);
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("Page {}: {}", page, error.what()));
        }
    });
    *this = std::move(updated);
}

void Definitions::OnAfterDeserialize() {
    _hashes = ComputeHashes();
}

bool Definitions::IsDefsCorrect() const {
    return _hashes == ComputeHashes();
}

std::vector<std::string> Definitions::ComputeHashes() const {
    std::vector<std::string> hashes;
    // Taking the base DefList lets one lambda accept both kinds of table and still deduce Row.
    Tables(*this, [&]<class Row>(std::string_view, std::string_view, const DefList<Row>& table) {
        if constexpr (kIsHashed<Row>) hashes.push_back(GetHash(table));
    });
    return hashes;
}

}  // namespace ironwake
