#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "shared_logic/storage/storage.h"

namespace ironwake {

// A record of the command log is not as it was written.
class CommandLogException : public std::runtime_error {
public:
    enum class ExceptionType { WrongCRC };

    using runtime_error::runtime_error;

    ExceptionType Type = ExceptionType::WrongCRC;
};

// The file storage's log is a run of these: a length, a batch of one command, compressed unless it is short, and the
// batch's checksum.
namespace CommandLogRecord {

Bytes Encode(const StoredCommand& command);

// Decodes the record at the front of the log and moves the log past it. A wrong checksum throws
// CommandLogException, and anything else that is wrong another exception.
std::vector<StoredCommand> Take(ByteSpan& log);

// How far the log runs in whole records, judged by their lengths alone.
size_t WholeRecordsLength(ByteSpan log);

}  // namespace CommandLogRecord

}  // namespace ironwake
