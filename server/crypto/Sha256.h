#pragma once

#include <string>

namespace motolane {

// SHA-256 of some bytes, as lower-case hex (OpenSSL's).
std::string sha256Hex(const std::string& bytes);
// Lower-case hex of raw bytes.
std::string hexOf(const unsigned char* bytes, std::size_t size);

}  // namespace motolane
