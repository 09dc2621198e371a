#pragma once

#include <string>

#include "base/bytes.h"

namespace ironwake::Md5 {

// The digest as 16 bytes, and as 32 lower-case hexadecimal digits.
Bytes MD5byteArray(ByteSpan data);
std::string MD5string(ByteSpan data);

}  // namespace ironwake::Md5
