#include "engine/prefs/StoredValue.h"

#include <sqlite3.h>

#include <charconv>
#include <cmath>
#include <limits>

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
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(number);
    return true;
}

bool wholeText(std::string_view text, int& out) {
    text = trimmed(text);
    if (text.starts_with('+')) text.remove_prefix(1);
    const char* end = text.data() + text.size();
    std::int64_t whole = 0;
    auto [ptr, ec] = std::from_chars(text.data(), end, whole);
    if (ec == std::errc() && ptr == end && !text.empty()) {
        if (!fitsInt(whole)) return false;
        out = static_cast<int>(whole);
        return true;
    }
    double number = 0;
    auto [dptr, dec] = std::from_chars(text.data(), end, number);
    return dec == std::errc() && dptr == end && !text.empty() && wholeDouble(number, out);
}

std::string_view textColumn(sqlite3_stmt* statement, int column) {
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    if (data == nullptr) return {};
    return {data, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))};
}

}  // namespace

StoredValue StoredValue::fromColumns(sqlite3_stmt* statement, int kindColumn) {
    StoredValue stored;
    if (sqlite3_column_type(statement, kindColumn) == SQLITE_TEXT) {
        stored.kind = std::string(textColumn(statement, kindColumn));
    }
    const int column = kindColumn + 1;
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER:
            stored.value = static_cast<std::int64_t>(sqlite3_column_int64(statement, column));
            break;
        case SQLITE_FLOAT:
            stored.value = sqlite3_column_double(statement, column);
            break;
        case SQLITE_TEXT:
            stored.value = std::string(textColumn(statement, column));
            break;
        case SQLITE_BLOB: {
            const auto* data = static_cast<const char*>(sqlite3_column_blob(statement, column));
            const auto size = static_cast<std::size_t>(sqlite3_column_bytes(statement, column));
            stored.value = Blob{data != nullptr ? std::string(data, size) : std::string()};
            break;
        }
        default:
            break;
    }
    return stored;
}

std::optional<int> StoredValue::asInt() const {
    int out = 0;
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
            auto [end, ec] = std::to_chars(text, text + sizeof text, number);
            return ec == std::errc() ? std::string(text, end) : std::string("?");
        }
        std::string operator()(const std::string& text) const {
            std::string shown = text.substr(0, kDescribedBytes);
            for (char& c : shown) {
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
