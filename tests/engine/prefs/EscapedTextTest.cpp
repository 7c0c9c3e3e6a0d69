/*
 * Checks the escaping that carries stored strings as printable ASCII: a percent sign, a control
 * character or non-ASCII text becomes % and four hex digits per UTF-16 code unit, so one four-byte
 * sequence gives two escapes. Malformed input has a test of its own, since it does not come back
 * unchanged.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/prefs/EscapedText.h"

namespace motolane {
namespace {

using namespace std::string_literals;

// What the page's JavaScript sends for each stored string, and back.
TEST(EscapedText, EveryCodeUnitMakesTheRoundTripAsPlainAscii) {
    struct Case {
        std::string wtf8;
        std::string escaped;
    };
    // The s suffix keeps the bytes after a NUL, which a plain literal would lose.
    for (const Case& c : {Case{"i:5000", "i:5000"}, Case{"s:a\0b"s, "s:a%0000b"}, Case{"100%", "100%0025"},
                          Case{"line\nnext", "line%000Anext"}, Case{"\x1b[31m", "%001B[31m"},
                          Case{"caf\xC3\xA9", "caf%00E9"}, Case{"\xF0\x9F\x8F\x8D", "%D83C%DFCD"},
                          // Lone surrogates, as WTF-8 holds them.
                          Case{"a\xED\xA0\xBD"
                               "b",
                               "a%D83Db"},
                          Case{"\xED\xBF\x8D", "%DFCD"}}) {
        EXPECT_EQ(EscapedText::escape(c.wtf8), c.escaped) << c.escaped;
        EXPECT_EQ(EscapedText::unescape(c.escaped), c.wtf8) << c.escaped;
    }
    for (char c : EscapedText::escape("\xED\xA0\xBD\n\0\xFF\x7F"s)) EXPECT_TRUE(c >= 0x20 && c < 0x7F);
}

TEST(EscapedText, BytesThatStartNoCodePointBecomeTheReplacementCharacter) {
    EXPECT_EQ(EscapedText::escape("a\xFF"
                                  "b\xC3"),
              "a%FFFDb%FFFD");
    EXPECT_EQ(EscapedText::escape("\xC0\xAF"), "%FFFD") << "an over-long form is no code point";
    // Malformed escapes stay as they are: zz is not hex, and %12 has too few digits.
    EXPECT_EQ(EscapedText::unescape("50%zz%12"), "50%zz%12");
}

}  // namespace
}  // namespace motolane
