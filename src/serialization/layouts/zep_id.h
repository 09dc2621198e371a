#pragma once

#include <cstdint>

#include "serialization/message_pack_reader.h"
#include "serialization/message_pack_writer.h"

namespace ironwake {

// A player's short numeric id. Its layout is empty, as the server's is: written as a record it carries
// nothing and reads back as zero.
class ZepId {
public:
    ZepId() = default;
    explicit ZepId(uint32_t number) : _data(number) {}

    uint32_t Number() const { return _data; }

    static void Fields(auto&, auto&&) {}

private:
    uint32_t _data = 0;
};

// Writes the id as its bare number, for a caller that wants it to survive.
struct ZepIdFormatter {
    static void Write(MessagePack::Writer& writer, ZepId id) { writer.WriteInteger(id.Number()); }
    static ZepId Read(MessagePack::Reader& reader) { return ZepId(reader.ReadInteger<uint32_t>()); }
};

}  // namespace ironwake
