#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "shared_logic/signing/string_utils.h"

namespace ironwake {

// The CRC-32 of zlib and PNG. It is written out here because command codes are computed while
// compiling. The object form takes its bytes piece by piece.
class Crc32 {
public:
    static constexpr uint32_t kDefaultPolynomial = 0xEDB88320;
    static constexpr uint32_t kDefaultSeed = 0xFFFFFFFF;

    constexpr explicit Crc32(uint32_t polynomial = kDefaultPolynomial, uint32_t seed = kDefaultSeed)
        : _polynomial(polynomial), _seed(seed), _register(seed) {}

    constexpr void Initialize() { _register = _seed; }

    constexpr void HashCore(std::span<const uint8_t> bytes) {
        for (uint8_t byte : bytes) {
            _register ^= byte;
            for (int bit = 0; bit < 8; ++bit) _register = (_register >> 1) ^ (_register & 1 ? _polynomial : 0);
        }
    }

    // Most significant byte first.
    constexpr std::array<uint8_t, 4> HashFinal() const {
        const uint32_t crc = ~_register;
        return {uint8_t(crc >> 24), uint8_t(crc >> 16), uint8_t(crc >> 8), uint8_t(crc)};
    }

    static constexpr uint32_t Compute(uint32_t polynomial, uint32_t seed, std::span<const uint8_t> buffer) {
        Crc32 crc(polynomial, seed);
        crc.HashCore(buffer);
        return ~crc._register;
    }
    static constexpr uint32_t Compute(uint32_t seed, std::span<const uint8_t> buffer) {
        return Compute(kDefaultPolynomial, seed, buffer);
    }
    static constexpr uint32_t Compute(std::span<const uint8_t> buffer) { return Compute(kDefaultSeed, buffer); }

    // A text counts in its UTF-16 form.
    static constexpr uint32_t Compute(std::string_view text) { return Compute(StringUtils::GetBytes(text)); }

private:
    uint32_t _polynomial;
    uint32_t _seed;
    uint32_t _register;
};

}  // namespace ironwake
