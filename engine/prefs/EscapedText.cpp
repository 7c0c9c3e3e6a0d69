/*
 * Converts between WTF-8 and escaped ASCII by way of UTF-16 code units. Escaping decodes one code
 * point at a time, splits those above U+FFFF into a surrogate pair and writes each unit.
 * Unescaping first gathers all the units, since a pair spans two escapes, then joins pairs and
 * encodes the result. Malformed input never stops either direction.
 */
#include "engine/prefs/EscapedText.h"

#include <cstdint>
#include <vector>

namespace motolane {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The next code point of WTF-8 text at `at`, moving past it.
char32_t nextCodePoint(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80) return lead;
    int length = 0;
    char32_t point = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 1;
        point = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 2;
        point = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 3;
        point = lead & 0x07;
    } else {
        // A stray continuation byte or a lead of 0xF8 and up is used up alone.
        return kReplacement;
    }
    // Cut off by the end of the text: only the lead is used up, and the bytes after it are decoded
    // in their own turn.
    if (at + static_cast<std::size_t>(length) > text.size()) return kReplacement;
    for (int i = 0; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[at]);
        // The offending byte is not consumed, as it may start the next code point: C3 41 gives
        // U+FFFD, then 'A'.
        if (!continuation(byte)) return kReplacement;
        point = (point << 6) | (byte & 0x3F);
        ++at;
    }
    constexpr char32_t shortest[] = {0, 0x80, 0x800, 0x10000};
    // Refuses overlong forms, such as C0 80 for NUL, and points past Unicode's end. Surrogates
    // pass, as WTF-8 allows them.
    if (point < shortest[length] || point > 0x10FFFF) return kReplacement;
    return point;
}

void appendUnit(std::string& out, std::uint16_t unit) {
    // '%' is escaped too, as "%0025", so that text which happens to look like an escape comes back
    // unchanged.
    if (unit >= 0x20 && unit < 0x7F && unit != '%') {
        out += static_cast<char>(unit);
        return;
    }
    constexpr const char* hex = "0123456789ABCDEF";
    out += '%';
    for (int shift = 12; shift >= 0; shift -= 4) out += hex[(unit >> shift) & 0xF];
}

void appendWtf8(std::string& out, char32_t point) {
    if (point < 0x80) {
        out += static_cast<char>(point);
    } else if (point < 0x800) {
        out += static_cast<char>(0xC0 | (point >> 6));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        out += static_cast<char>(0xE0 | (point >> 12));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (point >> 18));
        out += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    }
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

bool isHigh(std::uint16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLow(std::uint16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

std::string EscapedText::escape(std::string_view wtf8) {
    std::string out;
    out.reserve(wtf8.size());
    std::size_t at = 0;
    while (at < wtf8.size()) {
        const char32_t point = nextCodePoint(wtf8, at);
        if (point < 0x10000) {
            appendUnit(out, static_cast<std::uint16_t>(point));
        } else {
            // U+1F600 leaves the offset 0xF600: its upper bits 0x3D give D83D, its low ten bits
            // 0x200 give DE00, written "%D83D%DE00".
            const char32_t offset = point - 0x10000;
            appendUnit(out, static_cast<std::uint16_t>(0xD800 + (offset >> 10)));
            appendUnit(out, static_cast<std::uint16_t>(0xDC00 + (offset & 0x3FF)));
        }
    }
    return out;
}

std::string EscapedText::unescape(std::string_view escaped) {
    std::vector<std::uint16_t> units;
    units.reserve(escaped.size());
    for (std::size_t at = 0; at < escaped.size();) {
        if (escaped[at] == '%' && at + 5 <= escaped.size()) {
            int value = 0;
            bool hex = true;
            for (std::size_t i = 1; hex && i <= 4; ++i) {
                const int digit = hexValue(escaped[at + i]);
                hex = digit >= 0;
                // A digit of -1 spoils the value, but it is then discarded because hex is false.
                value = value * 16 + digit;
            }
            if (hex) {
                units.push_back(static_cast<std::uint16_t>(value));
                at += 5;
                continue;
            }
        }
        // The cast to unsigned keeps a byte of 0x80 or more from being sign-extended into a unit
        // like 0xFFE9.
        units.push_back(static_cast<unsigned char>(escaped[at++]));
    }
    std::string out;
    out.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (isHigh(units[i]) && i + 1 < units.size() && isLow(units[i + 1])) {
            appendWtf8(out, 0x10000 + ((char32_t{units[i]} - 0xD800) << 10) + (char32_t{units[i + 1]} - 0xDC00));
            ++i;
        } else {
            // A surrogate without its partner lands here and is encoded on its own as three bytes.
            appendWtf8(out, units[i]);
        }
    }
    return out;
}

}  // namespace motolane
