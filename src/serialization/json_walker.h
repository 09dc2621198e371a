/*
 * Converts values to and from JSON, choosing a branch for each type at compile time. ToJson and
 * detail::ReadJson are the two dispatchers; the list, map and record helpers call them again for
 * entries and members, which is how nested values are walked. FromJson reads into a new value and
 * Populate into an existing one. Errors rise through ReadJsonAt, which adds one step of the path
 * at each level.
 */
#pragma once

#include <limits>
#include <string>

#include "base/enum_names.h"
#include "serialization/json.h"
#include "serialization/json_converters.h"
#include "serialization/json_values.h"
#include "serialization/member_kinds.h"

// The JSON form of anything with a field list, keyed or not: an object with the members under their names.
// Nil is null, enumerations are numbers (names are read too), dates are ISO 8601 and bytes are base64.
// A value that does not fit throws JsonError with the path to it.

namespace ironwake {

// Declared ahead because the helpers below call it, and for types such as int no
// argument-dependent lookup would find the later definition.
template <class T>
Json ToJson(const T& value);

namespace detail {

template <class T>
void ReadJson(const Json& json, T& value);

}  // namespace detail

// Members that the JSON does not name keep the values of a new T; names that T lacks are ignored.
template <class T>
T FromJson(const Json& json) {
    T value{};
    detail::ReadJson(json, value);
    return value;
}

// Like FromJson, onto an existing object: nested records are merged, lists and maps are replaced. A target
// that can be copied is left unchanged on failure.
template <class T>
void Populate(const Json& json, T& target) {
    // A throw while reading leaves only the copy half changed. A type that cannot be copied is
    // read in place, so members read before the failure keep their new values.
    if constexpr (std::copyable<T>) {
        T changed = target;
        detail::ReadJson(json, changed);
        target = std::move(changed);
    } else {
        detail::ReadJson(json, target);
    }
}

namespace detail {

template <class Key>
std::string MemberNameOfKey(const Key& key) {
    if constexpr (TextKind<Key>) {
        return key;
    } else if constexpr (std::is_enum_v<Key>) {
        return EnumName(key);
    } else {
        return ToJson(key).Dump();
    }
}

// The reverse of MemberNameOfKey: text and enumeration names are wrapped as a JSON string, other
// names are parsed, so "7" becomes the number 7 before it is read as a key.
template <class Key>
Key KeyOfMemberName(const std::string& name) {
    return FromJson<Key>(TextKind<Key> || std::is_enum_v<Key> ? Json(name) : Json::Parse(name));
}

template <class Record>
Json RecordToJson(const Record& record) {
    Json::Object members;
    ForEachField(record,
                 [&](std::string_view name, const auto& member) { members.emplace_back(name, ToJson(member)); });
    return members;
}

template <class List>
Json ListToJson(const List& list) {
    Json::Array items;
    for (size_t index = 0; index < list.size(); ++index) {
        items.push_back(IsNilEntry(list, index) ? Json() : ToJson(list[index]));
    }
    return items;
}

template <class Map>
Json MapToJson(const Map& map) {
    Json::Object members;
    for (const auto& [key, value] : map) members.emplace_back(MemberNameOfKey(key), ToJson(value));
    return members;
}

template <class T>
void ReadJsonAt(std::string_view place, const Json& json, T& value) {
    try {
        ReadJson(json, value);
    } catch (const JsonError& error) {
        // An error in the third entry of a member named pack comes out as "pack: [2]: " and the
        // message, since the inner call adds its place first.
        throw JsonError(std::string(place) + ": " + error.what());
    }
}

template <class Record>
void ReadJsonRecord(const Json& json, Record& record) {
    // Null is no object either, so it throws here; nilable and optional types have taken their
    // null in ReadJson already.
    if (!json.IsObject()) throw JsonError("expected an object");
    ForEachField(record, [&](std::string_view name, auto& member) {
        if (const Json* value = json.Find(name)) ReadJsonAt(name, *value, member);
    });
    FinishReading(record);
}

template <class List>
void ReadJsonList(const Json& json, List& list) {
    // Cleared before the null test, so null gives an empty list rather than the old entries.
    list.clear();
    if (json.IsNull()) return;
    for (const Json& item : json.Items()) {
        if constexpr (ListWithNilEntries<List>) {
            if (item.IsNull()) {
                AppendNilEntry(list);
                continue;
            }
        }
        typename List::value_type entry{};
        ReadJsonAt('[' + std::to_string(list.size()) + ']', item, entry);
        list.push_back(std::move(entry));
    }
}

template <class Map>
void ReadJsonMap(const Json& json, Map& map) {
    map.clear();
    if (json.IsNull()) return;
    for (const auto& [name, value] : json.Members()) {
        // The entry is made first and the value is read into it, so two names that give one key
        // fill the same entry in turn.
        ReadJsonAt(name, value, map[KeyOfMemberName<typename Map::key_type>(name)]);
    }
}

template <class Enum>
Enum ReadJsonEnum(const Json& json) {
    const std::optional<Enum> named = json.IsString() ? ParseEnum<Enum>(json.AsString()) : std::nullopt;
    // A text that names no enumerator goes on to the integer reader, which takes a quoted number:
    // "2" and 2 give the same value. The number is not compared with the enumerators.
    return named ? *named : static_cast<Enum>(FromJson<std::underlying_type_t<Enum>>(json));
}

template <class T>
void ReadJson(const Json& json, T& value) {
    // Comes before the null test, so an active converter is given null as well.
    if constexpr (std::same_as<T, EmbeddedRecord>) {
        if (CommandDataConverter::CanConvert()) {
            value = CommandDataConverter::Read(json);
            return;
        }
    }
    if constexpr (NilableKind<T> || OptionalKind<T>) {
        if (json.IsNull()) return SetToZero(value);
    }

    if constexpr (OptionalKind<T>) {
        // A held value is read into rather than replaced, which lets Populate merge an optional
        // record.
        ReadJson(json, value ? *value : value.emplace());
    } else if constexpr (std::integral<T> && !std::same_as<T, bool>) {
        // ReadInteger works in int64_t, so the upper bound is capped: a uint8_t allows up to 255,
        // a uint64_t only up to 2^63 - 1.
        constexpr auto kMax = std::min<uint64_t>(std::numeric_limits<T>::max(), INT64_MAX);
        value = static_cast<T>(JsonValues::ReadInteger(json, std::numeric_limits<T>::min(), kMax));
    } else if constexpr (std::is_enum_v<T>) {
        value = ReadJsonEnum<T>(json);
    } else if constexpr (TextKind<T>) {
        value = JsonValues::ReadText(json);
    } else if constexpr (BytesKind<T>) {
        value = JsonValues::ReadBytes(json);
    } else if constexpr (ListKind<T>) {
        ReadJsonList(json, value);
    } else if constexpr (MapKind<T>) {
        ReadJsonMap(json, value);
    } else if constexpr (HasFields<T>) {
        ReadJsonRecord(json, value);
    } else {
        JsonValues::Read(json, value);
    }
}

}  // namespace detail

template <class T>
Json ToJson(const T& value) {
    if constexpr (NilableKind<T> || OptionalKind<T>) {
        if (IsZeroValue(value)) return {};
    }
    if constexpr (std::same_as<T, EmbeddedRecord>) {
        if (CommandDataConverter::CanConvert()) return CommandDataConverter::Write(value);
    }

    if constexpr (OptionalKind<T>) {
        return ToJson(*value);
    } else if constexpr (std::is_arithmetic_v<T>) {
        return value;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<int64_t>(value);
    } else if constexpr (TextKind<T>) {
        return std::string(value);
    } else if constexpr (BytesKind<T>) {
        return JsonValues::WriteBytes(value);
    } else if constexpr (ListKind<T>) {
        return detail::ListToJson(value);
    } else if constexpr (MapKind<T>) {
        return detail::MapToJson(value);
    } else if constexpr (HasFields<T>) {
        return detail::RecordToJson(PreparedForWriting(value));
    } else if constexpr (std::same_as<T, UntypedValue>) {
        return JsonValues::WriteUntyped(value);
    } else {
        return JsonValues::Write(value);
    }
}

}  // namespace ironwake
