#pragma once

#include <gtest/gtest.h>

#include "serialization/message_pack.h"

namespace ironwake {

template <class T>
std::string HexOf(const T& value) {
    return ToHex(MessagePack::Serialize(value));
}

template <class T>
T ReadHex(std::string_view hex) {
    return MessagePack::Deserialize<T>(FromHex(hex));
}

// The value is written as these bytes, and what they read as is written the same again.
template <class T>
testing::AssertionResult HasForm(const T& value, std::string_view hex) {
    if (HexOf(value) != hex) return testing::AssertionFailure() << "written as " << HexOf(value);
    const std::string rewritten = HexOf(ReadHex<T>(hex));
    if (rewritten != hex) return testing::AssertionFailure() << "read back as " << rewritten;
    return testing::AssertionSuccess();
}

}  // namespace ironwake
