/*
 * Signs texts and bytes with an MD5 digest over the data and a shared key, and checks such
 * signatures by computing them again. For texts the key goes behind the data, for bytes in front
 * of it, so the two forms are not interchangeable. Computing a signature fetches the key through
 * Key(), hence SetKey has to run first.
 */
#include "shared_logic/signing/message_coder.h"

#include <fmt/core.h>
#include <openssl/crypto.h>

#include <stdexcept>

#include "base/globals.h"
#include "shared_logic/signing/md5.h"

namespace ironwake::MessageCoder {
namespace {

constexpr size_t kKeySize = 16;
constexpr size_t kSignatureSize = 16;

// Texts are signed with the key's digits, bytes with the bytes that those stand for.
struct SigningKey {
    std::string Text;
    Bytes Value;
};

const SigningKey& Key() {
    const SigningKey& key = Global<SigningKey>();
    if (key.Value.empty()) throw std::logic_error("No signing key has been set");
    return key;
}

Bytes Concatenate(Bytes first, ByteSpan second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

Bytes SignatureOf(ByteSpan data) {
    return Md5::MD5byteArray(Concatenate(Key().Value, data));
}

// Takes as long wherever the difference lies.
bool AreEqual(ByteSpan a, ByteSpan b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace

void SetKey(std::string_view key) {
    // Checked here so that the error, which ends up in the log, does not quote the secret.
    if (key.size() != 2 * kKeySize || key.find_first_not_of("0123456789abcdefABCDEF") != std::string_view::npos) {
        throw std::invalid_argument("The signing key must be 32 hexadecimal digits");
    }
    // Text keeps the digits as given, so their letter case changes text signatures, while Value is
    // the same for either case.
    Global<SigningKey>() = {std::string(key), ConvertHexStringToByteArray(key)};
}

std::string SignString(std::string_view str) {
    return fmt::format("{}:{}", str, SignStringImpl(str));
}

std::string SignStringImpl(std::string_view str) {
    return Md5::MD5string(ToBytes(std::string(str) + Key().Text));
}

bool CheckStringSignature(std::string_view str, std::string& originalString) {
    // Splits at the last colon, because the text may hold colons itself: "a:b:" and a signature
    // give back "a:b".
    const size_t colon = str.rfind(':');
    if (colon == std::string_view::npos) {
        originalString.clear();
        return false;
    }
    // Filled in before the comparison, so the caller gets the text even when the result is false.
    originalString = str.substr(0, colon);
    return AreEqual(ToBytes(SignStringImpl(originalString)), ToBytes(str.substr(colon + 1)));
}

Bytes AddSignature(ByteSpan data) {
    return Concatenate(SignatureOf(data), data);
}

Bytes GetData(ByteSpan signedData) {
    // Exactly 16 bytes are the signature of empty data, so an empty result stands for that as well
    // as for input that is too short. The signature itself is not checked here.
    if (signedData.size() <= kSignatureSize) return {};
    return Bytes(signedData.begin() + kSignatureSize, signedData.end());
}

bool CheckSignature(ByteSpan signedData) {
    // Without this, first and subspan would reach past the end of short input.
    if (signedData.size() < kSignatureSize) return false;
    return AreEqual(signedData.first(kSignatureSize), SignatureOf(signedData.subspan(kSignatureSize)));
}

Bytes ConvertHexStringToByteArray(std::string_view hexString) {
    if (hexString.size() % 2 != 0) {
        throw std::invalid_argument(fmt::format("The binary key cannot have an odd number of digits: {}", hexString));
    }
    return FromHex(hexString);
}

}  // namespace ironwake::MessageCoder
