#pragma once

#include <climits>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace motolane {

// One stored preference as listed by entries(): a whole number or a string.
struct PreferenceEntry {
    std::string key;
    std::variant<int, std::string> value;

    friend bool operator==(const PreferenceEntry&, const PreferenceEntry&) = default;
};

// The key-value store that keeps the player's progress. Each key holds either a
// whole number or a string. Reading a key as the other kind gives what the
// value says exactly (the string "3" reads as 3, the number 9 as "9"), else
// the default.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;
    virtual int getInt(std::string_view key, int defaultValue) = 0;
    int getInt(std::string_view key) { return getInt(key, 0); }
    virtual void setInt(std::string_view key, int value) = 0;
    // An absent key reads as the empty string.
    virtual std::string getString(std::string_view key) = 0;
    virtual void setString(std::string_view key, std::string_view value) = 0;
    // Every stored key with its value, sorted by key (for summaries and tests).
    virtual std::vector<PreferenceEntry> entries() = 0;
    // Adds amount to a whole number in one step and returns the new value, held
    // within [low, high] instead of overflowing. A store shared with other
    // processes makes the step atomic; this one suits a store of one process.
    virtual int addInt(std::string_view key, int amount, int low = INT_MIN, int high = INT_MAX);
};

}  // namespace motolane
