/*
 * Runs one set of cases against the in-memory and the SQLite preference store, so that callers can
 * swap one for the other. The typed fixture builds a backend, opens a store from it and hands each
 * case a fresh, empty store through the PreferenceStore interface. The cases cover defaults,
 * reading across kinds, exact bytes, ordering, clamped sums and purchases.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/services/Log.h"
#include "platform/native/prefs/SqlitePreferenceStore.h"
#include "tests/support/ScratchDirectory.h"

namespace motolane {
namespace {

using test_support::ScratchDirectory;

struct MemoryBackend {
    std::unique_ptr<PreferenceStore> open() { return std::make_unique<MemoryPreferenceStore>(); }
};

// Each instance has its own scratch directory, so no case sees the preferences of another.
struct SqliteBackend {
    ScratchDirectory directory;
    std::unique_ptr<PreferenceStore> open() {
        return std::make_unique<SqlitePreferenceStore>(directory.file("prefs.sqlite"), Log{});
    }
};

// Both backends must behave the same to the game, so every case runs on both.
template <typename Backend>
class PreferenceStoreContract : public ::testing::Test {
protected:
    Backend backend;
    // Must stay below backend: its initializer calls backend.open(), and members are destroyed in
    // reverse order, so the store closes before the directory goes.
    std::unique_ptr<PreferenceStore> store = backend.open();
};

using Backends = ::testing::Types<MemoryBackend, SqliteBackend>;
TYPED_TEST_SUITE(PreferenceStoreContract, Backends);

TYPED_TEST(PreferenceStoreContract, AbsentKeysReadAsDefaults) {
    // The fixture is a base that depends on the type parameter, so its members are found only
    // through this->.
    PreferenceStore& store = *this->store;
    EXPECT_EQ(store.getInt("lastscore"), 0);
    EXPECT_EQ(store.getInt("MagnetCount", 0), 0);
    EXPECT_EQ(store.getInt("loc1", 7), 7);
    EXPECT_EQ(store.getInt("Car2", -5), -5);
    EXPECT_EQ(store.getString("mode"), "");
    EXPECT_TRUE(store.entries().empty());
}

TYPED_TEST(PreferenceStoreContract, ReadingAKeyAsTheOtherKindGivesItsExactValueOrTheDefault) {
    PreferenceStore& store = *this->store;
    store.setInt("carno", 9);
    store.setString("sound", "on");
    store.setString("lastscore", " 500");
    EXPECT_EQ(store.getString("carno"), "9");
    EXPECT_EQ(store.getInt("sound"), 0);
    EXPECT_EQ(store.getInt("sound", 42), 42);
    // A leading space does not stop a string from reading as a number, and addInt below counts on
    // from the same 500.
    EXPECT_EQ(store.getInt("lastscore"), 500);
    EXPECT_EQ(store.addInt("lastscore", 1), 501);

    // A key rewritten as the other kind takes the new kind.
    store.setString("carno", "3x");
    // Digits followed by other text do not read as 3; the whole value is refused and the default
    // comes back.
    EXPECT_EQ(store.getInt("carno", -1), -1);
    EXPECT_EQ(store.getString("carno"), "3x");
}

TYPED_TEST(PreferenceStoreContract, WholeNumbersKeepTheFull32BitRange) {
    PreferenceStore& store = *this->store;
    for (int value : {0, 1, -1, INT_MAX, INT_MIN}) {
        store.setInt("lastscore", value);
        EXPECT_EQ(store.getInt("lastscore", 123), value);
    }
}

TYPED_TEST(PreferenceStoreContract, StringsAndKeysComeBackByteForByte) {
    // Quotes and SQL in keys and values must stay data; NUL bytes and UTF-8 too.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"mode", "autum"},
        {"", "empty key"},
        {"music", ""},
        {"k'); DROP TABLE preferences; --", "v' OR '1'='1"},
        {"snow\xE2\x9D\x84",
         "\xC3\xBC"
         "ber"},
        {std::string("nul\0key", 7), std::string("nul\0value", 9)},
    };
    PreferenceStore& store = *this->store;
    for (const auto& [key, value] : cases) store.setString(key, value);
    for (const auto& [key, value] : cases) EXPECT_EQ(store.getString(key), value) << key;
    // Six keys give six entries: the empty key counts as a key, and no two keys merge.
    EXPECT_EQ(store.entries().size(), cases.size());
}

TYPED_TEST(PreferenceStoreContract, EntriesListEachKeyOnceSortedWithItsLatestValue) {
    PreferenceStore& store = *this->store;
    store.setInt("lastscore", 10);
    store.setString("music", "off");
    store.setInt("Car2", 1);
    store.setInt("lastscore", 25);
    store.setString("music", "on");

    // Car2 comes first because upper-case letters sort before lower-case ones in byte order.
    const std::vector<PreferenceEntry> expected = {{"Car2", 1}, {"lastscore", 25}, {"music", std::string("on")}};
    EXPECT_EQ(store.entries(), expected);
}

TYPED_TEST(PreferenceStoreContract, AddingHoldsTheSumWithinItsBoundsAndReturnsIt) {
    PreferenceStore& store = *this->store;
    EXPECT_EQ(store.addInt("lastscore", 40), 40);
    // 40 + INT_MAX would overflow an int, so the sum stops at the upper bound.
    EXPECT_EQ(store.addInt("lastscore", INT_MAX), INT_MAX);
    // INT_MAX - INT_MAX is 0, which the lower bound raises to 5; the next call takes 5 - 100 = -95
    // up to 0.
    EXPECT_EQ(store.addInt("lastscore", -INT_MAX, 5, INT_MAX), 5);
    EXPECT_EQ(store.addInt("lastscore", -100, 0, INT_MAX), 0);
    EXPECT_EQ(store.addInt("lastscore", INT_MIN), INT_MIN);
    EXPECT_EQ(store.addInt("lastscore", -1), INT_MIN);
    EXPECT_EQ(store.getInt("lastscore"), INT_MIN);
    // A string where the number belongs counts as 0 and is replaced.
    store.setString("carno", "three");
    EXPECT_EQ(store.addInt("carno", 3), 3);
    EXPECT_EQ(store.getInt("carno"), 3);
}

// The game asks for more coins than the price; an item already unlocked, or
// unlocked by hand with another value than 1, is bought (and paid) at most once.
TYPED_TEST(PreferenceStoreContract, APurchaseUnlocksAndPaysOnceOrNeither) {
    PreferenceStore& store = *this->store;
    store.setInt("lastscore", 20000);
    // Having exactly the price is not enough: 20000 coins do not buy at 20000.
    EXPECT_EQ(store.buy("loc2", "lastscore", 20000), Purchase::TooFewCoins);
    EXPECT_EQ(store.getInt("loc2"), 0);
    EXPECT_EQ(store.buy("loc2", "lastscore", 15000), Purchase::Bought);
    // The 5000 coins left would not cover 15000 either, so this answer shows that ownership is
    // looked at before the coins.
    EXPECT_EQ(store.buy("loc2", "lastscore", 15000), Purchase::AlreadyOwned);
    EXPECT_EQ(store.getInt("lastscore"), 5000);
    store.setInt("Car3", 2);
    // Only the value 1 counts as owned, so a 2 is bought, overwritten with 1 and paid for: 5000 -
    // 100 = 4900.
    EXPECT_EQ(store.buy("Car3", "lastscore", 100), Purchase::Bought);
    EXPECT_EQ(store.getInt("Car3"), 1);
    EXPECT_EQ(store.getInt("lastscore"), 4900);
    store.setString("lastscore", "lots");
    EXPECT_EQ(store.buy("Car4", "lastscore", 1), Purchase::TooFewCoins) << "coins that do not read count as none";
}

}  // namespace
}  // namespace motolane
