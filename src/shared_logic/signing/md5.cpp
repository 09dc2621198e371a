/*
 * Computes MD5 digests through OpenSSL's one-call interface.
 */
#include "shared_logic/signing/md5.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace ironwake::Md5 {

Bytes MD5byteArray(ByteSpan data) {
    Bytes digest(EVP_MD_size(EVP_md5()));
    // Zero means failure, as when the provider lacks MD5; throwing keeps an unfilled digest from
    // being used.
    if (!EVP_Digest(data.data(), data.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
        throw std::runtime_error("This system's OpenSSL offers no MD5");
    }
    return digest;
}

std::string MD5string(ByteSpan data) {
    return ToHex(MD5byteArray(data));
}

}  // namespace ironwake::Md5
