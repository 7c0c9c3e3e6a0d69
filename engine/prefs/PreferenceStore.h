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

// What a purchase came to. Waiting: the file is busy; the purchase is kept and
// made (or found short) as soon as the file lets it, and reads show it only then.
enum class Purchase { Bought, AlreadyOwned, TooFewCoins, Waiting };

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
    // Sets `item` to 1 and takes `price` from the whole number `coins`, only if
    // `item` is not 1 yet and `coins` holds more than `price`: all of it in one
    // step or none, so two copies of the game can never spend the same coins.
    // This one suits a store of one process; shared stores override it.
    virtual Purchase buy(std::string_view item, std::string_view coins, int price);
    // Saves what still waits for a busy file, waiting a bounded time, and
    // closes; empty when everything is saved, else what was lost. Reads and
    // writes after it last only for this run.
    virtual std::string saveBeforeExit() { return {}; }
    // What the player should be told on screen about their saved progress
    // (kept in memory only, a file moved aside); empty when all is well.
    virtual std::string storageNotice() { return {}; }
};

}  // namespace motolane
