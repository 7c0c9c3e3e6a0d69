#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace motolane {

// One stored row's kind label and value as SQLite holds them. The file is the
// user's: a hand edit or another program may leave any kind of value in a row,
// so reading says exactly whether the value means what was asked for.
struct StoredValue {
    struct Blob {
        std::string bytes;
    };
    std::string kind;
    std::variant<std::monostate, std::int64_t, double, std::string, Blob> value;

    // The whole number the value holds exactly, whatever its kind label says:
    // ' 500', 500.0 and '5e2' hold 500; '500abc', 500.7, 1e20 and a blob hold none.
    std::optional<int> asInt() const;
    // Text as it is, a whole number as its decimal text; nothing else.
    std::optional<std::string> asString() const;
    // Exactly a whole number in int's range, as text ("+7", " 500 ", "5e2").
    static std::optional<int> wholeFromText(std::string_view text);
    // The value for a log line, quoted and cut short.
    std::string describe() const;
};

}  // namespace motolane
