/*
 * Writes a stored command as a framed record of the log and reads records back. A record is the
 * payload's length, the payload and its CRC-32, with both words low byte first; the payload is a
 * MessagePack batch, compressed unless it is small. Encode puts one command in a batch, while Take
 * accepts several and moves the caller's span past the record, so repeated calls walk the log.
 * WholeRecordsLength tells how much of a log consists of complete records.
 */
#include "shared_logic/storage/command_log_record.h"

#include <fmt/core.h>
#include <lz4.h>

#include <bit>

#include "serialization/layouts/commands.h"
#include "serialization/message_pack.h"
#include "shared_logic/signing/crc32.h"

namespace ironwake::CommandLogRecord {
namespace {

// A compressed batch is a MessagePack extension: its length, its type, the plain size, then one LZ4 block.
constexpr uint8_t kExtension32 = 0xC9;
constexpr uint8_t kLz4Type = 99;
constexpr uint8_t kInt32 = 0xD2;
// The marker byte and the four length bytes come before the type.
constexpr size_t kTypeOffset = 5;
// The integer's marker and its four bytes, which the extension's length counts along with the
// block.
constexpr size_t kPlainSizeLength = 5;
constexpr size_t kSmallestCompressed = 64;
// The length in front of a record's payload, and the checksum behind it.
constexpr size_t kFraming = 8;
// LZ4 cannot do better, so a larger claim is a lie that would only make us allocate.
constexpr size_t kBestCompressionRatio = 255;

// Writes the low 32 bits: 0x0102 becomes 02 01 00 00 in little order and 00 00 01 02 in big.
void AppendWord(Bytes& bytes, size_t word, std::endian order) {
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<uint8_t>(word >> 8 * (order == std::endian::big ? 3 - i : i)));
}

// Shortens the caller's span by what it returns; when too little is left it throws and leaves the
// span as it was.
ByteSpan TakeBytes(ByteSpan& bytes, size_t count) {
    if (count > bytes.size()) throw std::runtime_error("A record is cut short");
    const ByteSpan taken = bytes.first(count);
    bytes = bytes.subspan(count);
    return taken;
}

uint32_t TakeWord(ByteSpan& bytes, std::endian order) {
    const ByteSpan taken = TakeBytes(bytes, 4);
    uint32_t word = 0;
    // Builds the word from its highest byte down, so little order reads index 3 first.
    for (int i = 0; i < 4; ++i) word = word << 8 | taken[order == std::endian::big ? i : 3 - i];
    return word;
}

Bytes Compress(const Bytes& plain) {
    if (plain.size() < kSmallestCompressed) return plain;

    // The bound is LZ4's worst case, so the block has room even for data that does not shrink; it
    // is then cut to the size really written.
    std::string block(LZ4_compressBound(plain.size()), '\0');
    block.resize(LZ4_compress_default(ToText(plain).data(), block.data(), plain.size(), block.size()));

    Bytes payload = {kExtension32};
    // The type byte is not counted, as MessagePack demands: a block of 100 bytes gives a length of
    // 105.
    AppendWord(payload, block.size() + kPlainSizeLength, std::endian::big);
    payload.insert(payload.end(), {kLz4Type, kInt32});
    AppendWord(payload, plain.size(), std::endian::big);
    payload.insert(payload.end(), block.begin(), block.end());
    return payload;
}

Bytes Decompress(ByteSpan payload) {
    // The size test comes first so that the type byte can be read. A payload without both marks is
    // taken as a plain batch.
    const bool isCompressed =
        payload.size() > kTypeOffset && payload[0] == kExtension32 && payload[kTypeOffset] == kLz4Type;
    if (!isCompressed) return Bytes(payload.begin(), payload.end());

    // Skips marker, length, type and the integer's marker, 7 bytes in all. After the size is
    // taken, payload holds just the LZ4 block.
    TakeBytes(payload, kTypeOffset + 2);
    const uint32_t plainSize = TakeWord(payload, std::endian::big);
    // Tested before the allocation: a block of 10 bytes may claim 2550 at most.
    if (plainSize > payload.size() * kBestCompressionRatio || plainSize > LZ4_MAX_INPUT_SIZE) {
        throw std::runtime_error(fmt::format("{} compressed bytes cannot hold {}", payload.size(), plainSize));
    }

    std::string plain(plainSize, '\0');
    // LZ4 returns a negative number for a malformed block and the bytes written otherwise, so this
    // also catches a block shorter than claimed.
    if (LZ4_decompress_safe(ToText(payload).data(), plain.data(), payload.size(), plainSize) != std::ssize(plain)) {
        throw std::runtime_error("A record does not decompress");
    }
    return ToBytes(plain);
}

}  // namespace

Bytes Encode(const StoredCommand& command) {
    CommandBatch batch{.controlHash = command.Hash.value_or(0),
                       .SharedLogicCrc = command.SharedLogicCrc,
                       .DefinitionsVersion = command.DefinitionsVersion};
    batch.commandsList.push_back({command.Timestamp, command.SerialNumber, command.SerializedCommandData});
    const Bytes payload = Compress(MessagePack::Serialize(batch));

    Bytes record;
    AppendWord(record, payload.size(), std::endian::little);
    record.insert(record.end(), payload.begin(), payload.end());
    // Covers the payload as stored, after compression, so that Take can check it before unpacking.
    AppendWord(record, Crc32::Compute(payload), std::endian::little);
    return record;
}

std::vector<StoredCommand> Take(ByteSpan& log) {
    const uint32_t length = TakeWord(log, std::endian::little);
    const ByteSpan payload = TakeBytes(log, length);
    const uint32_t storedCrc = TakeWord(log, std::endian::little);
    if (const uint32_t crc = Crc32::Compute(payload); crc != storedCrc) {
        throw CommandLogException(fmt::format("Broken command in log, wrong CRC {} {}", storedCrc, crc));
    }

    const auto batch = MessagePack::Deserialize<CommandBatch>(Decompress(payload));
    std::vector<StoredCommand> commands;
    for (const Command& command : batch.commandsList) {
        commands.push_back({.SerialNumber = command.SerialNumber,
                            .SerializedCommandData = command.SerializedCommandData,
                            .SharedLogicCrc = batch.SharedLogicCrc,
                            .DefinitionsVersion = batch.DefinitionsVersion,
                            .Timestamp = command.Timestamp});
    }
    // A batch carries one hash, which goes to its last command; the earlier ones are left without.
    if (!commands.empty()) commands.back().Hash = batch.controlHash;
    return commands;
}

size_t WholeRecordsLength(ByteSpan log) {
    size_t length = 0;
    while (log.size() - length >= kFraming) {
        ByteSpan rest = log.subspan(length);
        const size_t recordSize = TakeWord(rest, std::endian::little) + kFraming;
        // Stops at a tail that was not fully written: two records of 20 bytes and 10 bytes of a
        // third give 40. Checksums are left to Take.
        if (recordSize > log.size() - length) break;
        length += recordSize;
    }
    return length;
}

}  // namespace ironwake::CommandLogRecord
