#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <string_view>

#include "base/bytes.h"
#include "serialization/untyped_value.h"

namespace ironwake {
class BigInteger;
class Decimal;
class Guid;
}  // namespace ironwake

namespace ironwake::MessagePack {

// Takes single values from the front of a buffer. The bytes come from files and servers, so nothing in them
// is trusted: a wrong form, a length beyond the end or a value out of range throws SerializationError.
class Reader {
public:
    explicit Reader(ByteSpan bytes) : _rest(bytes) {}

    size_t BytesLeft() const { return _rest.size(); }

    // Takes the next value only if it is nil.
    bool TryReadNil();
    // A count is never larger than the bytes left could hold.
    size_t ReadArrayHeader();
    size_t ReadMapHeader();
    // Passes over whole values, however deeply nested.
    void Skip(size_t count = 1);

    bool ReadBool();
    // These view the buffer.
    std::string_view ReadText();
    ByteSpan ReadBytes();

    // Forms wider than the type are refused whatever their value; a narrower one, signed or not, must hold a value
    // that the type can hold.
    template <std::integral Integer>
    Integer ReadInteger() {
        using Limits = std::numeric_limits<Integer>;
        static_assert(Limits::max() <= INT64_MAX);
        return static_cast<Integer>(ReadInteger(sizeof(Integer), Limits::is_signed, Limits::max()));
    }

    void Read(float& value);
    void Read(double& value);
    void Read(DateTime& time);
    void Read(TimeSpan& span) { span.Ticks = ReadInteger<int64_t>(); }
    void Read(Guid& guid);
    void Read(Decimal& value);
    void Read(BigInteger& value);
    void Read(UntypedValue& value);

private:
    uint8_t Peek() const;
    ByteSpan Take(size_t length);
    uint64_t TakeNumber(size_t width);
    uint64_t TakeSized(uint8_t firstFormat, size_t firstWidth);
    int64_t ReadInteger(size_t maxWidth, bool isSigned, int64_t max);
    size_t ReadCount(uint8_t fixFormat, uint8_t format16, size_t valuesPerEntry);
    ByteSpan ReadExtension();
    UntypedValue ReadUntypedInteger();
    size_t SkipToNestedValues();
    template <class Real>
    Real ReadIntegerAsReal();
    [[noreturn]] void ThrowUnexpected() const;

    ByteSpan _rest;
};

}  // namespace ironwake::MessagePack
