/*
 * Cuts text to a number of UTF-8 characters, escapes the control bytes in what is kept, and
 * appends "..." if anything was dropped. Cutting comes first, so no escape is split, but the
 * result can outgrow the limit: each control byte becomes four characters.
 */
#include "engine/services/TokenQuote.h"

namespace motolane {

namespace {

bool isControl(unsigned char c) { return c < 0x20 || c == 0x7F; }

// Whole UTF-8 characters only: the cut never splits one.
std::size_t cutAt(std::string_view text, std::size_t characters) {
    std::size_t at = 0;
    for (std::size_t seen = 0; at < text.size() && seen < characters; ++seen) {
        // One lead byte, then its continuation bytes (10xxxxxx), so a two-byte "é" counts once.
        ++at;
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
    }
    return at;
}

std::string escaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (!isControl(byte)) {
            out += c;
            continue;
        }
        constexpr const char* hex = "0123456789abcdef";
        out += "\\x";
        // High half first: 0x1B becomes \x1b.
        out += hex[byte >> 4];
        out += hex[byte & 15];
    }
    return out;
}

}  // namespace

std::string TokenQuote::of(std::string_view token) {
    const std::size_t cut = cutAt(token, longest);
    return escaped(token.substr(0, cut)) + (cut < token.size() ? "..." : "");
}

std::string TokenQuote::message(std::string_view text, std::size_t limit) {
    const std::size_t cut = cutAt(text, limit);
    return escaped(text.substr(0, cut)) + (cut < text.size() ? "..." : "");
}

}  // namespace motolane
