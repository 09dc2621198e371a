/*
 * Pins the exact checksums and signatures, because a changed value would no longer match codes or
 * data produced earlier. Command codes are checksums of command names, while message signatures
 * depend on a key held in global state, which is why the signing tests open a GlobalScope.
 */
#include <gtest/gtest.h>

#include "base/globals.h"
#include "shared_logic/commands/command_code.h"
#include "shared_logic/commands/command_table.h"
#include "shared_logic/signing/message_coder.h"

namespace ironwake {
namespace {

TEST(CommandCode, IsTheChecksumOfTheNameInUtf16) {
    EXPECT_EQ(CommandCode::kOf<MapModule_BuildMain>, -737111390);
    EXPECT_EQ(CommandCode::CodeByName(""), 0);
    // A string is hashed as UTF-16, so this differs from the checksum of the three bytes of abc.
    // The next line adds a character that needs a surrogate pair.
    EXPECT_EQ(Crc32::Compute("abc"), 0xAD957AB0);
    EXPECT_EQ(Crc32::Compute("\u00e9\U0001F600"), 0x603950CEu);
}

TEST(Crc32, BytesMayComeInPiecesAndUnderAnotherPolynomial) {
    Crc32 crc;
    crc.HashCore(ToBytes("1234"));
    // The running value carries over between calls, so the split does not affect the result.
    crc.HashCore(ToBytes("56789"));
    EXPECT_EQ(ToHex(crc.HashFinal()), "cbf43926");
    EXPECT_EQ(Crc32::Compute(0x82F63B78, Crc32::kDefaultSeed, ToBytes("123456789")), 0xE3069283);
}

class MessageCoderTest : public testing::Test {
    void SetUp() override { MessageCoder::SetKey("00112233445566778899aabbccddeeff"); }

    GlobalScope _scope;
};

TEST_F(MessageCoderTest, ATextIsSignedAfterItsLastColon) {
    const std::string signedText = "a:b:10dbe475b994351defcaaeb2f81cbb3c";
    EXPECT_EQ(MessageCoder::SignString("a:b"), signedText);

    std::string original;
    EXPECT_TRUE(MessageCoder::CheckStringSignature(signedText, original));
    EXPECT_EQ(original, "a:b");
    // Upper-case digits, an empty signature and a missing colon are all refused, and a refusal
    // also clears the text left from the earlier success.
    for (std::string_view forged : {"a:b:10DBE475B994351DEFCAAEB2F81CBB3C", "a:b:", "no colon"}) {
        EXPECT_FALSE(MessageCoder::CheckStringSignature(forged, original)) << forged;
    }
    EXPECT_EQ(original, "");
}

TEST_F(MessageCoderTest, ChangingAnyByteBreaksTheSignature) {
    const Bytes signedData = MessageCoder::AddSignature(ToBytes("abc"));
    EXPECT_EQ(ToHex(signedData), "6dede1244d26b006014d65372a722006616263");
    EXPECT_TRUE(MessageCoder::CheckSignature(signedData));
    EXPECT_EQ(MessageCoder::GetData(signedData), ToBytes("abc"));

    // The first 16 bytes are the signature and the last 3 the data, so the loop covers both parts.
    for (size_t i = 0; i < signedData.size(); ++i) {
        Bytes changed = signedData;
        changed[i] ^= 1;
        EXPECT_FALSE(MessageCoder::CheckSignature(changed)) << i;
    }
    EXPECT_TRUE(MessageCoder::CheckSignature(MessageCoder::AddSignature({})));
    // One byte too short to hold a signature: the answer is false, not an exception.
    EXPECT_FALSE(MessageCoder::CheckSignature(Bytes(15)));
}

TEST(MessageCoder, NothingIsSignedWithoutAProperKey) {
    GlobalScope scope;
    EXPECT_THROW(MessageCoder::SetKey("0011"), std::invalid_argument);
    // The rejected key must leave none set, and signing then throws.
    EXPECT_THROW(MessageCoder::AddSignature({}), std::logic_error);
}

}  // namespace
}  // namespace ironwake
