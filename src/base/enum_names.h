#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// The names of an `enum class`, taken from the compiler so that no table repeats them.

namespace ironwake {

// The values that are searched for names. Specialise it for an enumeration with values outside -1 to 126.
template <class E>
struct EnumRange {
    static constexpr int First = -1;
    static constexpr int Count = 128;
};

struct EnumEntry {
    int Value;
    std::string_view Name;
};

namespace detail {

template <auto... Values>
const char* SpellValues() {
    return __PRETTY_FUNCTION__;
}

template <class E, int... Offsets>
const char* SpellRange(std::integer_sequence<int, Offsets...>) {
    return SpellValues<static_cast<E>(EnumRange<E>::First + Offsets)...>();
}

std::vector<EnumEntry> ParseSpelling(std::string_view spelling, int first);
std::string NameOf(std::span<const EnumEntry> entries, int value);
std::optional<int> ValueOf(std::span<const EnumEntry> entries, std::string_view name);

}  // namespace detail

// Every named value, in ascending order.
template <class E>
std::span<const EnumEntry> EnumEntries() {
    static_assert(std::is_enum_v<E>);
    static const std::vector<EnumEntry> entries = detail::ParseSpelling(
        detail::SpellRange<E>(std::make_integer_sequence<int, EnumRange<E>::Count>()), EnumRange<E>::First);
    return entries;
}

// The value's name, or its number when it has none.
template <class E>
std::string EnumName(E value) {
    return detail::NameOf(EnumEntries<E>(), static_cast<int>(value));
}

// The value with exactly this name.
template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    const std::optional<int> value = detail::ValueOf(EnumEntries<E>(), name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

}  // namespace ironwake
