/*
 * Reads the cells of a definitions page into typed fields. Apart from numbers read as bool and the
 * lists themselves, each value is first turned into text and then parsed, so a number may come
 * quoted or bare. Bad cells throw JsonError, and ForEachRow adds the row and column to the
 * message. Empty text is zero for int32_t and float, the first entry for an enum and an empty list
 * for a vector, while bool refuses it and int64_t and double have no such default.
 */
#include "shared_logic/definitions/defs_parser.h"

#include <fmt/format.h>
#include <strings.h>

#include <algorithm>

#include "shared_logic/definitions/invariant_numbers.h"

namespace ironwake::DefsParser {
namespace {

std::string PresentText(const Json& cell) {
    // Null is refused here, so in a single-value cell it is an error even where empty text has a
    // default.
    if (cell.IsNull()) throw JsonError("expected a value, found null");
    return StringConverter::ReadJson(cell);
}

template <class Number>
Number ParseNumber(const std::string& text) {
    if (const auto number = TryParseInvariant<Number>(text)) return *number;
    throw JsonError(
        fmt::format("expected {}, found '{}'", std::is_integral_v<Number> ? "a whole number" : "a number", text));
}

template <class Number>
Number ParseNumberOrZero(const std::string& text) {
    return text.empty() ? 0 : ParseNumber<Number>(text);
}

template <class Element>
void ReadList(const Json& cell, std::vector<Element>& values, auto parse) {
    values.clear();
    if (cell.IsNull() || cell == Json("")) return;
    // A list may be a JSON array or a string that contains one: [1,2] and "[1,2]" both give 1 and
    // 2. Number elements go through ParseNumber, without the default of zero that single int32_t
    // and float cells have.
    const Json list = cell.IsString() ? Json::Parse(cell.AsString()) : cell;
    for (const Json& element : list.Items()) values.push_back(parse(StringConverter::ReadJson(element)));
}

}  // namespace

void ReadCell(const Json& cell, bool& value) {
    // Any number other than zero is true, so 1 and 0.5 both are. Text must spell true or false, in
    // upper or lower case.
    if (cell.IsNumber()) {
        value = cell.AsDouble() != 0;
        return;
    }
    const std::string text = PresentText(cell);
    value = strcasecmp(text.c_str(), "true") == 0;
    if (!value && strcasecmp(text.c_str(), "false") != 0) {
        throw JsonError(fmt::format("expected true or false, found '{}'", text));
    }
}

void ReadCell(const Json& cell, int32_t& value) {
    value = ParseNumberOrZero<int32_t>(PresentText(cell));
}
void ReadCell(const Json& cell, float& value) {
    value = ParseNumberOrZero<float>(PresentText(cell));
}
void ReadCell(const Json& cell, int64_t& value) {
    value = ParseNumber<int64_t>(PresentText(cell));
}
void ReadCell(const Json& cell, double& value) {
    value = ParseNumber<double>(PresentText(cell));
}
void ReadCell(const Json& cell, std::vector<int32_t>& values) {
    ReadList(cell, values, ParseNumber<int32_t>);
}
void ReadCell(const Json& cell, std::vector<float>& values) {
    ReadList(cell, values, ParseNumber<float>);
}
void ReadCell(const Json& cell, std::vector<std::string>& values) {
    ReadList(cell, values, std::identity());
}

int32_t ReadEnumCell(const Json& cell, std::span<const EnumEntry> entries) {
    const std::string text = PresentText(cell);
    // The order of the entries matters, since the first is the default for an empty cell. The span
    // must hold at least one.
    if (text.empty()) return entries.front().Value;
    if (const auto named = std::ranges::find(entries, text, &EnumEntry::Name); named != entries.end()) {
        return named->Value;
    }
    // Names are tried first and must match in case; only text that names no entry is read as the
    // number of a value.
    if (const auto number = TryParseInvariant<int32_t>(text)) return *number;
    throw JsonError(fmt::format("expected a name such as '{}', found '{}'", entries.front().Name, text));
}

void ForEachRow(std::string_view json, const std::function<void(const Json&, std::string_view&)>& read) {
    const Json page = Json::Parse(json);
    int number = 0;
    for (const Json& row : page.Items()) {
        ++number;
        // The callback gets this by reference and can set it before it reads each cell, so that
        // the catch below can name the column that failed. The text it points to must outlive the
        // callback. Rows count from 1.
        std::string_view column;
        try {
            read(row, column);
        } catch (const JsonError& error) {
            throw JsonError(fmt::format("row {}, {}: {}", number, column, error.what()));
        }
    }
}

}  // namespace ironwake::DefsParser
