/*
 * Encodes each value by appending to _bytes a format byte, then a number or length with its
 * highest byte first, then any payload. A width index from 0 to 3 selects both the format within
 * its family and the number of bytes, 1 << index, so the two cannot disagree. Array and map
 * headers only announce a count; the caller must follow them with exactly that many elements or
 * key and value pairs.
 */
#include "serialization/message_pack_writer.h"

#include <bit>
#include <utility>

#include "base/decimal.h"
#include "base/guid.h"
#include "serialization/message_pack_format.h"

namespace ironwake::MessagePack {
namespace {

// Which of the widths 1, 2, 4 and 8 is the first to hold the value.
int UnsignedWidthIndex(uint64_t value) {
    return value <= UINT8_MAX ? 0 : value <= UINT16_MAX ? 1 : value <= UINT32_MAX ? 2 : 3;
}

int NegativeWidthIndex(int64_t value) {
    return value >= INT8_MIN ? 0 : value >= INT16_MIN ? 1 : value >= INT32_MIN ? 2 : 3;
}

}  // namespace

void Writer::WriteNil() {
    _bytes.push_back(kNilByte);
}

void Writer::WriteArrayHeader(size_t count) {
    PutCount(kFixArray, kArray16, count);
}

void Writer::WriteMapHeader(size_t count) {
    PutCount(kFixMap, kMap16, count);
}

void Writer::WriteBool(bool value) {
    _bytes.push_back(value ? kTrue : kFalse);
}

void Writer::WriteInteger(int64_t value) {
    // From -32 to 127 the low byte is the whole value: -1 becomes ff.
    if (value >= static_cast<int8_t>(kMinNegativeFixInt) && value <= kMaxPositiveFixInt) return Put(value, 1);

    // Zero is already handled, so the sign alone picks the family. 200 gives cc c8, 300 gives cd
    // 01 2c, and -33 gives d0 df.
    const int widthIndex = value > 0 ? UnsignedWidthIndex(value) : NegativeWidthIndex(value);
    Put((value > 0 ? kUInt8 : kInt8) + widthIndex, value, 1 << widthIndex);
}

void Writer::WriteText(std::string_view text) {
    if (text.size() < 32) {
        Put(kFixStr + text.size(), 1);
    } else {
        PutLength(kStr8, text.size());
    }
    _bytes.insert(_bytes.end(), text.begin(), text.end());
}

void Writer::WriteBytes(ByteSpan bytes) {
    // Byte strings have no short form, so even an empty one takes two bytes.
    PutLength(kBin8, bytes.size());
    _bytes.insert(_bytes.end(), bytes.begin(), bytes.end());
}

void Writer::Write(float value) {
    Put(kFloat32, std::bit_cast<uint32_t>(value), 4);
}

void Writer::Write(double value) {
    Put(kFloat64, std::bit_cast<uint64_t>(value), 8);
}

void Writer::Write(DateTime time) {
    const auto seconds = static_cast<uint64_t>(time.ToUnixSeconds());
    const auto nanoseconds = static_cast<uint64_t>(time.Ticks % kTicksPerSecond * kNanosecondsPerTick);
    // Seconds before 1970 are negative and set the top bits once unsigned, so they take this long
    // form, as do seconds of 2^34 or more.
    if (seconds >> kTimestamp64SecondBits != 0) {
        // The length of 12 counts the 4 bytes of nanoseconds and 8 of seconds, but not the type
        // byte.
        Put(kExt8, kTimestamp96Length, 1);
        Put(kTimestampExtension, nanoseconds, 4);
        Put(seconds, 8);
        return;
    }
    const uint64_t packed = nanoseconds << kTimestamp64SecondBits | seconds;
    // Four bytes suffice only without a fraction, since any nanoseconds set a bit at 34 or above.
    const bool isShort = packed <= UINT32_MAX;
    Put(isShort ? kFixExt4 : kFixExt8, 1);
    // The type byte takes the place of the format argument, because it too comes right before the
    // number.
    Put(kTimestampExtension, packed, isShort ? 4 : 8);
}

void Writer::Write(const Guid& guid) {
    WriteText(guid.ToString());
}

void Writer::Write(const Decimal& value) {
    WriteText(value.ToString());
}

void Writer::Write(const BigInteger& value) {
    WriteBytes(value.ToBytes());
}

void Writer::WriteUntyped(const UntypedValue& untyped) {
    const auto write = [this]<class T>(const T& value) {
        if constexpr (std::same_as<T, std::monostate>) {
            WriteNil();
        } else if constexpr (std::same_as<T, bool>) {
            WriteBool(value);
        } else if constexpr (std::integral<T>) {
            // Keeps the width of the held type instead of the shortest form: a uint8_t of 5
            // becomes cc 05, where WriteInteger would give 05.
            Put((std::is_signed_v<T> ? kInt8 : kUInt8) + std::countr_zero(sizeof(T)), value, sizeof(T));
        } else if constexpr (std::same_as<T, std::string>) {
            WriteText(value);
        } else if constexpr (std::same_as<T, Bytes>) {
            WriteBytes(value);
        } else {
            Write(value);
        }
    };
    std::visit(write, untyped);
}

// Sends the lowest width bytes, highest first: 300 in two bytes is 01, then 2c. Higher bytes are
// dropped, which also suits sign-extended negatives.
void Writer::Put(uint64_t value, size_t width) {
    while (width-- > 0) _bytes.push_back(static_cast<uint8_t>(value >> (8 * width)));
}

void Writer::Put(uint8_t format, uint64_t value, size_t width) {
    _bytes.push_back(format);
    Put(value, width);
}

void Writer::PutLength(uint8_t format8, size_t length) {
    const int widthIndex = UnsignedWidthIndex(length);
    Put(format8 + widthIndex, length, 1 << widthIndex);
}

void Writer::PutCount(uint8_t fixFormat, uint8_t format16, size_t count) {
    // Collections have no 8-bit form, so 16 elements already need two bytes of count: dc 00 10 for
    // an array.
    if (count < 16) return Put(fixFormat + count, 1);
    if (count <= UINT16_MAX) return Put(format16, count, 2);
    Put(format16 + 1, count, 4);
}

}  // namespace ironwake::MessagePack
