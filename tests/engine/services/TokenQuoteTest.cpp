/*
 * Checks how tokens are quoted for display: long ones are cut and control bytes become visible hex
 * escapes.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/services/TokenQuote.h"

namespace motolane {
namespace {

TEST(TokenQuote, CutsAt80CharactersAndEscapesControlBytes) {
    struct Case {
        std::string token;
        std::string quoted;
    };
    // Exactly 80 characters pass unchanged; the 81st is what brings the dots.
    const std::string eighty(80, 'x');
    for (const Case& c : {Case{"nitro", "nitro"}, Case{eighty, eighty}, Case{eighty + "y", eighty + "..."},
                          Case{"\x1b]0;title\x07", "\\x1b]0;title\\x07"}, Case{"a\tb\x7f", "a\\x09b\\x7f"},
                          // A cut never splits a character: 79 letters and a two-byte one.
                          Case{std::string(79, 'x') + "\xC3\xA9" + "z", std::string(79, 'x') + "\xC3\xA9..."}}) {
        EXPECT_EQ(TokenQuote::of(c.token), c.quoted) << c.quoted;
    }
    // Messages have a longer limit: 403 fits 400 kept characters plus three dots.
    EXPECT_EQ(TokenQuote::message(std::string(1000, 'm')).size(), 403u);
}

}  // namespace
}  // namespace motolane
