/*
 * Turns a value read from a preference row into exactly the int or text asked for, or into nothing
 * when it does not mean that. asInt tries the held alternative and passes doubles to wholeDouble
 * and text to wholeText, which wholeFromText also uses, so loose text obeys the same rules as
 * stored text. Nothing is rounded or clamped on the way. describe is the separate path for log
 * lines and accepts every alternative, NULL and blobs included.
 */
#include "engine/prefs/StoredValue.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/services/NumberParse.h"

namespace motolane {

namespace {

constexpr std::size_t kDescribedBytes = 40;

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view space = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

bool fitsInt(std::int64_t number) {
    return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
}

// Exactly a whole number in int's range: 500.0 is, 500.7 and 1e20 are not.
bool wholeDouble(double number, int& out) {
    if (!std::isfinite(number) || std::trunc(number) != number) return false;
    // The range is checked before the cast, since converting a double that int cannot hold is
    // undefined behaviour.
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(number);
    return true;
}

bool wholeText(std::string_view text, int& out) {
    text = trimmed(text);
    // from_chars refuses a leading plus, so one is dropped here: "+7" reads as 7, while "++7"
    // still fails.
    if (text.starts_with('+')) text.remove_prefix(1);
    const char* end = text.data() + text.size();
    std::int64_t whole = 0;
    auto [ptr, ec] = std::from_chars(text.data(), end, whole);
    // A plain integer must use up the whole text. "3000000000" does, but is refused at once
    // because it does not fit an int.
    if (ec == std::errc() && ptr == end && !text.empty()) {
        if (!fitsInt(whole)) return false;
        out = static_cast<int>(whole);
        return true;
    }
    // Fractions, exponents and integers too long for 64 bits end up here. For "5e2" the integer
    // read stops at the 'e', then the double 500 passes as whole; "500.7" parses but is not whole.
    double number = 0;
    return !text.empty() && NumberParse::toDouble(text, number) && wholeDouble(number, out);
}

}  // namespace

std::optional<int> StoredValue::asInt() const {
    int out = 0;
    // NULL and blobs match no branch below, so this stays false and the result is empty.
    bool exact = false;
    if (const auto* whole = std::get_if<std::int64_t>(&value)) {
        exact = fitsInt(*whole);
        if (exact) out = static_cast<int>(*whole);
    } else if (const auto* number = std::get_if<double>(&value)) {
        exact = wholeDouble(*number, out);
    } else if (const auto* text = std::get_if<std::string>(&value)) {
        exact = wholeText(*text, out);
    }
    return exact ? std::optional<int>(out) : std::nullopt;
}

std::optional<std::string> StoredValue::asString() const {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* whole = std::get_if<std::int64_t>(&value)) return std::to_string(*whole);
    return std::nullopt;
}

std::optional<int> StoredValue::wholeFromText(std::string_view text) {
    int out = 0;
    return wholeText(text, out) ? std::optional<int>(out) : std::nullopt;
}

std::string StoredValue::describe() const {
    struct Describer {
        std::string operator()(std::monostate) const { return "NULL"; }
        std::string operator()(std::int64_t whole) const { return std::to_string(whole); }
        std::string operator()(double number) const {
            char text[32];
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
            auto [end, ec] = std::to_chars(text, text + sizeof text, number);
            return ec == std::errc() ? std::string(text, end) : std::string("?");
#else
            // Only SQLite rows hold doubles, and the library without
            // floating-point to_chars is the browser's, which has no SQLite.
            const int length = std::snprintf(text, sizeof text, "%.17g", number);
            return std::string(text, static_cast<std::size_t>(length));
#endif
        }
        std::string operator()(const std::string& text) const {
            std::string shown = text.substr(0, kDescribedBytes);
            for (char& c : shown) {
                // Control bytes such as a newline would break up the log line. Without the
                // unsigned cast, UTF-8 bytes from 0x80 up could count as negative and be replaced
                // too.
                if (static_cast<unsigned char>(c) < 0x20) c = '?';
            }
            return "'" + shown + (text.size() > kDescribedBytes ? "...'" : "'");
        }
        std::string operator()(const Blob& blob) const {
            return "a blob of " + std::to_string(blob.bytes.size()) + " bytes";
        }
    };
    return std::visit(Describer{}, value);
}

}  // namespace motolane
