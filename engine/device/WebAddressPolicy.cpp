/*
 * Runs an address through a fixed row of tests and returns the verdict of the first one that
 * fails, or acceptance when none does. The order is part of the rule: the host is cut out only
 * once the scheme is known to be in front and the characters have been admitted. Turning a verdict
 * into words and turning a raw address into loggable text are separate steps that keep no state,
 * so a refused address can be logged as well.
 */
#include "engine/device/WebAddressPolicy.h"

#include <algorithm>
#include <cstdio>

namespace motolane {

namespace {

constexpr std::string_view scheme = "https://";
constexpr std::size_t maxLoggedLength = 160;

bool isAsciiAlnum(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The characters of RFC 3986 less $ ' and ;, which a store page never needs and
// which mean something to a shell.
bool isUrlCharacter(char c) {
    static constexpr std::string_view punctuation = "-._~:/?#[]@!&()*+,=%";
    return isAsciiAlnum(c) || punctuation.find(c) != std::string_view::npos;
}

bool hasHttpsScheme(std::string_view address) {
    if (address.size() < scheme.size()) return false;
    return std::equal(scheme.begin(), scheme.end(), address.begin(), [](char expected, char actual) {
        const char lower = (actual >= 'A' && actual <= 'Z') ? static_cast<char>(actual - 'A' + 'a') : actual;
        return expected == lower;
    });
}

// A host name with an optional port; no user part, which would hide the real host.
bool isPlainHost(std::string_view authority) {
    const std::size_t colon = authority.find(':');
    const std::string_view host = authority.substr(0, colon);
    if (host.empty() || !isAsciiAlnum(host.front())) return false;
    if (!std::all_of(host.begin(), host.end(), [](char c) { return isAsciiAlnum(c) || c == '-' || c == '.'; })) {
        return false;
    }
    if (colon == std::string_view::npos) return true;
    const std::string_view port = authority.substr(colon + 1);
    // A second colon would land in the port and fail the digit test.
    return !port.empty() && port.size() <= 5 && std::all_of(port.begin(), port.end(), isDigit);
}

}  // namespace

WebAddressPolicy::Verdict WebAddressPolicy::check(std::string_view address) {
    if (address.empty()) return Verdict::Empty;
    if (address.size() > maxLength) return Verdict::TooLong;
    if (!hasHttpsScheme(address)) return Verdict::NotHttps;
    if (!std::all_of(address.begin(), address.end(), isUrlCharacter)) return Verdict::BadCharacter;
    const std::string_view rest = address.substr(scheme.size());
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    if (!isPlainHost(authority)) return Verdict::BadHost;
    return Verdict::Accepted;
}

std::string_view WebAddressPolicy::reason(Verdict verdict) {
    switch (verdict) {
        case Verdict::Accepted: return "accepted";
        case Verdict::Empty: return "the address is empty";
        case Verdict::TooLong: return "the address is too long";
        case Verdict::NotHttps: return "only https addresses are opened";
        case Verdict::BadCharacter: return "the address holds spaces, control or other characters a URL may not hold";
        case Verdict::BadHost: return "the address has no plain host name";
    }
    return "unknown";
}

std::string WebAddressPolicy::printable(std::string_view address) {
    std::string out;
    for (char c : address.substr(0, maxLoggedLength)) {
        // Unsigned, so that a byte from 0x80 up is not sign-extended into a longer hex number. The
        // backslash is escaped as well, which keeps a literal "\x0a" in the address distinct from
        // an escaped newline.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f && c != '\\') {
            out.push_back(c);
        } else {
            // Room for the four characters of an escape and the closing zero.
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            out += escaped;
        }
    }
    if (address.size() > maxLoggedLength) out += "...";
    return out;
}

}  // namespace motolane
