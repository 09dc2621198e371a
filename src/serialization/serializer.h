#pragma once

#include "serialization/json_walker.h"
#include "serialization/message_pack.h"

namespace ironwake {

enum class SerializerMode { Binary, Text };

// Turns records into bytes and back: as MessagePack, which the server hashes, or as indented JSON for people.
// Bytes that do not hold the record throw SerializationError.
struct RecordSerializer {
    SerializerMode Mode = SerializerMode::Binary;

    template <class T>
    Bytes Serialize(const T& record) const {
        constexpr int kIndent = 2;
        return Mode == SerializerMode::Binary ? MessagePack::Serialize(record) : ToBytes(ToJson(record).Dump(kIndent));
    }

    template <class T>
    T Deserialize(ByteSpan bytes) const {
        if (Mode == SerializerMode::Binary) return MessagePack::Deserialize<T>(bytes);
        return FromJson<T>(Json::Parse(ToText(bytes)));
    }
};

// The serializer of commands and states, binary unless a developer switches it. The rules core keeps the
// implementation that it was built with; server envelopes and caches are always MessagePack.
class Serializer {
public:
    static RecordSerializer Implementation();
    static void SetBinaryMode();
    static void SetTextMode();

    template <class T>
    static Bytes Serialize(const T& record) {
        return Implementation().Serialize(record);
    }

    template <class T>
    static T Deserialize(ByteSpan bytes) {
        return Implementation().Deserialize<T>(bytes);
    }
};

}  // namespace ironwake
