/*
 * Decodes values from the front of _rest, a view that shrinks as bytes are taken. A typical read
 * peeks at the format byte, throws if that form does not suit the request, then takes the header
 * and the payload. Take is where bytes leave the view, and it checks the length first. Formats of
 * one family are neighbours, so a width or length follows from the distance to the family's first
 * format. A read that throws may already have moved the position, so the reader should not be used
 * to retry.
 */
#include "serialization/message_pack_reader.h"

#include <fmt/core.h>

#include <bit>

#include "base/decimal.h"
#include "base/guid.h"
#include "serialization/message_pack_format.h"
#include "serialization/serialization_error.h"

namespace ironwake::MessagePack {
namespace {

// Both ends are included. The bounds are int so that sums such as kUInt8 + widestIndex can be
// passed without narrowing.
bool IsBetween(uint8_t format, int first, int last) {
    return format >= first && format <= last;
}

// Small integers are their own format byte: 0x00 to 0x7f for 0 to 127, and 0xe0 to 0xff for -32 to
// -1.
bool IsFixInt(uint8_t format) {
    return format <= kMaxPositiveFixInt || format >= kMinNegativeFixInt;
}

bool IsFixStr(uint8_t format) {
    return IsBetween(format, kFixStr, kNilByte - 1);
}

bool IsText(uint8_t format) {
    return IsFixStr(format) || IsBetween(format, kStr8, kStr32);
}

bool IsBytes(uint8_t format) {
    return IsBetween(format, kBin8, kBin32);
}

bool IsExtension(uint8_t format) {
    return IsBetween(format, kExt8, kExt32) || IsBetween(format, kFixExt1, kFixExt16);
}

// A short collection keeps its count in the low four bits: 0x93 & 0xf0 is 0x90, an array of 3. The
// 16-bit and 32-bit forms are neighbours.
bool IsCollection(uint8_t format, uint8_t fixFormat, uint8_t format16) {
    return (format & 0xf0) == fixFormat || IsBetween(format, format16, format16 + 1);
}

std::string_view FormatName(uint8_t format) {
    constexpr std::string_view kNames[] = {
        "nil",      "never used", "false",   "true",    "bin8",    "bin16",   "bin32",   "ext8",
        "ext16",    "ext32",      "float32", "float64", "uint8",   "uint16",  "uint32",  "uint64",
        "int8",     "int16",      "int32",   "int64",   "fixext1", "fixext2", "fixext4", "fixext8",
        "fixext16", "str8",       "str16",   "str32",   "array16", "array32", "map16",   "map32"};
    // Fixints must be sorted out first, because a byte from 0xe0 up would index past the 32 names.
    // For 0xd9 the index is 25, "str8".
    if (IsFixInt(format)) return "fixint";
    if (format >= kNilByte) return kNames[format - kNilByte];
    return format >= kFixStr ? "fixstr" : format >= kFixArray ? "fixarray" : "fixmap";
}

// Holds at most eight bytes; with more, the leading ones would be shifted out. The bytes 01 2c
// give 1 * 256 + 44 = 300.
uint64_t BigEndian(ByteSpan bytes) {
    uint64_t value = 0;
    for (uint8_t byte : bytes) value = value << 8 | byte;
    return value;
}

[[noreturn]] void ThrowTruncated() {
    throw SerializationError("the bytes end inside a value");
}

DateTime TimeOfTimestamp(int64_t seconds, uint64_t nanoseconds) {
    // Checked before the conversion, so that the sum stays within what DateTime covers. The
    // nanoseconds must be less than a full second.
    if (seconds < DateTime().ToUnixSeconds() || seconds > DateTime::MaxValue().ToUnixSeconds() ||
        nanoseconds >= kTicksPerSecond * kNanosecondsPerTick) {
        throw SerializationError("the timestamp is out of range");
    }
    // What is finer than a tick is dropped: 150 nanoseconds become 1 tick.
    return DateTime::FromUnixSeconds(seconds) + TimeSpan{static_cast<int64_t>(nanoseconds) / kNanosecondsPerTick};
}

}  // namespace

bool Reader::TryReadNil() {
    // At the end of the buffer Peek throws, so false means that another value is there.
    if (Peek() != kNilByte) return false;
    Take(1);
    return true;
}

size_t Reader::ReadArrayHeader() {
    // The last argument is the fewest bytes an entry can take: one for an array element, two for a
    // map's key and value.
    return ReadCount(kFixArray, kArray16, 1);
}

size_t Reader::ReadMapHeader() {
    return ReadCount(kFixMap, kMap16, 2);
}

// Nested values simply join the count, so depth costs no stack.
void Reader::Skip(size_t count) {
    // count is the number of values still to pass, each needing at least one byte. For 92 01 91 02
    // it starts at 1, becomes 2 after the outer header, 1 after the 01, stays 1 after the inner
    // header and ends at 0.
    for (; count > 0; --count) {
        if (count > BytesLeft()) ThrowTruncated();
        count += SkipToNestedValues();
    }
}

// Passes over a plain value, or over the header of a collection; answers how many values that header announces.
size_t Reader::SkipToNestedValues() {
    const uint8_t format = Peek();
    if (IsCollection(format, kFixArray, kArray16)) return ReadArrayHeader();
    if (IsCollection(format, kFixMap, kMap16)) return ReadMapHeader() * 2;

    // Extensions are passed by length alone, because reading one as an untyped value would throw
    // for any type but a timestamp.
    if (IsExtension(format)) {
        ReadExtension();
    } else {
        // Decoding into a discarded value still checks the form, so a byte such as kNeverUsed
        // throws here too.
        UntypedValue ignored;
        Read(ignored);
    }
    return 0;
}

bool Reader::ReadBool() {
    if (!IsBetween(Peek(), kFalse, kTrue)) ThrowUnexpected();
    return TakeNumber(1) == kTrue;
}

std::string_view Reader::ReadText() {
    if (!IsText(Peek())) ThrowUnexpected();
    // The inner call takes the header before Take runs. A short text has its length in the format
    // byte: 0xa5 means 5 bytes.
    const ByteSpan bytes = Take(IsFixStr(Peek()) ? TakeNumber(1) - kFixStr : TakeSized(kStr8, 1));
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

ByteSpan Reader::ReadBytes() {
    if (!IsBytes(Peek())) ThrowUnexpected();
    return Take(TakeSized(kBin8, 1));
}

int64_t Reader::ReadInteger(size_t maxWidth, bool isSigned, int64_t max) {
    const uint8_t format = Peek();
    // Turns a width of 1, 2, 4 or 8 into 0 to 3, the distance to the widest format allowed. For
    // int32_t it is 2, so uint64 and int64 forms are refused.
    const int widestIndex = std::countr_zero(maxWidth);
    if (IsBetween(format, kUInt8, kUInt8 + widestIndex)) {
        const uint64_t value = TakeSized(kUInt8, 1);
        // An unsigned form as wide as a signed type can exceed it: 3000000000 fits uint32 but
        // throws for int32_t.
        if (value > static_cast<uint64_t>(max)) {
            throw SerializationError(fmt::format("the integer {} is too large", value));
        }
        return static_cast<int64_t>(value);
    }
    if (!IsFixInt(format) && !IsBetween(format, kInt8, kInt8 + widestIndex)) ThrowUnexpected();

    int64_t value = 0;
    if (IsFixInt(format)) {
        value = static_cast<int8_t>(TakeNumber(1));
    } else {
        // Moves the sign bit to the top and back so that it fills the upper bits. For int16 the
        // shift is 48, and fe 0c becomes -500. No upper limit is checked, as the form is no wider
        // than the type.
        const int unusedBits = 64 - (8 << (format - kInt8));
        value = static_cast<int64_t>(TakeSized(kInt8, 1) << unusedBits) >> unusedBits;
    }
    if (!isSigned && value < 0) throw SerializationError(fmt::format("the integer {} is below zero", value));
    return value;
}

template <class Real>
Real Reader::ReadIntegerAsReal() {
    // A uint64 form is taken directly, because ReadInteger<int64_t> would refuse values above
    // INT64_MAX.
    return Peek() == kUInt64 ? static_cast<Real>(TakeSized(kUInt8, 1)) : static_cast<Real>(ReadInteger<int64_t>());
}

void Reader::Read(float& value) {
    // A double's form is refused rather than rounded: it falls through to the integer path, which
    // throws.
    value = Peek() == kFloat32 ? std::bit_cast<float>(static_cast<uint32_t>(TakeSized(kFloat32, 4)))
                               : ReadIntegerAsReal<float>();
}

void Reader::Read(double& value) {
    if (Peek() == kFloat32) {
        float single = 0;
        Read(single);
        value = single;
    } else {
        // kFloat64 is one step after kFloat32, so the width of 4 doubles to 8.
        value = Peek() == kFloat64 ? std::bit_cast<double>(TakeSized(kFloat32, 4)) : ReadIntegerAsReal<double>();
    }
}

void Reader::Read(DateTime& time) {
    const ByteSpan extension = ReadExtension();
    const ByteSpan data = extension.subspan(1);
    const bool isTimestamp = extension[0] == kTimestampExtension;
    // One formula serves both sizes: four bytes stay below 2^32, so the shift by 34 gives 0
    // nanoseconds.
    if (isTimestamp && (data.size() == 4 || data.size() == 8)) {
        const uint64_t packed = BigEndian(data);
        const uint64_t seconds = packed % (uint64_t{1} << kTimestamp64SecondBits);
        time = TimeOfTimestamp(static_cast<int64_t>(seconds), packed >> kTimestamp64SecondBits);
    } else if (isTimestamp && data.size() == kTimestamp96Length) {
        // The long form puts the nanoseconds first. Its seconds are signed, which allows times
        // before 1970.
        time = TimeOfTimestamp(static_cast<int64_t>(BigEndian(data.last(8))), BigEndian(data.first(4)));
    } else {
        throw SerializationError("the extension is not a timestamp");
    }
}

void Reader::Read(Guid& guid) {
    const std::optional<Guid> parsed = Guid::TryParse(ReadText());
    if (!parsed) throw SerializationError("malformed GUID text");
    guid = *parsed;
}

void Reader::Read(Decimal& value) {
    const std::optional<Decimal> parsed = Decimal::TryParse(ReadText());
    if (!parsed) throw SerializationError("malformed decimal text");
    value = *parsed;
}

void Reader::Read(BigInteger& value) {
    value = BigInteger::FromBytes(ReadBytes());
}

void Reader::Read(UntypedValue& value) {
    const uint8_t format = Peek();
    if (TryReadNil()) {
        value = std::monostate();
    } else if (IsText(format)) {
        value = std::string(ReadText());
    } else if (IsBytes(format)) {
        const ByteSpan bytes = ReadBytes();
        value = Bytes(bytes.begin(), bytes.end());
    } else if (IsExtension(format)) {
        // Timestamps are the only extensions with an untyped value; others throw.
        Read(value.emplace<DateTime>());
    } else if (format == kFloat32) {
        Read(value.emplace<float>());
    } else if (format == kFloat64) {
        Read(value.emplace<double>());
    } else if (IsBetween(format, kFalse, kTrue)) {
        value = ReadBool();
    } else {
        value = ReadUntypedInteger();
    }
}

UntypedValue Reader::ReadUntypedInteger() {
    // The result keeps the type of the stored form, so that WriteUntyped can repeat its width.
    // Small positive numbers become uint8_t. Negative fixints and int8 reach the last line, as do
    // arrays and maps, which throw there.
    const uint8_t format = Peek();
    if (format <= kMaxPositiveFixInt || format == kUInt8) return ReadInteger<uint8_t>();
    if (format == kUInt16) return ReadInteger<uint16_t>();
    if (format == kUInt32) return ReadInteger<uint32_t>();
    if (format == kUInt64) return TakeSized(kUInt8, 1);
    if (format == kInt16) return ReadInteger<int16_t>();
    if (format == kInt32) return ReadInteger<int32_t>();
    if (format == kInt64) return ReadInteger<int64_t>();
    return ReadInteger<int8_t>();
}

uint8_t Reader::Peek() const {
    if (_rest.empty()) ThrowTruncated();
    return _rest.front();
}

ByteSpan Reader::Take(size_t length) {
    if (length > _rest.size()) ThrowTruncated();
    const ByteSpan taken = _rest.first(length);
    _rest = _rest.subspan(length);
    return taken;
}

uint64_t Reader::TakeNumber(size_t width) {
    return BigEndian(Take(width));
}

// The format byte and the number after it, in a family whose width doubles from each format to the next.
uint64_t Reader::TakeSized(uint8_t firstFormat, size_t firstWidth) {
    // The inner TakeNumber consumes the format byte first. For da 01 00 with kStr8 the width is 1
    // << 1 = 2 and the result 256. The caller must have checked that the format belongs to the
    // family.
    return TakeNumber(firstWidth << (TakeNumber(1) - firstFormat));
}

size_t Reader::ReadCount(uint8_t fixFormat, uint8_t format16, size_t valuesPerEntry) {
    if (!IsCollection(Peek(), fixFormat, format16)) ThrowUnexpected();
    const size_t count = Peek() < format16 ? TakeNumber(1) - fixFormat : TakeSized(format16, 2);
    // Rejects an impossible count before a caller starts looping or adding entries for it.
    if (count * valuesPerEntry > BytesLeft()) ThrowTruncated();
    return count;
}

// The extension's type byte, followed by its data.
ByteSpan Reader::ReadExtension() {
    if (!IsExtension(Peek())) ThrowUnexpected();
    // The fixed forms hold 1 << n bytes, so fixext8, three steps on, gives 8. The others store
    // their length, which leaves out the type byte; hence the + 1 below.
    const size_t length = Peek() >= kFixExt1 ? size_t{1} << (TakeNumber(1) - kFixExt1) : TakeSized(kExt8, 1);
    return Take(length + 1);
}

void Reader::ThrowUnexpected() const {
    // Must be called before the format byte is taken, or the message would name the byte after it.
    throw SerializationError(fmt::format("unexpected format byte {} ({})", Peek(), FormatName(Peek())));
}

}  // namespace ironwake::MessagePack
