/*
 * Checks a proposed player name and returns it trimmed, or returns none with a reason in `why`.
 * The rules run in order and the first one broken gives the reason. The length check comes early
 * because it also rules out an empty name, which the later look at the first character relies on.
 */
#include "server/players/DisplayName.h"

namespace motolane {

namespace {

// Compares ASCII ranges directly, so the locale has no say and the bytes of an accented UTF-8
// letter are refused.
bool letterOrDigit(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }
bool allowed(char c) { return letterOrDigit(c) || c == ' ' || c == '-' || c == '_' || c == '.'; }

std::string trimmed(const std::string& raw) {
    const std::size_t first = raw.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    const std::size_t last = raw.find_last_not_of(" \t");
    return raw.substr(first, last - first + 1);
}

}  // namespace

std::optional<std::string> DisplayName::accept(const std::string& raw, std::string& why) {
    const std::string name = trimmed(raw);
    // Measured after trimming and in bytes: "  Al  " counts as 2 and is too short.
    if (name.size() < kShortest || name.size() > kLongest) {
        why = "a name has 3 to 16 characters";
        return std::nullopt;
    }
    for (char c : name) {
        if (!allowed(c)) {
            why = "a name has only letters, digits, spaces, '-', '_' and '.'";
            return std::nullopt;
        }
    }
    if (!letterOrDigit(name.front())) {
        why = "a name starts with a letter or a digit";
        return std::nullopt;
    }
    if (name.find("  ") != std::string::npos) {
        why = "a name has no two spaces in a row";
        return std::nullopt;
    }
    return name;
}

}  // namespace motolane
