#pragma once

#include <cstdint>
#include <string>

#include "serialization/json.h"
#include "serialization/untyped_value.h"

// The JSON forms of single values. Reading is lenient where spreadsheets are loose: a number or a flag may
// be quoted, and a text may be a bare number. What does not fit throws JsonError.

namespace ironwake {
class BigInteger;
class Decimal;
class Guid;
}  // namespace ironwake

namespace ironwake::JsonValues {

// Base64.
Json WriteBytes(ByteSpan bytes);
Json WriteUntyped(const UntypedValue& value);
Json Write(DateTime time);
Json Write(TimeSpan span);
Json Write(const Guid& guid);
Json Write(const Decimal& value);
Json Write(const BigInteger& value);

// A text as it is, a number or flag as it is spelt, and null as the empty text.
std::string ReadText(const Json& json);
Bytes ReadBytes(const Json& json);
int64_t ReadInteger(const Json& json, int64_t min, int64_t max);
void Read(const Json& json, bool& value);
void Read(const Json& json, float& value);
void Read(const Json& json, double& value);
void Read(const Json& json, DateTime& time);
void Read(const Json& json, TimeSpan& span);
void Read(const Json& json, Guid& guid);
void Read(const Json& json, Decimal& value);
void Read(const Json& json, BigInteger& value);
void Read(const Json& json, UntypedValue& value);

}  // namespace ironwake::JsonValues
