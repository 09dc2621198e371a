/*
 * Recovers enum names from the compiler's spelling of a run of consecutive values, and looks them
 * up in either direction. ParseSpelling builds the entries that NameOf and ValueOf search
 * linearly. A value without an entry is named by its number, but ValueOf does not turn such a
 * number back.
 */
#include "base/enum_names.h"

#include <algorithm>
#include <cctype>

namespace ironwake::detail {

// The compiler spells the values as "... = {Kind::Near, (Kind)1, Kind::Far}]"; one without a name ends in its number.
std::vector<EnumEntry> ParseSpelling(std::string_view spelling, int first) {
    spelling.remove_suffix(std::string_view("}]").size());

    std::vector<EnumEntry> entries;
    for (int value = first; !spelling.empty(); ++value) {
        const size_t comma = std::min(spelling.find(','), spelling.size());
        const std::string_view item = spelling.substr(0, comma);
        // Cuts after the last separator: "Kind::Near" leaves "Near" and "(Kind)1" leaves "1". The
        // latter gets no entry, yet still advances value.
        const std::string_view name = item.substr(item.find_last_of(":)-<{ ") + 1);
        if (!std::isdigit(static_cast<unsigned char>(name.front()))) entries.push_back({value, name});
        spelling.remove_prefix(std::min(comma + 1, spelling.size()));
    }
    return entries;
}

std::string NameOf(std::span<const EnumEntry> entries, int value) {
    const auto entry = std::ranges::find(entries, value, &EnumEntry::Value);
    return entry != entries.end() ? std::string(entry->Name) : std::to_string(value);
}

std::optional<int> ValueOf(std::span<const EnumEntry> entries, std::string_view name) {
    const auto entry = std::ranges::find(entries, name, &EnumEntry::Name);
    return entry != entries.end() ? std::optional(entry->Value) : std::nullopt;
}

}  // namespace ironwake::detail
