#include "server/players/PlayerToken.h"

#include <openssl/rand.h>

#include <array>
#include <stdexcept>

#include "server/crypto/Sha256.h"

namespace motolane {

namespace {

constexpr std::size_t kTokenBytes = 32;
constexpr std::size_t kLongestToken = 128;

}  // namespace

std::string PlayerToken::make() {
    std::array<unsigned char, kTokenBytes> bytes{};
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
        throw std::runtime_error("no random bytes for a player token");
    }
    return hexOf(bytes.data(), bytes.size());
}

// The token is 256 random bits, so a plain SHA-256 suffices: there is no
// small space of guesses for a slow hash to protect.
std::string PlayerToken::hash(const std::string& token) { return sha256Hex(token); }

std::string PlayerToken::fromAuthorization(const std::string& header) {
    static const std::string kScheme = "Bearer ";
    if (!header.starts_with(kScheme)) return {};
    std::string token = header.substr(kScheme.size());
    if (token.empty() || token.size() > kLongestToken) return {};
    return token;
}

}  // namespace motolane
