/*
 * Makes, parses and prints 16-byte identifiers, keeping the bytes in text order in memory.
 * FromBytes and ToBytes convert to and from the stored order through one table of places. Parse
 * builds on TryParse and turns its empty result into an exception.
 */
#include "base/guid.h"

#include <algorithm>
#include <ostream>
#include <random>
#include <stdexcept>

#include "base/hash_utils.h"

namespace ironwake {
namespace {

constexpr size_t kHyphenPlaces[] = {8, 13, 18, 23};
// Where each byte of the text's order stands in the stored form, and the other way round.
constexpr size_t kStoredPlaces[Guid::kSize] = {3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};

std::mt19937_64 MakeSeededGenerator() {
    std::random_device device;
    std::seed_seq seed{device(), device(), device(), device(), device(), device()};
    return std::mt19937_64(seed);
}

}  // namespace

Guid Guid::NewGuid() {
    // Each thread seeds its own generator once, so no lock is needed.
    thread_local std::mt19937_64 generator = MakeSeededGenerator();
    Guid guid;
    for (uint8_t& byte : guid._bytes) byte = static_cast<uint8_t>(generator());
    // The marks of a random identifier: version 4, variant 1.
    guid._bytes[6] = (guid._bytes[6] & 0x0f) | 0x40;
    // Leaves the top two bits as 10, so the 17th hexadecimal digit is 8, 9, a or b.
    guid._bytes[8] = (guid._bytes[8] & 0x3f) | 0x80;
    return guid;
}

std::optional<Guid> Guid::TryParse(std::string_view text) {
    std::string digits(text);
    // The length is checked first, which keeps the indexing of text in range. Hyphens in other
    // places are not accepted.
    const bool isHyphenated = text.size() == kSize * 2 + std::size(kHyphenPlaces) &&
                              std::ranges::all_of(kHyphenPlaces, [&](size_t place) { return text[place] == '-'; });
    if (isHyphenated) std::erase(digits, '-');
    if (digits.size() != kSize * 2 || digits.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
        return std::nullopt;
    }

    Guid guid;
    std::ranges::copy(FromHex(digits), guid._bytes.begin());
    return guid;
}

Guid Guid::Parse(std::string_view text) {
    if (const std::optional<Guid> guid = TryParse(text)) return *guid;
    throw std::invalid_argument("malformed GUID text");
}

std::string Guid::ToString() const {
    std::string text = ToHex(_bytes);
    // The places are those of the finished text, so they must be inserted in ascending order: 13
    // is 12 digits plus the first hyphen.
    for (size_t place : kHyphenPlaces) text.insert(place, 1, '-');
    return text;
}

Guid Guid::FromBytes(ByteSpan bytes) {
    if (bytes.size() != kSize) throw std::invalid_argument("a GUID has 16 bytes");
    Guid guid;
    // Text bytes 00 11 22 33 are stored as 33 22 11 00.
    for (size_t i = 0; i < kSize; ++i) guid._bytes[i] = bytes[kStoredPlaces[i]];
    return guid;
}

Bytes Guid::ToBytes() const {
    Bytes bytes(kSize);
    for (size_t i = 0; i < kSize; ++i) bytes[kStoredPlaces[i]] = _bytes[i];
    return bytes;
}

size_t Guid::Hash() const {
    // Through uint32_t, so that a negative hash is not sign-extended into size_t.
    return static_cast<uint32_t>(HashUtils::ComputeHash(_bytes));
}

std::ostream& operator<<(std::ostream& stream, const Guid& guid) {
    return stream << guid.ToString();
}

}  // namespace ironwake
