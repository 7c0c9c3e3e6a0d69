/*
 * Hashes byte strings through OpenSSL's one-shot digest call and turns raw bytes into text, two
 * hex digits a byte.
 */
#include "server/crypto/Sha256.h"

#include <openssl/evp.h>

#include <array>
#include <stdexcept>

namespace motolane {

std::string hexOf(const unsigned char* bytes, std::size_t size) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i) {
        // High four bits first, so 0xAF gives 'a' then 'f'.
        text.push_back(kDigits[bytes[i] >> 4]);
        text.push_back(kDigits[bytes[i] & 15]);
    }
    return text;
}

std::string sha256Hex(const std::string& bytes) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int size = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, EVP_sha256(), nullptr) != 1) {
        throw std::runtime_error("SHA-256 failed");
    }
    // size is 32 here, although the buffer is longer.
    return hexOf(digest.data(), size);
}

}  // namespace motolane
