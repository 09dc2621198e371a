#pragma once

#include <string>
#include <string_view>

#include "base/bytes.h"

// Signs requests and saves with a key that the server shares, so that changed data can be told from our own.
namespace ironwake::MessageCoder {

// Takes 32 hexadecimal digits. Signing or checking anything before this throws.
void SetKey(std::string_view key);

// A signed text is the text, a colon and the signature.
std::string SignString(std::string_view str);
std::string SignStringImpl(std::string_view str);
bool CheckStringSignature(std::string_view str, std::string& originalString);

// Signed bytes are 16 bytes of signature and then the data.
Bytes AddSignature(ByteSpan data);
Bytes GetData(ByteSpan signedData);
bool CheckSignature(ByteSpan signedData);

Bytes ConvertHexStringToByteArray(std::string_view hexString);

}  // namespace ironwake::MessageCoder
