#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/enum_names.h"
#include "base/fields.h"
#include "serialization/json.h"
#include "serialization/json_converters.h"
#include "shared_logic/definitions/def_table.h"

// Reads a definitions page: a JSON list of rows. Pages come out of spreadsheets, so any cell may be a text: "12" is
// a number, "[1, 2]" a list, and an empty text is zero. Missing columns keep their defaults; others are ignored.
namespace ironwake::DefsParser {

void ReadCell(const Json& cell, bool& value);
void ReadCell(const Json& cell, int32_t& value);
void ReadCell(const Json& cell, int64_t& value);
void ReadCell(const Json& cell, float& value);
void ReadCell(const Json& cell, double& value);
void ReadCell(const Json& cell, std::vector<int32_t>& values);
void ReadCell(const Json& cell, std::vector<float>& values);
void ReadCell(const Json& cell, std::vector<std::string>& values);

int32_t ReadEnumCell(const Json& cell, std::span<const EnumEntry> entries);

template <class Text>
requires(StringConverter::CanConvert<Text>()) void ReadCell(const Json& cell, Text& value) {
    value = StringConverter::ReadJson(cell);
}

template <class Enum>
requires std::is_enum_v<Enum>
void ReadCell(const Json& cell, Enum& value) {
    value = static_cast<Enum>(ReadEnumCell(cell, EnumEntries<Enum>()));
}

// Calls read for each row of a page. It names the column that it is at, so that an error can say where it arose.
void ForEachRow(std::string_view json, const std::function<void(const Json& row, std::string_view& column)>& read);

// Replaces the rows of a table by those of a page, or throws and leaves it as it was.
template <class Table>
void PopulateObject(std::string_view json, Table& target) {
    using Row = typename Table::value_type;
    std::vector<Row> rows;
    ForEachRow(json, [&](const Json& source, std::string_view& column) {
        ForEachField(rows.emplace_back(), [&](std::string_view name, auto& value) {
            column = name;
            if (const Json* cell = source.Find(name)) {
                ReadCell(*cell, value);
            } else if (std::is_same_v<Table, DefTable<Row>> && name == "Id") {
                throw JsonError("it is missing");
            }
        });
    });
    target = Table(std::move(rows));
}

}  // namespace ironwake::DefsParser
