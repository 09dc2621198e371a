#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "base/bytes.h"

namespace ironwake {

// A 128-bit identifier of a player or of a ship in battle. A new one is empty: all zero.
class Guid {
public:
    static constexpr size_t kSize = 16;

    static Guid NewGuid();

    // 32 hexadecimal digits, bare or hyphenated as 8-4-4-4-12. Parse throws std::invalid_argument.
    static std::optional<Guid> TryParse(std::string_view text);
    static Guid Parse(std::string_view text);
    // Hyphenated and lower-case.
    std::string ToString() const;

    // The stored form: the first three groups are little-endian, the last eight bytes stand as in the
    // text. FromBytes throws std::invalid_argument unless it is given 16.
    static Guid FromBytes(ByteSpan bytes);
    Bytes ToBytes() const;

    bool IsEmpty() const { return *this == Guid(); }
    size_t Hash() const;

    auto operator<=>(const Guid&) const = default;
    friend std::ostream& operator<<(std::ostream& stream, const Guid& guid);

private:
    std::array<uint8_t, kSize> _bytes{};  // In the order of the text.
};

}  // namespace ironwake

template <>
struct std::hash<ironwake::Guid> {
    size_t operator()(const ironwake::Guid& guid) const { return guid.Hash(); }
};
