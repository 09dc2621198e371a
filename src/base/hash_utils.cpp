/*
 * Hashes bytes to a signed 32-bit value, computing in unsigned arithmetic so that overflow wraps.
 */
#include "base/hash_utils.h"

namespace ironwake::HashUtils {
namespace {

constexpr uint32_t kOffsetBasis = 2166136261u;
constexpr uint32_t kPrime = 16777619u;

// Copies the sign bit into the vacated places: 0x80000000 shifted by 7 gives 0xff000000.
uint32_t ShiftRightKeepingSign(uint32_t value, int bits) {
    return static_cast<uint32_t>(static_cast<int32_t>(value) >> bits);
}

}  // namespace

int32_t ComputeHash(ByteSpan data) {
    uint32_t hash = kOffsetBasis;
    for (uint8_t byte : data) hash = (hash ^ byte) * kPrime;

    hash += hash << 13;
    hash ^= ShiftRightKeepingSign(hash, 7);
    hash += hash << 3;
    hash ^= ShiftRightKeepingSign(hash, 17);
    hash += hash << 5;
    return static_cast<int32_t>(hash);
}

}  // namespace ironwake::HashUtils
