#pragma once

#include <string>
#include <string_view>

namespace motolane {

// Text carried between the game and the page's JavaScript as plain ASCII: each
// UTF-16 code unit that is not printable ASCII (and '%') becomes "%XXXX". The
// game's side is WTF-8 (UTF-8 that also holds lone surrogates), so every
// JavaScript string, NUL and lone surrogates included, makes the round trip,
// and no value can end a C string early or swallow a separator.
namespace EscapedText {
// WTF-8 to escaped ASCII; a byte that starts no code point becomes U+FFFD.
std::string escape(std::string_view wtf8);
// Escaped ASCII to WTF-8; a '%' not followed by four hex digits stays as it is.
std::string unescape(std::string_view escaped);
}  // namespace EscapedText

}  // namespace motolane
