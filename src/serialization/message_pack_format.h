#pragma once

#include <cstdint>

namespace ironwake::MessagePack {

// The first byte of a value. Sized forms follow each other from the narrowest to the widest.
enum FormatByte : uint8_t {
    kMaxPositiveFixInt = 0x7f,
    kFixMap = 0x80,
    kFixArray = 0x90,
    kFixStr = 0xa0,
    kNilByte = 0xc0,
    kNeverUsed,
    kFalse,
    kTrue,
    kBin8,
    kBin16,
    kBin32,
    kExt8,
    kExt16,
    kExt32,
    kFloat32,
    kFloat64,
    kUInt8,
    kUInt16,
    kUInt32,
    kUInt64,
    kInt8,
    kInt16,
    kInt32,
    kInt64,
    kFixExt1,
    kFixExt2,
    kFixExt4,
    kFixExt8,
    kFixExt16,
    kStr8,
    kStr16,
    kStr32,
    kArray16,
    kArray32,
    kMap16,
    kMap32,
    kMinNegativeFixInt,
};

inline constexpr uint8_t kTimestampExtension = 0xff;
inline constexpr uint8_t kTimestamp96Length = 12;
// A 64-bit timestamp holds its seconds in the low bits and its nanoseconds above them.
inline constexpr int kTimestamp64SecondBits = 34;
inline constexpr int64_t kNanosecondsPerTick = 100;

}  // namespace ironwake::MessagePack
