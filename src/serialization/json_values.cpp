/*
 * Converts scalar values to JSON and back. Typed numeric and boolean reads first turn the value
 * into text through ReadText, so the number 12 and the string "12" read alike, while dates, time
 * spans and GUIDs must be strings. Text that doesn't parse or falls out of range ends in a
 * JsonError that quotes the JSON. Untyped values instead take their type from the JSON kind.
 */
#include "serialization/json_values.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <utility>

#include "base/decimal.h"
#include "base/guid.h"

namespace ironwake::JsonValues {
namespace {

[[noreturn]] void ThrowExpected(std::string_view expected, const Json& json) {
    throw JsonError(fmt::format("expected {}, found {}", expected, json.Dump()));
}

template <class T>
T OrThrow(std::optional<T> value, std::string_view expected, const Json& json) {
    if (!value) ThrowExpected(expected, json);
    return std::move(*value);
}

template <class Real>
Real ReadReal(const Json& json) {
    const std::string text = ReadText(json);
    Real value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used, so 1.5x is refused, and so is null, which reads as empty text.
    // NaN, Infinity and -Infinity are accepted, which lets non-finite reals written as strings
    // come back.
    if (error != std::errc() || end != text.data() + text.size()) ThrowExpected("a number", json);
    return value;
}

UntypedValue ReadUntypedNumber(const Json& json) {
    const std::optional<BigInteger> whole = BigInteger::TryParse(json.NumberText());
    // The narrowest type wins: 5 becomes an int32_t, 3000000000 an int64_t, and
    // 10000000000000000000 a double, since it exceeds int64_t.
    if (!whole || !whole->FitsInt64()) return json.AsDouble();
    if (std::in_range<int32_t>(whole->ToInt64())) return whole->ToInt32();
    return whole->ToInt64();
}

}  // namespace

Json WriteBytes(ByteSpan bytes) {
    return ToBase64(bytes);
}

Json WriteUntyped(const UntypedValue& untyped) {
    const auto write = []<class T>(const T& value) -> Json {
        if constexpr (std::same_as<T, std::monostate>) {
            return {};
        } else if constexpr (std::same_as<T, Bytes>) {
            return WriteBytes(value);
        } else if constexpr (std::same_as<T, DateTime>) {
            return Write(value);
        } else {
            return value;
        }
    };
    return std::visit(write, untyped);
}

Json Write(DateTime time) {
    return time.ToString();
}

Json Write(TimeSpan span) {
    return span.ToString();
}

Json Write(const Guid& guid) {
    return guid.ToString();
}

Json Write(const Decimal& value) {
    return Json::Number{value.ToString()};
}

// Doubling keeps a margin below the double limit of about 1.8e308: 10^307 is written as a number,
// 10^308 as a string. Read accepts both forms through ReadText.
Json Write(const BigInteger& value) {
    // Parsers refuse a bare number beyond the range of a double.
    if (std::isinf(value.ToDouble() * 2)) return value.ToString();
    return Json::Number{value.ToString()};
}

std::string ReadText(const Json& json) {
    if (json.IsNull()) return {};
    return json.IsNumber() || json.IsBool() ? json.Dump() : json.AsString();
}

Bytes ReadBytes(const Json& json) {
    try {
        return FromBase64(ReadText(json));
    } catch (const std::invalid_argument& error) {
        throw JsonError(error.what());
    }
}

int64_t ReadInteger(const Json& json, int64_t min, int64_t max) {
    const std::optional<BigInteger> value = BigInteger::TryParse(ReadText(json));
    // Both bounds are inclusive and compared before narrowing, so a number too big for int64_t is
    // refused instead of wrapping.
    if (!value || *value < min || *value > max)
        ThrowExpected(fmt::format("a whole number from {} to {}", min, max), json);
    return value->ToInt64();
}

void Read(const Json& json, bool& value) {
    const std::string text = ReadText(json);
    // A JSON true arrives as the text true, and the number 1 as 1; 1.0, null and other texts match
    // neither list and throw.
    value = text == "true" || text == "True" || text == "TRUE" || text == "1";
    if (!value && text != "false" && text != "False" && text != "FALSE" && text != "0")
        ThrowExpected("true or false", json);
}

void Read(const Json& json, float& value) {
    // Parsed directly as a float, which avoids rounding twice; 1e39 is out of range and throws.
    value = ReadReal<float>(json);
}

void Read(const Json& json, double& value) {
    value = ReadReal<double>(json);
}

void Read(const Json& json, DateTime& time) {
    time = OrThrow(DateTime::TryParse(json.AsString()), "a date", json);
}

void Read(const Json& json, TimeSpan& span) {
    span = OrThrow(TimeSpan::TryParse(json.AsString()), "a time span", json);
}

void Read(const Json& json, Guid& guid) {
    guid = OrThrow(Guid::TryParse(json.AsString()), "a GUID", json);
}

void Read(const Json& json, Decimal& value) {
    value = OrThrow(Decimal::TryParse(ReadText(json)), "a decimal number", json);
}

void Read(const Json& json, BigInteger& value) {
    value = OrThrow(BigInteger::TryParse(ReadText(json)), "a whole number", json);
}

void Read(const Json& json, UntypedValue& value) {
    if (json.IsNull()) {
        value = std::monostate();
    } else if (json.IsBool()) {
        value = json.AsBool();
    } else if (json.IsNumber()) {
        value = ReadUntypedNumber(json);
    } else {
        // Dates and bytes that WriteUntyped turned into text stay text here; lists and objects
        // throw.
        value = json.AsString();
    }
}

}  // namespace ironwake::JsonValues
