#pragma once

#include <string>

namespace motolane {

// A player's secret: 32 random bytes as hex. The server keeps only its
// SHA-256, so a copy of the database hands out no one's token.
namespace PlayerToken {
std::string make();
std::string hash(const std::string& token);
// The token of an "Authorization: Bearer TOKEN" header, empty without one.
std::string fromAuthorization(const std::string& header);
}  // namespace PlayerToken

}  // namespace motolane
