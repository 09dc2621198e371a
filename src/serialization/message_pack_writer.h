#pragma once

#include <cstdint>
#include <string_view>

#include "base/bytes.h"
#include "serialization/untyped_value.h"

namespace ironwake {
class BigInteger;
class Decimal;
class Guid;
}  // namespace ironwake

namespace ironwake::MessagePack {

// Appends single values to a buffer. Each value has exactly one form, because the server hashes these bytes:
// integers and headers take their shortest, and a float stays a float even when it is whole.
class Writer {
public:
    void WriteNil();
    void WriteArrayHeader(size_t count);
    void WriteMapHeader(size_t count);
    void WriteBool(bool value);
    void WriteInteger(int64_t value);
    void WriteText(std::string_view text);
    void WriteBytes(ByteSpan bytes);

    void Write(float value);
    void Write(double value);
    void Write(DateTime time);
    void Write(TimeSpan span) { WriteInteger(span.Ticks); }
    void Write(const Guid& guid);
    void Write(const Decimal& value);
    void Write(const BigInteger& value);
    void WriteUntyped(const UntypedValue& value);

    Bytes TakeBytes() { return std::move(_bytes); }

private:
    void Put(uint64_t value, size_t width);
    void Put(uint8_t format, uint64_t value, size_t width);
    void PutLength(uint8_t format8, size_t length);
    void PutCount(uint8_t fixFormat, uint8_t format16, size_t count);

    Bytes _bytes;
};

}  // namespace ironwake::MessagePack
