/*
 * Turns typed values into MessagePack bytes and back, choosing the form at compile time from the
 * kind of the type. WriteValue and ReadValue are the central switches: they hand lists, maps and
 * records to the walkers in detail, which call them again for what those hold, so both are
 * declared before anything else. The two switches test the kinds in the same order, and a change
 * to one needs its match in the other. The reader's position is the only link between steps, so
 * values must be read in the order in which they were written.
 */
#pragma once

#include <set>
#include <stdexcept>

#include "serialization/member_kinds.h"
#include "serialization/message_pack_reader.h"
#include "serialization/message_pack_writer.h"
#include "serialization/serialization_error.h"

// The binary form of everything that is saved, hashed or sent. A record is one array whose element i is the
// member with key i, and nil where no member has that key. A type without a layout does not compile.

namespace ironwake::MessagePack {

template <class T>
void WriteValue(Writer& writer, const T& value);
template <class T>
void ReadValue(Reader& reader, T& value);

template <class T>
Bytes Serialize(const T& value) {
    Writer writer;
    WriteValue(writer, value);
    return writer.TakeBytes();
}

// Reads the first value in the bytes, or throws SerializationError. To accept nil for a record, ask for an optional.
template <class T>
T Deserialize(ByteSpan bytes) {
    Reader reader(bytes);
    T value{};
    ReadValue(reader, value);
    return value;
}

// A copy of the members that the layout carries; the others start afresh.
template <class T>
T Clone(const T& record) {
    // The round trip also runs the record's hooks: OnBeforeSerialize() on a temporary copy and
    // OnAfterDeserialize() on the result.
    return Deserialize<T>(Serialize(record));
}

namespace detail {

template <class Record>
void WriteRecord(Writer& writer, const Record& record) {
    // The header comes before the elements, so a first pass finds the array's length. Keys 0, 1
    // and 4 move slots to 1, 2 and 5. A repeated or falling key throws before any byte of this
    // record is written.
    int slots = 0;
    ForEachKeyedField(record, [&](int key, std::string_view, const auto&) {
        if (key < slots) throw std::logic_error("the keys of a field list must ascend");
        slots = key + 1;
    });
    writer.WriteArrayHeader(slots);

    // The post-increment leaves slot at key + 1. With keys 0 and 3, the second visit starts at
    // slot 1, writes nil for 1 and 2, and then writes the member.
    int slot = 0;
    ForEachKeyedField(record, [&](int key, std::string_view, const auto& member) {
        while (slot++ < key) writer.WriteNil();
        WriteValue(writer, member);
    });
}

// Older and newer writers are both understood: missing elements read as zero and unknown ones are skipped.
template <class Record>
void ReadRecord(Reader& reader, Record& record) {
    // A nilable or optional member never brings its nil this far, because ReadValue takes it
    // first.
    if (reader.TryReadNil()) throw SerializationError("nil cannot be read as a value record");

    const size_t slots = reader.ReadArrayHeader();
    size_t slot = 0;
    // Suppose the keys are 0, 1 and 4. An array of 7 skips 2 elements before key 4 and 2 more at
    // the end; an array of 2 sets key 4 to zero, not to its member initializer. The subtraction
    // needs ascending keys.
    ForEachKeyedField(record, [&](size_t key, std::string_view, auto& member) {
        if (key >= slots) return SetToZero(member);
        reader.Skip(key - slot);
        ReadValue(reader, member);
        slot = key + 1;
    });
    reader.Skip(slots - slot);
    // The hook runs last, when stored and missing members alike have their final values.
    FinishReading(record);
}

template <class List>
void WriteList(Writer& writer, const List& list) {
    writer.WriteArrayHeader(list.size());
    for (size_t index = 0; index < list.size(); ++index) {
        // An entry read from nil goes back as nil only while it is still all zero; once changed,
        // it is written in full.
        if (IsNilEntry(list, index)) {
            writer.WriteNil();
        } else {
            WriteValue(writer, list[index]);
        }
    }
}

template <class List>
void ReadList(Reader& reader, List& list) {
    list.clear();
    for (size_t left = reader.ReadArrayHeader(); left > 0; --left) {
        // Nil is kept for records, texts and byte strings. Other entries go to ReadValue, which
        // throws on nil unless their own type accepts it.
        if constexpr (ListWithNilEntries<List>) {
            if (reader.TryReadNil()) {
                AppendNilEntry(list);
                continue;
            }
        }
        ReadValue(reader, list.emplace_back());
    }
}

template <class Map>
void WriteMap(Writer& writer, const Map& map) {
    // Entries follow the map's own iteration order, so the bytes depend on that order.
    writer.WriteMapHeader(map.size());
    for (const auto& [key, value] : map) {
        WriteValue(writer, key);
        WriteValue(writer, value);
    }
}

template <class Map>
void ReadMap(Reader& reader, Map& map) {
    map.clear();
    std::set<typename Map::key_type> seenKeys;
    for (size_t left = reader.ReadMapHeader(); left > 0; --left) {
        typename Map::key_type key{};
        ReadValue(reader, key);
        // The key is copied into the set before it is moved into the map, and a repeat throws
        // instead of replacing the earlier value.
        if (!seenKeys.insert(key).second) throw SerializationError("a key is repeated in a map");
        ReadValue(reader, map.Append(std::move(key), {}));
    }
}

}  // namespace detail

template <class T>
void WriteValue(Writer& writer, const T& value) {
    if constexpr (NilableKind<T> || OptionalKind<T>) {
        // Only nil stops here. An empty list whose IsNil() is false goes on and becomes an array
        // of length 0.
        if (IsZeroValue(value)) return writer.WriteNil();
    }

    if constexpr (OptionalKind<T>) {
        WriteValue(writer, *value);
    } else if constexpr (std::same_as<T, bool>) {
        // This branch must precede std::integral, which bool also satisfies; otherwise true would
        // be written as the number 1.
        writer.WriteBool(value);
    } else if constexpr (std::integral<T> || std::is_enum_v<T>) {
        writer.WriteInteger(static_cast<int64_t>(value));
    } else if constexpr (TextKind<T>) {
        writer.WriteText(value);
    } else if constexpr (BytesKind<T>) {
        writer.WriteBytes(value);
    } else if constexpr (ListKind<T>) {
        detail::WriteList(writer, value);
    } else if constexpr (MapKind<T>) {
        detail::WriteMap(writer, value);
    } else if constexpr (HasFields<T>) {
        detail::WriteRecord(writer, PreparedForWriting(value));
    } else if constexpr (std::same_as<T, UntypedValue>) {
        writer.WriteUntyped(value);
    } else {
        writer.Write(value);
    }
}

template <class T>
void ReadValue(Reader& reader, T& value) {
    if constexpr (NilableKind<T> || OptionalKind<T>) {
        if (reader.TryReadNil()) return SetToZero(value);
    }

    if constexpr (OptionalKind<T>) {
        // emplace() drops any earlier content, so the value is read into a fresh object.
        ReadValue(reader, value.emplace());
    } else if constexpr (std::same_as<T, bool>) {
        value = reader.ReadBool();
    } else if constexpr (std::integral<T>) {
        value = reader.ReadInteger<T>();
    } else if constexpr (std::is_enum_v<T>) {
        // The number is kept even if no enumerator has it, but a form wider than 32 bits throws.
        value = static_cast<T>(reader.ReadInteger<int32_t>());
    } else if constexpr (TextKind<T>) {
        value = reader.ReadText();
    } else if constexpr (BytesKind<T>) {
        const ByteSpan bytes = reader.ReadBytes();
        // ReadBytes only views the buffer, so the bytes are copied to outlive it.
        value = T(bytes.begin(), bytes.end());
    } else if constexpr (ListKind<T>) {
        detail::ReadList(reader, value);
    } else if constexpr (MapKind<T>) {
        detail::ReadMap(reader, value);
    } else if constexpr (HasFields<T>) {
        detail::ReadRecord(reader, value);
    } else {
        reader.Read(value);
    }
}

}  // namespace ironwake::MessagePack
