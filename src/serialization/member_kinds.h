#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "serialization/nilable.h"

// The kinds of member that a record can have, and what the MessagePack and JSON walkers agree on about them.

namespace ironwake {

template <class T>
concept OptionalKind = std::same_as<T, std::optional<typename T::value_type>>;

template <class T>
concept NilableKind = requires(const T& value) {
    value.IsNil();
};

template <class T>
concept TextKind = std::derived_from<T, std::string>;

template <class T>
concept BytesKind = std::derived_from<T, Bytes>;

template <class T>
concept ListKind = std::derived_from<T, std::vector<typename T::value_type>> && !BytesKind<T>;

template <class T>
concept MapKind = requires {
    typename T::mapped_type;
};

// A list that remembers which of its plain entries stand for nil.
template <class T>
concept ListWithNilEntries = std::same_as<T, NilableList<typename T::value_type>> &&
    (HasFields<typename T::value_type> || TextKind<typename T::value_type> || BytesKind<typename T::value_type>);

// What a member holds when the stored record has no element for it: 0, false or nil.
template <class T>
void SetToZero(T& value) {
    if constexpr (NilableKind<T>) {
        value = kNil;
    } else if constexpr (HasFields<T>) {
        ForEachField(value, [](std::string_view, auto& member) { SetToZero(member); });
    } else {
        value = T();
    }
}

template <class T>
bool IsZeroValue(const T& value) {
    if constexpr (NilableKind<T>) {
        return value.IsNil();
    } else if constexpr (OptionalKind<T>) {
        return !value;
    } else if constexpr (HasFields<T>) {
        bool isZero = true;
        ForEachField(value, [&](std::string_view, const auto& member) { isZero = isZero && IsZeroValue(member); });
        return isZero;
    } else {
        return value == T();
    }
}

template <class List>
bool IsNilEntry(const List& list, size_t index) {
    if constexpr (ListWithNilEntries<List>) return list.WasReadFromNil(index) && IsZeroValue(list[index]);
    return false;
}

template <ListWithNilEntries List>
void AppendNilEntry(List& list) {
    SetToZero(list.emplace_back());
    list.MarkLastAsReadFromNil();
}

// A record may bring its stored members up to date in OnBeforeSerialize(), which runs on a copy, and take
// them up again in OnAfterDeserialize().
template <class Record>
decltype(auto) PreparedForWriting(const Record& record) {
    if constexpr (requires(Record copy) { copy.OnBeforeSerialize(); }) {
        Record copy = record;
        copy.OnBeforeSerialize();
        return copy;
    } else {
        return (record);
    }
}

template <class Record>
void FinishReading(Record& record) {
    if constexpr (requires { record.OnAfterDeserialize(); }) record.OnAfterDeserialize();
}

}  // namespace ironwake
