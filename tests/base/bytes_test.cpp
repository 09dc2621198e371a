/*
 * Checks the conversions between bytes and text, the hash and the identifiers against fixed
 * values, and that malformed input is refused.
 */
#include "base/bytes.h"

#include <gtest/gtest.h>

#include "base/guid.h"
#include "base/hash_utils.h"

namespace ironwake {
namespace {

TEST(Bytes, Base64GoesBothWays) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xff\xfe\xfd", "//79"}};
    for (auto [text, base64] : cases) {
        EXPECT_EQ(ToBase64(ToBytes(text)), base64);
        EXPECT_EQ(ToText(FromBase64(base64)), text);
    }
}

TEST(Bytes, MalformedTextIsRefused) {
    // "Z===" has one digit, whose six bits do not fill a byte. Hexadecimal text needs an even
    // number of digits.
    for (std::string_view text : {"Zg=", "Z===", "Z g="}) EXPECT_THROW(FromBase64(text), std::invalid_argument) << text;
    for (std::string_view text : {"a", "0g", "-1"}) EXPECT_THROW(FromHex(text), std::invalid_argument) << text;
}

TEST(HashUtils, MixesWithSignExtension) {
    EXPECT_EQ(HashUtils::ComputeHash({}), -1494218850);
    EXPECT_EQ(HashUtils::ComputeHash(ToBytes("abc")), -34757373);
    EXPECT_EQ(HashUtils::ComputeHash(ToBytes("ironwake")), 1139668745);
}

TEST(Guid, StoredBytesAreMixedEndian) {
    const Guid guid = Guid::Parse("00112233445566778899AABBCCDDEEFF");
    EXPECT_EQ(guid.ToString(), "00112233-4455-6677-8899-aabbccddeeff");
    // The first three groups are stored with their bytes reversed, so 4455 becomes 5544; the last
    // eight bytes keep their order.
    EXPECT_EQ(ToHex(guid.ToBytes()), "33221100554477668899aabbccddeeff");
    EXPECT_EQ(Guid::FromBytes(guid.ToBytes()), Guid::Parse(guid.ToString()));
    EXPECT_NE(Guid::NewGuid(), Guid::NewGuid());
}

TEST(Guid, MalformedInputIsRefused) {
    // The length is right, but the first dash comes one place early.
    EXPECT_FALSE(Guid::TryParse("0011223-34455-6677-8899-aabbccddeeff"));
    EXPECT_FALSE(Guid::TryParse("00112233-4455-6677-8899-aabbccddeefg"));
    EXPECT_THROW(Guid::FromBytes(Bytes(15)), std::invalid_argument);
}

}  // namespace
}  // namespace ironwake
